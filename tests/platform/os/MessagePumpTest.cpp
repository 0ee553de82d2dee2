// The message pump over a scripted event source and an offscreen window: which messages each event
// makes, with what parameters, frame by frame; default processing of close; posted and quit messages.
#include "platform/input/InputState.h"
#include "platform/input/Mouse.h"
#include "platform/input/VirtualKeys.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform::os;
namespace Vk = platform::input::Vk;

namespace {

std::vector<WindowMessage> gSeen;

std::intptr_t Recorder(Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    gSeen.push_back(WindowMessage{window, message, wParam, lParam});
    return DefWindowProc(window, message, wParam, lParam);
}

class MessagePumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        gSeen.clear();
        ClearMessageQueue();
        platform::input::SetCurrentInput(&mInput);
        SetEventSource(&mSource);
        ASSERT_EQ(mWindow.Create("test", Style::GameWindow, 0, 0, 640, 480, &Recorder), Window::CreateResult::Ok);
        mWindow.Show();
    }
    void TearDown() override {
        SetEventSource(nullptr);
        platform::input::SetCurrentInput(nullptr);
        ClearMessageQueue();
    }

    // Dispatches everything waiting in the current frame, after the previous frame's pass has read the
    // input; returns the messages taken (quit included).
    std::vector<WindowMessage> RunFrame() {
        mInput.EndFrame();
        std::vector<WindowMessage> taken;
        WindowMessage message;
        while (PeekMessage(message, true)) {
            taken.push_back(message);
            DispatchMessage(message);
        }
        return taken;
    }

    platform::input::InputState mInput;
    ScriptedEventSource mSource;
    Window mWindow;
};

TEST_F(MessagePumpTest, EventsBecomeMessagesWithTheirParameters) {
    mSource.AddFrame({InputEvent::Move(101, 201)}); // the press below lands where a frame saw the pointer
    RunFrame();
    gSeen.clear();
    mSource.AddFrame({InputEvent::Move(100, 200), InputEvent::Button(true, 0, 101, 201),
                      InputEvent::Key(true, Vk::LControl), InputEvent::Key(true, Vk::LControl, true),
                      InputEvent::Key(false, Vk::LControl), InputEvent::Button(false, 1, 5, 6)});
    const auto taken = RunFrame();
    struct Expected {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    const Expected expected[] = {
        {Message::SetCursor, reinterpret_cast<std::uintptr_t>(&mWindow), MakeLParam(HitTest::Client, 0x200)},
        {Message::MouseMove, 0, MakeLParam(100, 200)},
        {Message::SetCursor, reinterpret_cast<std::uintptr_t>(&mWindow), MakeLParam(HitTest::Client, 0x201)},
        {Message::LButtonDown, 0x0001, MakeLParam(101, 201)},
        {Message::KeyDown, 0x11, 1},
        {Message::KeyDown, 0x11, 1 | (1 << 30)},
        {Message::KeyUp, 0x11, static_cast<std::intptr_t>(0xC0000001u)},
        // Ctrl's release waits for the frame that has not yet seen its press.
        {Message::RButtonUp, 0x0009, MakeLParam(5, 6)},
    };
    ASSERT_EQ(taken.size(), std::size(expected));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].window, &mWindow) << i;
        EXPECT_EQ(taken[i].message, expected[i].message) << i;
        EXPECT_EQ(taken[i].wParam, expected[i].wParam) << i;
        EXPECT_EQ(taken[i].lParam, expected[i].lParam) << i;
    }
    EXPECT_EQ(gSeen.size(), taken.size()) << "every message reached the procedure";
    EXPECT_TRUE(mInput.IsKeyDown(Vk::LButton));
    EXPECT_TRUE(mInput.IsKeyDown(Vk::Control));
    mInput.EndFrame();
    EXPECT_FALSE(mInput.IsKeyDown(Vk::Control));
    EXPECT_EQ(mInput.MouseX(), 5);
    EXPECT_EQ(mInput.MouseY(), 6);
}

