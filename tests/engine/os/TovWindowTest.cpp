// The window's handler table: a handler's 0 swallows a message, anything else (and no handler) gets the
// default processing; a headless run pumps scripted events through the table and closes the window.
#include "engine/os/TovWindow.h"
#include "platform/input/InputState.h"
#include "platform/os/MessageBox.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform::os;

namespace {

// A handler that records its calls and answers with a fixed result (or a function).
class RecordingHandler : public TovMessageHandler {
public:
    // The log is held by reference and must outlive the handler. The optional flag is set from the
    // destructor, so a test can see when the window frees the handler.
    RecordingHandler(std::vector<unsigned>& log, int result, bool* deleted = nullptr)
        : mLog(log), mResult(result), mDeleted(deleted) {}
    ~RecordingHandler() override {
        if (mDeleted != nullptr)
            *mDeleted = true;
    }
    // Records only the message id, ignoring the window and both parameters. It then returns the
    // fixed result: 0 swallows the message, and any other value lets default processing run.
    int Handle(TovWindowHandle, unsigned message, std::uintptr_t, std::intptr_t) override {
        mLog.push_back(message);
        return mResult;
    }

private:
    std::vector<unsigned>& mLog;
    int mResult;
    bool* mDeleted;
};

// Each test gets its own input state and scripted event source, installed in SetUp and removed in
// TearDown. The queue is cleared on both sides so messages left by one test never reach the next.
class TovWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMessageQueue();
        platform::input::SetCurrentInput(&mInput);
        SetEventSource(&mSource);
    }
    void TearDown() override {
        SetEventSource(nullptr);
        platform::input::SetCurrentInput(nullptr);
        ClearMessageQueue();
    }

    // Creates a 640x480 game window at the origin and shows it. An ASSERT failure in this void
    // helper only leaves the helper, so the calling test carries on.
    void CreateWindow(TovWindow& window) {
        ASSERT_EQ(window.Create("Duskwillows Ver. 1.11", "TovWindowClass", Style::GameWindow, 0, 0, 640, 480), 0);
        ASSERT_EQ(window.Show(), 0);
    }

    // The main loop's shape: take every waiting message; true once the quit message came.
    bool PumpFrame() {
        WindowMessage message;
        while (PeekMessage(message, true)) {
            if (message.message == Message::Quit)
                return true;
            TranslateMessage(message);
            DispatchMessage(message);
        }
        return false;
    }

    platform::input::InputState mInput;
    ScriptedEventSource mSource;
};

TEST_F(TovWindowTest, CreateRegistersTheClassAndCountsLiveWindows) {
    // The count rises when the object is constructed, before Create, and falls when it is
    // destroyed at the end of the block. It is compared with before because other windows may
    // already exist.
    const int before = TovWindow::LiveCount();
    {
        TovWindow window;
        EXPECT_EQ(TovWindow::LiveCount(), before + 1);
        EXPECT_EQ(window.GetHandle(), nullptr);
        EXPECT_FALSE(window.IsReady());
        CreateWindow(window);
        EXPECT_TRUE(TovWindow::IsClassRegistered());
        EXPECT_TRUE(window.IsReady());
        ASSERT_NE(window.GetHandle(), nullptr);
        EXPECT_NE(window.GetHandle()->NativeHandle(), nullptr);
        // The native window's user data points back to its TovWindow. This is how the shared
        // window procedure reaches the handler table.
        EXPECT_EQ(window.GetHandle()->UserData(), &window);
    }
    EXPECT_EQ(TovWindow::LiveCount(), before);
}

TEST_F(TovWindowTest, ASecondHandlerReplacesAndDeletesTheFirst) {
    // The flags outlive the window: its handlers write them when the window deletes them.
    std::vector<unsigned> log;
    bool firstDeleted = false;
    bool secondDeleted = false;
    TovWindow window;
    // Setting a handler for a message that already has one deletes the old handler at once, so the
    // window owns every handler it is given.
    window.SetHandler(Message::Paint, new RecordingHandler(log, 1, &firstDeleted));
    window.SetHandler(Message::Paint, new RecordingHandler(log, 1, &secondDeleted));
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
    {
        TovWindow other;
        // Destroying a window deletes the handlers it still holds, which is why the flags are
        // declared outside it.
        other.SetHandler(Message::Close, new RecordingHandler(log, 1, &secondDeleted));
    }
    EXPECT_TRUE(secondDeleted) << "the window deletes its handlers";
}

