#include "platform/dialog/DialogPixels.h"
#include "platform/dialog/MessageBoxModel.h"
#include "platform/os/RetiredWindows.h"
#include "platform/os/SdlEvents.h"
#include "platform/os/StopRequest.h"
#include "platform/os/Window.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace platform::dialog {

namespace {

// Waits for events in slices this long, so that a stop request is seen well within 100 ms.
constexpr int kWaitSliceMs = 50;

void Present(SDL_Window* window, const MessageBoxModel& model) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = RenderMessageBox(model, width, height);
    detail::PresentPixels(window, pixels, width, height);
}

// One event; the answer, or 0 while the box stays open.
int HandleEvent(const SDL_Event& event, Uint32 windowId, const MessageBoxModel& model) {
    switch (event.type) {
    case SDL_QUIT:
        return model.carefulAnswer;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_CLOSE)
            return model.carefulAnswer;
        return 0;
    case SDL_MOUSEBUTTONUP:
        if (event.button.windowID != windowId || event.button.button != SDL_BUTTON_LEFT)
            return 0;
        return model.dialog.HitTest(event.button.x, event.button.y);
    case SDL_KEYDOWN:
        if (event.key.windowID != windowId)
            return 0;
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            return model.enterAnswer;
        if (event.key.keysym.sym == SDLK_ESCAPE)
            return model.carefulAnswer;
        return 0;
    default:
        return 0;
    }
}

// Whether an event the box took is handed back to the program afterwards: everything but the box's own
// events and the presses, moves and text the owner takes none of while its box is up. Releases stay, so
// that a key or button held when the box opened does not stay down; so do focus changes and the quit.
bool KeepForProgram(const SDL_Event& event, Uint32 boxId) {
    if (os::SdlEventWindowId(event) == boxId)
        return false;
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return false;
    case SDL_TEXTEDITING_EXT:
        // The event owns its text: dropped, it is freed here.
        SDL_free(event.editExt.text);
        return false;
    default:
        return true;
    }
}

// Closing the box must not read as closing the program when it is the only window.
class NoQuitOnLastClose {
public:
    NoQuitOnLastClose() {
        if (const char* value = SDL_GetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE)) {
            mOld = value;
            mHad = true;
        }
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    }
    ~NoQuitOnLastClose() {
        if (mHad)
            SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, mOld.c_str());
        else
            SDL_ResetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE);
    }
    NoQuitOnLastClose(const NoQuitOnLastClose&) = delete;
    NoQuitOnLastClose& operator=(const NoQuitOnLastClose&) = delete;

private:
    std::string mOld;
    bool mHad = false;
};

// Runs the shown box until it is answered; the events it took for the program are added to kept.
int RunWindow(SDL_Window* window, SDL_Window* owner, const MessageBoxModel& model, std::vector<SDL_Event>& kept) {
    if (owner != nullptr)
        SDL_SetWindowModalFor(window, owner);
    detail::ShowPainted(window, [&] { Present(window, model); });
    SDL_RaiseWindow(window);
    const Uint32 windowId = SDL_GetWindowID(window);
    int answer = 0;
    while (answer == 0) {
        if (os::IsStopRequested())
            return model.carefulAnswer;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kWaitSliceMs) == 0)
            continue;
        answer = HandleEvent(event, windowId, model);
        if (KeepForProgram(event, windowId))
            kept.push_back(event);
        if (answer == 0 && event.type == SDL_WINDOWEVENT && event.window.windowID == windowId)
            Present(window, model);
    }
    return answer;
}

} // namespace

int RunMessageBox(const MessageBoxModel& model, void* ownerWindow, std::string& error) {
    // The program's one choice of driver, kept started: never a start of its own on another driver.
    if (os::StartVideo() == os::VideoStatus::None) {
        error = os::VideoStartError();
        return 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return 0;
    }
    auto* owner = static_cast<SDL_Window*>(ownerWindow);
    // A grabbed pointer (a full-screen owner) could not reach the box.
    const bool ownerGrabbed = owner != nullptr && SDL_GetWindowGrab(owner) == SDL_TRUE;
    if (ownerGrabbed)
        SDL_SetWindowGrab(owner, SDL_FALSE);
    int answer = 0;
    {
        NoQuitOnLastClose noQuit;
        SDL_Window* window = detail::CreatePictureWindow(model.dialog.captionSjis, model.dialog.PixelWidth(),
                                                         model.dialog.PixelHeight(), SDL_WINDOW_ALWAYS_ON_TOP);
        if (window == nullptr) {
            error = SDL_GetError();
        } else {
            std::vector<SDL_Event> kept;
            answer = RunWindow(window, owner, model, kept);
            // Straight out of its own event wait: hidden now, destroyed by the message pump later.
            os::RetireWindow(window);
            os::PutEventsBackFirst(kept);
        }
    }
    if (ownerGrabbed)
        SDL_SetWindowGrab(owner, SDL_TRUE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answer;
}

} // namespace platform::dialog