// The window manager changed the full-screen state on its own: the window takes the state and tells its
// procedure; the video library's flag agrees, so that the program's own next switch is not taken for none.
TEST_F(MessagePumpTest, TheWindowFollowsTheWindowManagersFullScreenState) {
    mWindow.SetFullScreen(true);
    auto* native = static_cast<SDL_Window*>(mWindow.NativeHandle());
    struct Case {
        InputEvent::Kind kind;
        bool fullScreen;
    };
    for (const Case c :
         {Case{InputEvent::Kind::FullScreenLeft, false}, Case{InputEvent::Kind::FullScreenEntered, true}}) {
        SCOPED_TRACE(c.fullScreen ? "entered" : "left");
        mSource.AddFrame({InputEvent::Window(c.kind)});
        const auto taken = RunFrame();
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].message, Message::FullScreenChanged);
        EXPECT_EQ(taken[0].wParam, c.fullScreen ? 1u : 0u);
        EXPECT_EQ(mWindow.IsFullScreen(), c.fullScreen);
        EXPECT_EQ((SDL_GetWindowFlags(native) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP,
                  c.fullScreen);
    }
}

TEST_F(MessagePumpTest, EachFrameEndsWithOneEmptyPeek) {
    mSource.AddFrame({InputEvent::Key(true, 'A')});
    mSource.AddFrame({});
    mSource.AddFrame({InputEvent::Key(false, 'A')});
    EXPECT_EQ(RunFrame().size(), 1u);
    EXPECT_TRUE(mInput.IsKeyDown('A'));
    EXPECT_EQ(RunFrame().size(), 0u);
    EXPECT_TRUE(mInput.IsKeyDown('A'));
    EXPECT_EQ(RunFrame().size(), 1u);
    EXPECT_FALSE(mInput.IsKeyDown('A'));
    EXPECT_TRUE(mSource.Exhausted());
}

// A tap (press and release before the game's next frame) is seen by exactly one frame, as is any key
// pressed and let go between two frames; a release after the frame saw the press applies at once.
TEST_F(MessagePumpTest, APressAndReleaseInOneFrameAreSeenByThatFrameOnce) {
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        int vk;
    };
    const Case cases[] = {
        {"tap", {InputEvent::Button(true, 0, 10, 20), InputEvent::Button(false, 0, 10, 20)}, Vk::LButton},
        {"right tap", {InputEvent::Button(true, 1, 10, 20), InputEvent::Button(false, 1, 10, 20)}, Vk::RButton},
        {"double tap",
         {InputEvent::Button(true, 0, 10, 20), InputEvent::Button(false, 0, 10, 20),
          InputEvent::Button(true, 0, 10, 20), InputEvent::Button(false, 0, 10, 20)},
         Vk::LButton},
        {"key", {InputEvent::Key(true, 'Z'), InputEvent::Key(false, 'Z')}, 'Z'},
    };
    mSource.AddFrame({InputEvent::Move(10, 20)});
    RunFrame();
    for (const Case& c : cases) {
        mSource.AddFrame(c.events);
        mSource.AddFrame({});
        RunFrame();
        EXPECT_TRUE(mInput.IsKeyDown(c.vk)) << c.what << ": the frame that follows sees the press";
        mInput.EndFrame();
        EXPECT_FALSE(mInput.IsKeyDown(c.vk)) << c.what << ": released once that frame ran";
        RunFrame();
        EXPECT_FALSE(mInput.IsKeyDown(c.vk)) << c.what;
    }
    // Held across frames: the release is not held back.
    mSource.AddFrame({InputEvent::Key(true, 'Q')});
    mSource.AddFrame({InputEvent::Key(false, 'Q')});
    RunFrame();
    mInput.EndFrame();
    EXPECT_TRUE(mInput.IsKeyDown('Q'));
    RunFrame();
    EXPECT_FALSE(mInput.IsKeyDown('Q'));
    // Focus lost drops a held-back release too: nothing stays down.
    mSource.AddFrame(
        {InputEvent::Key(true, 'W'), InputEvent::Key(false, 'W'), InputEvent::Window(InputEvent::Kind::FocusLost)});
    RunFrame();
    EXPECT_FALSE(mInput.IsKeyDown('W'));
    mInput.EndFrame();
    EXPECT_FALSE(mInput.IsKeyDown('W'));
}

