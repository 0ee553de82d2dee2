/*
 * Moves finished A8R8G8B8 pictures onto SDL windows. PresentPixels wraps the caller's vector in a
 * temporary surface and blits it to the window's own surface. CreatePictureWindow opens the
 * hidden, centred window those pictures go to, and ShowPainted orders two presents around showing
 * that window.
 */
#include "platform/dialog/DialogPixels.h"

#include "platform/text/ShiftJis.h"

#include <SDL.h>

namespace platform::dialog::detail {

void PresentPixels(SDL_Window* window, const std::vector<std::uint32_t>& pixels, int width, int height) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    // A size mismatch returns before any surface is made, so a vector shorter than width x height
    // is never read past its end.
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

SDL_Window* CreatePictureWindow(const std::string& captionSjis, int width, int height, std::uint32_t flags) {
    const std::string title = text::SjisToUtf8(captionSjis);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_HIDDEN | flags);
}

void ShowPainted(SDL_Window* window, const std::function<void()>& present) {
    present();
    SDL_ShowWindow(window);
    present();
}

} // namespace platform::dialog::detail