TEST_F(TovWindowTest, HandlerResultDecidesDefaultProcessingForEachMessage) {
    // Default processing is visible for close (the window is destroyed) and for the caption double click
    // (it asks to maximise with a system command). For the others, the handler must simply be reached.
    struct Case {
        const char* what;
        InputEvent event;
        unsigned message;
    };
    // Each scripted event is paired with the message it turns into. Minimise, maximise and restore
    // all arrive as SysCommand.
    const Case cases[] = {
        {"activation", InputEvent::Window(InputEvent::Kind::FocusGained), Message::ActivateApp},
        {"minimise", InputEvent::Window(InputEvent::Kind::Minimized), Message::SysCommand},
        {"maximise", InputEvent::Window(InputEvent::Kind::Maximized), Message::SysCommand},
        {"restore", InputEvent::Window(InputEvent::Kind::Restored), Message::SysCommand},
        {"paint", InputEvent::Window(InputEvent::Kind::Exposed), Message::Paint},
        {"set cursor", InputEvent::Move(10, 10), Message::SetCursor},
        {"key down", InputEvent::Key(true, 0x1B), Message::KeyDown},
        {"caption double click", InputEvent::Window(InputEvent::Kind::CaptionDoubleClick), Message::NcLButtonDblClk},
        {"close", InputEvent::Window(InputEvent::Kind::CloseRequested), Message::Close},
    };
    for (const Case& c : cases) {
        // Every case runs twice, once with the handler returning 0 and once with 1. Each run gets
        // a fresh queue, event source and window, so nothing carries over.
        for (const int result : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (result == 0 ? " swallowed" : " passed on"));
            ClearMessageQueue();
            ScriptedEventSource source;
            SetEventSource(&source);
            TovWindow window;
            CreateWindow(window);
            std::vector<unsigned> log;
            window.SetHandler(c.message, new RecordingHandler(log, result));
            // A second recorder, returning 1, watches SysCommand to catch the maximise request
            // that follows a caption double click. When the case is SysCommand itself it watches
            // Close instead, so the two registrations don't replace each other.
            window.SetHandler(Message::SysCommand == c.message ? Message::Close : Message::SysCommand,
                              new RecordingHandler(log, 1));
            source.AddFrame({c.event});
            // A second pump lets messages queued while the first one was dispatching run too. The
            // || skips it if the first pump already saw Quit.
            const bool quit = PumpFrame() || PumpFrame();
            ASSERT_FALSE(log.empty());
            // Whatever the result, the registered message is the first one logged.
            EXPECT_EQ(log.front(), c.message);
            // For Close, passing the message on lets default processing destroy the window, and
            // destroying it posts Quit. Swallowing it keeps the window, and no quit comes.
            if (c.message == Message::Close) {
                EXPECT_EQ(window.GetHandle()->IsDestroyed(), result != 0);
                EXPECT_EQ(quit, result != 0) << "destroy posts the quit message";
            } else {
                EXPECT_FALSE(quit);
            }
            if (c.message == Message::NcLButtonDblClk) {
                // For the double click, passing it on logs a SysCommand second, through the
                // watcher. Swallowing it leaves a single entry.
                const bool maximiseAsked = log.size() == 2 && log[1] == Message::SysCommand;
                EXPECT_EQ(maximiseAsked, result != 0);
            }
        }
    }
}