// A press that comes with the pointer at a new place (a tap on a touch screen, a remote desktop's
// move-and-click) waits for one frame: that frame sees the pointer arrive, the next one the press, as
// when a person moves the mouse and then clicks. Input behind it keeps its order; window events do not wait.
TEST_F(MessagePumpTest, APressAtAPlaceNoFrameHasSeenWaitsForOneFrame) {
    mSource.AddFrame({InputEvent::Button(true, 0, 300, 200), InputEvent::Button(false, 0, 300, 200),
                      InputEvent::Key(true, 'K'), InputEvent::Window(InputEvent::Kind::Exposed)});
    mSource.AddFrame({});
    mSource.AddFrame({});
    std::vector<std::uint32_t> first;
    for (const WindowMessage& m : RunFrame())
        first.push_back(m.message);
    EXPECT_EQ(first, (std::vector<std::uint32_t>{Message::SetCursor, Message::MouseMove, Message::Paint}));
    EXPECT_EQ(mInput.MouseX(), 300);
    EXPECT_FALSE(mInput.IsKeyDown(Vk::LButton)) << "the frame sees the pointer arrive first";
    EXPECT_FALSE(mInput.IsKeyDown('K')) << "what followed the press waits with it";

    std::vector<std::uint32_t> second;
    for (const WindowMessage& m : RunFrame())
        second.push_back(m.message);
    EXPECT_EQ(second, (std::vector<std::uint32_t>{Message::SetCursor, Message::LButtonDown, Message::LButtonUp,
                                                  Message::KeyDown}));
    EXPECT_TRUE(mInput.IsKeyDown(Vk::LButton)) << "then the press, seen once";
    EXPECT_TRUE(mInput.IsKeyDown('K'));
    mInput.EndFrame();
    EXPECT_FALSE(mInput.IsKeyDown(Vk::LButton));
    EXPECT_TRUE(RunFrame().empty());
}

TEST_F(MessagePumpTest, WindowEventsBecomeActivationSystemCommandsCloseAndPaint) {
    mSource.AddFrame({InputEvent::Key(true, 'Z'), InputEvent::Window(InputEvent::Kind::FocusLost),
                      InputEvent::Window(InputEvent::Kind::FocusGained),
                      InputEvent::Window(InputEvent::Kind::Minimized), InputEvent::Window(InputEvent::Kind::Restored),
                      InputEvent::Window(InputEvent::Kind::Exposed)});
    const auto taken = RunFrame();
    const std::pair<std::uint32_t, std::uintptr_t> expected[] = {
        {Message::KeyDown, 'Z'},
        {Message::ActivateApp, 0},
        {Message::ActivateApp, 1},
        {Message::SysCommand, SysCommand::Minimize},
        {Message::SysCommand, SysCommand::Restore},
        {Message::Paint, 0},
    };
    ASSERT_EQ(taken.size(), std::size(expected));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].message, expected[i].first) << i;
        EXPECT_EQ(taken[i].wParam, expected[i].second) << i;
    }
    EXPECT_FALSE(mInput.IsKeyDown('Z')) << "focus loss releases held keys";
}

TEST_F(MessagePumpTest, CaptionDoubleClickAsksToMaximiseByDefault) {
    mSource.AddFrame({InputEvent::Window(InputEvent::Kind::CaptionDoubleClick)});
    RunFrame();
    ASSERT_EQ(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[0].message, Message::NcLButtonDblClk);
    EXPECT_EQ(gSeen[0].wParam, HitTest::Caption);
    EXPECT_EQ(gSeen[1].message, Message::SysCommand);
    EXPECT_EQ(gSeen[1].wParam, SysCommand::Maximize);
}

TEST_F(MessagePumpTest, CloseDestroysTheWindowByDefault) {
    mSource.AddFrame({InputEvent::Window(InputEvent::Kind::CloseRequested), InputEvent::Key(true, 'B')});
    RunFrame();
    ASSERT_GE(gSeen.size(), 2u);
    EXPECT_EQ(gSeen[0].message, Message::Close);
    EXPECT_EQ(gSeen[1].message, Message::Destroy);
    EXPECT_TRUE(mWindow.IsDestroyed());
    EXPECT_EQ(gSeen.size(), 2u) << "a destroyed window gets no more messages";
    EXPECT_TRUE(mInput.IsKeyDown('B')) << "key states still follow the keyboard";
}

