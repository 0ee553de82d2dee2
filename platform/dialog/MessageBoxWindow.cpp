#include "platform/dialog/DialogPixels.h"
#include "platform/dialog/MessageBoxModel.h"
#include "platform/os/StopRequest.h"
#include "platform/os/Window.h"
#include "platform/text/ShiftJis.h"

#include <SDL.h>

#include <string>

namespace platform::dialog {

namespace {

// Waits for events in slices this long, so that a stop request is seen well within 100 ms.
constexpr int kWaitSliceMs = 50;

void Present(SDL_Window* window, const MessageBoxModel& model) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = RenderMessageBox(model, width, height);
    detail::PresentPixels(window, pixels, width, height);
}

// One event; the answer, or 0 while the box stays open. Input meant for other windows is dropped, as
// the owner takes none while its box is up.
int HandleEvent(const SDL_Event& event, Uint32 windowId, const MessageBoxModel& model) {
    switch (event.type) {
    case SDL_QUIT: {
        // The rest of the program still has to see it.
        SDL_Event again = event;
        SDL_PushEvent(&again);
        return model.carefulAnswer;
    }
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

int RunWindow(SDL_Window* window, SDL_Window* owner, const MessageBoxModel& model) {
    if (owner != nullptr)
        SDL_SetWindowModalFor(window, owner);
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    const Uint32 windowId = SDL_GetWindowID(window);
    Present(window, model);
    int answer = 0;
    while (answer == 0) {
        if (os::IsStopRequested())
            return model.carefulAnswer;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kWaitSliceMs) == 0)
            continue;
        answer = HandleEvent(event, windowId, model);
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
        const std::string title = text::SjisToUtf8(model.dialog.captionSjis);
        SDL_Window* window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, model.dialog.PixelWidth(),
                             model.dialog.PixelHeight(), SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
        if (window == nullptr) {
            error = SDL_GetError();
        } else {
            answer = RunWindow(window, owner, model);
            SDL_DestroyWindow(window);
        }
    }
    if (ownerGrabbed)
        SDL_SetWindowGrab(owner, SDL_TRUE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answer;
}

} // namespace platform::dialog