// This bare Window uses TovWindow's procedure, but no TovWindow sits behind its user data. The
// Paint sent to it gets default processing and returns 0, and the handler on the unrelated
// TovWindow is never called.
TEST_F(TovWindowTest, MessagesBeforeTheWindowIsReadyGetDefaultProcessing) {
    TovWindow window;
    std::vector<unsigned> log;
    window.SetHandler(Message::Paint, new RecordingHandler(log, 0));
    Window bare;
    ASSERT_EQ(bare.Create("bare", Style::GameWindow, 0, 0, 640, 480, &TovWindow::WindowProc), Window::CreateResult::Ok);
    EXPECT_EQ(bare.Send(Message::Paint), 0);
    EXPECT_TRUE(log.empty()) << "no TovWindow in the user data";
}

TEST_F(TovWindowTest, HeadlessRunPumpsScriptedFramesAndEndsOnClose) {
    TovWindow window;
    CreateWindow(window);
    std::vector<unsigned> log;
    int closeAnswers = 0;
    // The game asks before closing in window mode; the first answer is no, the second yes.
    class CloseHandler : public TovMessageHandler {
    public:
        explicit CloseHandler(int& count) : mCount(count) {}
        // The first answer is No, so the handler returns 0 and the close is swallowed. The second
        // is Yes, and returning 1 lets the window be destroyed.
        int Handle(TovWindowHandle, unsigned, std::uintptr_t, std::intptr_t) override {
            const auto answer = ShowMessageBox(nullptr,
                                               "\x83\x51\x81\x5B\x83\x80\x82\xF0\x8F\x49\x97\xB9\x82\xB5\x82\xDC"
                                               "\x82\xB7\x82\xA9",
                                               "\x8F\x49\x97\xB9\x8A\x6D\x94\x46", MessageBoxButtons::YesNo);
            ++mCount;
            return answer == MessageBoxAnswer::No ? 0 : 1;
        }

    private:
        int& mCount;
    };
    window.SetHandler(Message::Close, new CloseHandler(closeAnswers));
    window.SetHandler(Message::KeyDown, new RecordingHandler(log, 1));
    window.SetHandler(Message::ActivateApp, new RecordingHandler(log, 1));

    // The scripted answers are used up in order, one per message box. After the loop the handler
    // is reset with an empty function, so later tests get the default behaviour.
    std::vector<MessageBoxAnswer> answers = {MessageBoxAnswer::No, MessageBoxAnswer::Yes};
    SetMessageBoxHandler([&](const MessageBoxRequest&) {
        const MessageBoxAnswer answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    // Frame 1 brings focus and a key press. Frame 2 brings a key release and the first close
    // request, which is declined. Frame 3 moves the mouse, and frame 4 repeats the close request,
    // which is accepted. Frame 5 is never pumped.
    mSource.AddFrame({InputEvent::Window(InputEvent::Kind::FocusGained), InputEvent::Key(true, 0x0D)});
    mSource.AddFrame({InputEvent::Key(false, 0x0D), InputEvent::Window(InputEvent::Kind::CloseRequested)});
    mSource.AddFrame({InputEvent::Move(320, 240)});
    mSource.AddFrame({InputEvent::Window(InputEvent::Kind::CloseRequested)});
    mSource.AddFrame({InputEvent::Key(true, 0x20)});

    int frames = 0;
    bool quit = false;
    // The cap of 10 frames stops the loop if the quit message never arrives.
    while (!quit && frames < 10) {
        quit = PumpFrame();
        if (!quit)
            ++frames; // one pass of the task manager would run here
    }
    SetMessageBoxHandler({});
    EXPECT_TRUE(quit);
    EXPECT_EQ(frames, 3) << "frames 1-3 ran; the quit came in the fourth";
    EXPECT_EQ(closeAnswers, 2);
    EXPECT_TRUE(window.GetHandle()->IsDestroyed());
    // Only KeyDown and ActivateApp have recorders, so the key release in frame 2 goes to default
    // processing unlogged.
    EXPECT_EQ(log, (std::vector<unsigned>{Message::ActivateApp, Message::KeyDown}));
    // The mouse move in frame 3 reached the installed input state.
    EXPECT_EQ(mInput.MouseX(), 320);
}

} // namespace