TEST_F(MessagePumpTest, PostedMessagesComeFirstAndQuitComesLast) {
    mSource.AddFrame({InputEvent::Key(true, 'C')});
    PostQuitMessage(3);
    ASSERT_TRUE(PostMessage(&mWindow, Message::Close));
    EXPECT_FALSE(PostMessage(nullptr, Message::Close));
    WindowMessage message;
    ASSERT_TRUE(PeekMessage(message, false));
    EXPECT_EQ(message.message, Message::Close) << "peek without removal leaves it";
    ASSERT_TRUE(PeekMessage(message, true));
    EXPECT_EQ(message.message, Message::Close);
    ASSERT_TRUE(PeekMessage(message, true));
    EXPECT_EQ(message.message, Message::KeyDown);
    ASSERT_TRUE(PeekMessage(message, true));
    EXPECT_EQ(message.message, Message::Quit);
    EXPECT_EQ(message.wParam, 3u);
    EXPECT_FALSE(PeekMessage(message, true));
}

TEST_F(MessagePumpTest, PaintAreaIsTheClientOnceAfterAnExpose) {
    (void)mWindow.BeginPaint(); // the first show's paint
    EXPECT_TRUE(mWindow.BeginPaint().IsEmpty());
    mSource.AddFrame({InputEvent::Window(InputEvent::Kind::Exposed)});
    WindowMessage message;
    ASSERT_TRUE(PeekMessage(message, true));
    const Window::Rect rect = mWindow.BeginPaint();
    EXPECT_EQ(rect.right, 640);
    EXPECT_EQ(rect.bottom, 480);
    EXPECT_TRUE(mWindow.BeginPaint().IsEmpty());
}

// SDL tells a window of no move once the pointer has left it: the system is asked where the pointer is
// until it comes back, without mouse messages for the window, so that the game's cursor and edge
// scrolling see where it really is.
TEST(PointerOutside, IsFollowedUntilItComesBack) {
    platform::input::InputState input;
    platform::input::SetCurrentInput(&input);
    ClearMessageQueue();
    SetEventSource(nullptr);
    // Where the system says the pointer is, in the window's coordinates.
    int pointerX = 0;
    int pointerY = 0;
    int asked = 0;
    platform::input::SetPointerSource([&](int& x, int& y) {
        ++asked;
        x = pointerX;
        y = pointerY;
        return true;
    });
    gSeen.clear();
    Window window;
    ASSERT_EQ(window.Create("pointer", Style::GameWindow, 0, 0, 640, 480, &Recorder), Window::CreateResult::Ok);
    window.Show();
    const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(window.NativeHandle()));
    const auto push = [id](Uint32 type, Uint8 what = 0, int x = 0, int y = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = id;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.window.windowID = id;
            event.window.event = what;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    };
    // One frame: every waiting message dispatched; the pointer where the game reads it, and whether the
    // window got a move.
    const auto frame = [&input](int& x, int& y) {
        input.EndFrame();
        gSeen.clear();
        WindowMessage message;
        while (PeekMessage(message, true))
            DispatchMessage(message);
        platform::input::GetCursorClientPosition(x, y);
        return std::any_of(gSeen.begin(), gSeen.end(),
                           [](const WindowMessage& m) { return m.message == Message::MouseMove; });
    };
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int x = 0;
    int y = 0;

    push(SDL_MOUSEMOTION, 0, 320, 240);
    EXPECT_TRUE(frame(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(320, 240));
    EXPECT_EQ(asked, 0) << "inside, the window's own moves tell";

    // The pointer leaves at the bottom (SDL's last move is clamped to the window) and goes on below it,
    // then left of it.
    push(SDL_MOUSEMOTION, 0, 300, 479);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE);
    pointerX = 300;
    pointerY = 600;
    frame(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(300, 600));
    pointerX = -40;
    pointerY = 200;
    EXPECT_FALSE(frame(x, y)) << "no mouse message for a window the pointer is not over";
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-40, 200));

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER);
    push(SDL_MOUSEMOTION, 0, 10, 20);
    frame(x, y);
    asked = 0;
    pointerX = 0;
    pointerY = 0;
    frame(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 20));
    EXPECT_EQ(asked, 0) << "back inside";

    platform::input::SetPointerSource({});
    SetEventSource(nullptr);
    platform::input::SetCurrentInput(nullptr);
    ClearMessageQueue();
}

