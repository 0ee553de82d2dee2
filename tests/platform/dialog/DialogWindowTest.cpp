// The windows the start-up dialog and the message boxes draw into, on SDL's offscreen driver: each appears
// once, already showing its picture (never replaced by another window that starts black), and a box hands
// the program back what it took for the program's own windows while it was up.
#include "platform/dialog/DialogModel.h"
#include "platform/dialog/MessageBoxModel.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/RetiredWindows.h"
#include "platform/os/StopRequest.h"

#include "tests/platform/dialog/OffscreenVideoTest.h"
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace platform::dialog;
using platform::os::MessageBoxAnswer;
using platform::os::MessageBoxButtons;

namespace {

class DialogWindowTest : public OffscreenVideoTest {
protected:
    static void PushQuit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
    }

    // Everything waiting in SDL's queue, taken out.
    static std::vector<SDL_Event> TakeQueue() {
        SDL_PumpEvents();
        std::vector<SDL_Event> events;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            events.push_back(event);
        return events;
    }
};

// What the program's windows showed at the moment they appeared.
struct ShownWindows {
    std::vector<std::uint32_t> picture; // the picture expected, A8R8G8B8
    int shows = 0;
    int showsWithPicture = 0;
    int showsAsOpenGlWindow = 0;
    bool looking = false;

    static int Watch(void* data, SDL_Event* event) {
        auto& self = *static_cast<ShownWindows*>(data);
        if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN)
            return 0;
        ++self.shows;
        SDL_Window* window = SDL_GetWindowFromID(event->window.windowID);
        // A look at a window not drawn yet makes its surface, which may show it again.
        if (window == nullptr || self.looking)
            return 0;
        self.looking = true;
        if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) != 0)
            ++self.showsAsOpenGlWindow;
        if (self.HasPicture(SDL_GetWindowSurface(window)))
            ++self.showsWithPicture;
        self.looking = false;
        return 0;
    }

    bool HasPicture(SDL_Surface* surface) const {
        if (surface == nullptr)
            return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb == nullptr)
            return false;
        bool same = std::size_t(argb->w) * std::size_t(argb->h) == picture.size();
        for (int y = 0; same && y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     std::size_t(y) * std::size_t(argb->pitch));
            for (int x = 0; same && x < argb->w; ++x)
                same = (row[x] & 0xFFFFFFu) == (picture[std::size_t(y) * std::size_t(argb->w) + x] & 0xFFFFFFu);
        }
        SDL_FreeSurface(argb);
        return same;
    }
};

class ClosingProcedure : public DialogProcedure {
public:
    void OnInit(DialogModel&) override {}
    void OnHover(DialogModel&, int) override {}
    int OnCommand(DialogModel&, int) override { return 0; }
    int OnClose(DialogModel&) override { return 16; }
};

