/*
 * Finds the window of an SDL event from the union member its type selects, and requeues events by
 * draining SDL's queue behind them and adding the whole list back.
 */
#include "platform/os/SdlEvents.h"

#include <SDL2/SDL.h>

namespace platform::os {

std::uint32_t SdlEventWindowId(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID;
    case SDL_MOUSEWHEEL:
        return event.wheel.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return event.key.windowID;
    case SDL_WINDOWEVENT:
        return event.window.windowID;
    default:
        return 0;
    }
}

void PutEventsBackFirst(std::vector<SDL_Event>& events) {
    if (events.empty())
        return;
    // SDL only appends: what waits now is taken out and queued again behind them.
    SDL_PumpEvents();
    SDL_Event waiting[64];
    int taken = 0;
    // Drained in batches of 64; example: events {a, b} with c waiting become {a, b, c}, queued
    // again in that order.
    while ((taken = SDL_PeepEvents(waiting, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        events.insert(events.end(), waiting, waiting + taken);
    SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
    events.clear();
}

} // namespace platform::os
