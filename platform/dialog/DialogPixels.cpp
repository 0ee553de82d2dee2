#include "platform/dialog/DialogPixels.h"

#include <SDL.h>

namespace platform::dialog::detail {

void PresentPixels(SDL_Window* window, const std::vector<std::uint32_t>& pixels, int width, int height) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr || pixels.size() != std::size_t(width) * std::size_t(height))
        return;
    // The surface only borrows the pixels for the blit.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (source != nullptr) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(window);
}

} // namespace platform::dialog::detail