// Window managers offer maximise only for a window they may resize; the game's window lets them, and a
// size they give it goes back to 640x480 (a maximise is the window's system command instead), while a full
// screen keeps the display's size.
TEST(WindowSize, TheWindowManagerMayResizeButTheWindowKeepsItsSize) {
    ClearMessageQueue();
    SetEventSource(nullptr);
    Window window;
    ASSERT_EQ(window.Create("size", Style::GameWindow, 0, 0, 640, 480, nullptr), Window::CreateResult::Ok);
    window.Show();
    auto* native = static_cast<SDL_Window*>(window.NativeHandle());
    EXPECT_NE(SDL_GetWindowFlags(native) & SDL_WINDOW_RESIZABLE, 0u) << "a fixed size leaves maximise out";
    const auto sizeAfterFrame = [native] {
        WindowMessage message;
        while (PeekMessage(message, true))
            DispatchMessage(message);
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(native, &width, &height);
        return std::make_pair(width, height);
    };

    SDL_SetWindowSize(native, 800, 600); // as a drag on the window's border does
    EXPECT_EQ(sizeAfterFrame(), std::make_pair(640, 480));

    window.SetFullScreen(true);
    const auto fullScreen = sizeAfterFrame();
    int displayWidth = 0;
    int displayHeight = 0;
    GetScreenSize(displayWidth, displayHeight);
    EXPECT_EQ(fullScreen, std::make_pair(displayWidth, displayHeight));
    window.SetFullScreen(false);
    EXPECT_EQ(sizeAfterFrame(), std::make_pair(640, 480));
    ClearMessageQueue();
}

TEST(PictureMapping, WindowPointsMapBackThroughTheLetterbox) {
    Window window;
    ASSERT_EQ(window.Create("map", Style::GameWindow, 0, 0, 640, 480, nullptr), Window::CreateResult::Ok);
    int x = 0;
    int y = 0;
    window.WindowToClient(320, 240, x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    // The graphics backend draws the picture at half size in the middle of the 640x480 drawable.
    window.SetPictureMapping({160, 120, 320, 240});
    window.WindowToClient(160, 120, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    window.WindowToClient(480, 360, x, y);
    EXPECT_EQ(x, 640);
    EXPECT_EQ(y, 480);
    window.WindowToClient(159, 0, x, y);
    EXPECT_EQ(x, -2) << "left of the picture maps outside, rounding down";
    EXPECT_EQ(y, -240);
    window.SetPictureMapping({0, 0, 0, 10}); // refused: would divide by zero
    window.WindowToClient(160, 120, x, y);
    EXPECT_EQ(x, 0);

    // Graphics that report where they drew last are asked at every mapping: the letterbox of a window that
    // changed its size after the device was made is followed, and a report not yet made falls back.
    Window::PictureMapping drawn{0, 0, 0, 0};
    window.SetPictureMappingSource([&drawn](Window::PictureMapping& out) {
        out = drawn;
        return true;
    });
    window.WindowToClient(160, 120, x, y);
    EXPECT_EQ(x, 0) << "nothing drawn yet: the mapping set before";
    drawn = {80, 0, 480, 360};
    window.WindowToClient(320, 180, x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    window.WindowToClient(80, 0, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(WindowIcon, TakesAPictureOfItsStatedSizeOnlyOnceTheWindowExists) {
    const std::vector<std::uint32_t> picture(32 * 32, 0xFF336699u);
    Window window;
    EXPECT_FALSE(window.SetIcon(picture.data(), picture.size(), 32, 32)) << "no window yet";
    ASSERT_EQ(window.Create("icon", Style::GameWindow, 0, 0, 640, 480, nullptr), Window::CreateResult::Ok);
    EXPECT_FALSE(window.SetIcon(picture.data(), picture.size(), 32, 33)) << "fewer words than the size needs";
    EXPECT_FALSE(window.SetIcon(nullptr, 0, 0, 0));
    EXPECT_EQ(window.IconWidth(), 0);
    EXPECT_TRUE(window.SetIcon(picture.data(), picture.size(), 32, 32));
    EXPECT_EQ(window.IconWidth(), 32);
    EXPECT_EQ(window.IconHeight(), 32);
}

} // namespace