TEST_F(DialogWindowTest, EachWindowAppearsOnceShowingItsPicture) {
    DialogModel dialog;
    dialog.captionSjis = "settings";
    dialog.width = 120;
    dialog.height = 60;
    dialog.controls.push_back(Control{1, ControlKind::PushButton, 10, 30, 50, 14, "OK", true, false});
    const MessageBoxModel box = BuildMessageBox("\x82\xa0\x82\xa2", "box", MessageBoxButtons::YesNo); // あい

    struct Case {
        const char* name;
        std::function<std::vector<std::uint32_t>()> picture;
        std::function<void()> run;
    };
    int width = 0, height = 0;
    const Case cases[] = {
        {"start-up dialog", [&] { return RenderDialog(dialog, width, height); },
         [&] {
             ClosingProcedure procedure;
             EXPECT_EQ(RunDialog(dialog, procedure), 16);
         }},
        {"message box", [&] { return RenderMessageBox(box, width, height); },
         [&] {
             std::string error;
             EXPECT_EQ(RunMessageBox(box, nullptr, error), int(MessageBoxAnswer::No)) << error;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownWindows shown;
        shown.picture = c.picture();
        SDL_AddEventWatch(&ShownWindows::Watch, &shown);
        PushQuit(); // closes the window once it waits
        c.run();
        SDL_DelEventWatch(&ShownWindows::Watch, &shown);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        EXPECT_EQ(shown.shows, 1);
        EXPECT_EQ(shown.showsWithPicture, 1);
        EXPECT_EQ(shown.showsAsOpenGlWindow, 0) << "replaced by a window with a renderer behind it";
    }
}

// The id of the last window shown.
int WatchShownId(void* data, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN)
        *static_cast<Uint32*>(data) = event->window.windowID;
    return 0;
}

// A window is never destroyed straight out of its own event wait (on X11 the last wake-up sent to it over
// the video library's second connection could reach the server after the destroy): it is hidden, and the
// message pump destroys it a while later, between its waits.
TEST_F(DialogWindowTest, AnEndedWindowIsHiddenAndTheMessagePumpDestroysItLater) {
    DialogModel dialog;
    dialog.captionSjis = "settings";
    dialog.width = 120;
    dialog.height = 60;
    const MessageBoxModel box = BuildMessageBox("\x82\xa0", "box", MessageBoxButtons::Ok);
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"start-up dialog",
         [&] {
             ClosingProcedure procedure;
             EXPECT_EQ(RunDialog(dialog, procedure), 16);
         }},
        {"message box",
         [&] {
             std::string error;
             EXPECT_EQ(RunMessageBox(box, nullptr, error), int(MessageBoxAnswer::Ok)) << error;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::os::DestroyRetiredWindows(true);
        Uint32 shownId = 0;
        SDL_AddEventWatch(&WatchShownId, &shownId);
        PushQuit();
        c.run();
        SDL_DelEventWatch(&WatchShownId, &shownId);
        ASSERT_NE(shownId, 0u);
        SDL_Window* ended = SDL_GetWindowFromID(shownId);
        ASSERT_NE(ended, nullptr) << "destroyed straight out of its wait";
        EXPECT_NE(SDL_GetWindowFlags(ended) & SDL_WINDOW_HIDDEN, 0u);
        EXPECT_EQ(platform::os::RetiredWindowCount(), 1u);

        // The pump, as the game's loop runs it, until the window is gone (the deadline only catches a hang).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        platform::os::WindowMessage message;
        while (platform::os::RetiredWindowCount() != 0 && std::chrono::steady_clock::now() < deadline) {
            while (platform::os::PeekMessage(message, true)) {
            }
            SDL_Delay(10);
        }
        EXPECT_EQ(platform::os::RetiredWindowCount(), 0u);
        EXPECT_EQ(SDL_GetWindowFromID(shownId), nullptr);
        platform::os::ClearMessageQueue();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

TEST_F(DialogWindowTest, ABoxHandsBackTheReleasesAndWindowEventsItTookForTheProgram) {
    SDL_Window* owner = SDL_CreateWindow("game", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(owner, nullptr) << SDL_GetError();
    const Uint32 ownerId = SDL_GetWindowID(owner);

    // Waiting when the box opens: a key released and the focus lost (kept), a press and a move the owner
    // takes none of while its box is up (dropped), then the quit that ends the box (kept, last).
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.windowID = ownerId;
    release.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.windowID = ownerId;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event press = release;
    press.type = SDL_KEYDOWN;
    press.key.keysym.scancode = SDL_SCANCODE_B;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = ownerId;
    for (SDL_Event* event : {&release, &focusLost, &press, &move})
        ASSERT_EQ(SDL_PushEvent(event), 1);
    PushQuit();

    const MessageBoxModel box = BuildMessageBox("\x82\xa0", "", MessageBoxButtons::OkCancel);
    std::string error;
    EXPECT_EQ(RunMessageBox(box, owner, error), int(MessageBoxAnswer::Cancel)) << error;

    std::vector<std::string> seen;
    for (const SDL_Event& event : TakeQueue()) {
        if (event.type == SDL_QUIT)
            seen.push_back("quit");
        else if (event.type == SDL_KEYUP && event.key.windowID == ownerId)
            seen.push_back("release " + std::to_string(event.key.keysym.scancode));
        else if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEMOTION)
            seen.push_back("press or move");
        else if (event.type == SDL_WINDOWEVENT && event.window.windowID == ownerId &&
                 event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            seen.push_back("focus lost");
    }
    const std::vector<std::string> expected = {"release " + std::to_string(SDL_SCANCODE_A), "focus lost", "quit"};
    EXPECT_EQ(seen, expected);
    SDL_DestroyWindow(owner);
}

} // namespace
