#include "platform/dialog/DialogModel.h"
#include "platform/dialog/DialogPixels.h"
#include "platform/os/RetiredWindows.h"
#include "platform/os/StopRequest.h"
#include "platform/os/Window.h"

#include <SDL.h>

#include <cstdio>

namespace platform::dialog {

namespace {

// Copies the drawn dialog onto the window's own surface.
void Present(SDL_Window* window, const DialogModel& model) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = RenderDialog(model, width, height);
    detail::PresentPixels(window, pixels, width, height);
}

// One event; returns the end code (0 while the dialog stays open). hover holds the control last reported.
int HandleEvent(const SDL_Event& event, Uint32 windowId, DialogModel& model, DialogProcedure& procedure, int& hover) {
    switch (event.type) {
    case SDL_QUIT:
        return procedure.OnClose(model);
    case SDL_WINDOWEVENT:
        if (event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_CLOSE)
            return procedure.OnClose(model);
        return 0;
    case SDL_MOUSEMOTION: {
        hover = model.HitTest(event.motion.x, event.motion.y);
        procedure.OnHover(model, hover);
        return 0;
    }
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT)
            return 0;
        const int id = model.HitTest(event.button.x, event.button.y);
        const Control* control = model.Find(id);
        if (control == nullptr || !control->enabled)
            return 0;
        model.focusId = id;
        if (ClickAutoControl(model, id))
            return 0;
        return procedure.OnCommand(model, id);
    }
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            return procedure.OnCommand(model, kIdOk);
        if (event.key.keysym.sym == SDLK_ESCAPE)
            return procedure.OnCommand(model, kIdCancel);
        return 0;
    default:
        return 0;
    }
}

} // namespace

int RunDialog(DialogModel& model, DialogProcedure& procedure) {
    // The program's one choice of driver, kept started: never a start of its own on another driver.
    if (os::StartVideo() == os::VideoStatus::None) {
        std::fprintf(stderr, "dialog: no video: %s\n", os::VideoStartError().c_str());
        return 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "dialog: no video: %s\n", SDL_GetError());
        return 0;
    }
    SDL_Window* window = detail::CreatePictureWindow(model.captionSjis, model.PixelWidth(), model.PixelHeight(), 0);
    if (window == nullptr) {
        std::fprintf(stderr, "dialog: no window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    }
    const Uint32 windowId = SDL_GetWindowID(window);
    procedure.OnInit(model);
    int hover = -1;
    int endCode = 0;
    detail::ShowPainted(window, [&] { Present(window, model); });
    while (endCode == 0) {
        // A signal closes the dialog as its close button does.
        if (os::IsStopRequested()) {
            endCode = procedure.OnClose(model);
            break;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) == 0)
            continue;
        endCode = HandleEvent(event, windowId, model, procedure, hover);
        if (endCode == 0)
            Present(window, model);
    }
    // Straight out of its own event wait: hidden now, destroyed by the message pump later.
    os::RetireWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return endCode;
}

} // namespace platform::dialog
