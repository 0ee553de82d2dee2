/*
 * Hidden windows wait in one list, stamped with SDL's tick count, until DestroyRetiredWindows
 * finds them old enough or is told to take all; each is then destroyed and dropped.
 */
#include "platform/os/RetiredWindows.h"

#include <SDL2/SDL.h>

#include <vector>

namespace platform::os {
namespace {

struct Retired {
    SDL_Window* window = nullptr;
    Uint64 since = 0;
};

std::vector<Retired>& TheRetired() {
    static std::vector<Retired> retired;
    return retired;
}

} // namespace

void RetireWindow(SDL_Window* window) {
    if (window == nullptr)
        return;
    SDL_HideWindow(window);
    TheRetired().push_back(Retired{window, SDL_GetTicks64()});
}

void DestroyRetiredWindows(bool all) {
    std::vector<Retired>& retired = TheRetired();
    if (retired.empty())
        return;
    const Uint64 now = SDL_GetTicks64();
    // Example: a window retired at 1000 ms is kept at 1150 (150 < 200) and destroyed at 1200.
    std::erase_if(retired, [&](const Retired& r) {
        if (!all && now - r.since < kRetiredWindowLifeMs)
            return false;
        SDL_DestroyWindow(r.window);
        return true;
    });
}

std::size_t RetiredWindowCount() {
    return TheRetired().size();
}

} // namespace platform::os
