#pragma once
// SDL's event queue as the platform layer's windows share it: which window an event belongs to, and
// handing back events a modal loop took for others. Platform sources only. Main thread only.

#include <cstdint>
#include <vector>

union SDL_Event;

namespace platform::os {

// The window an input or window event belongs to; 0 for events of no window (the quit event, devices).
std::uint32_t SdlEventWindowId(const SDL_Event& event);

// Puts events back at the front of the queue, in their order and before everything waiting now.
void PutEventsBackFirst(std::vector<SDL_Event>& events);

} // namespace platform::os
