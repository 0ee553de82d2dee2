#pragma once
// Pixel work shared by the start-up dialog and the message boxes: a glyph's coverage blended into an
// A8R8G8B8 picture, a window for such a picture, and the finished picture shown on the window's own
// surface. Internal to platform/dialog.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform::dialog::detail {

// Mixes color into the pixel at (x, y) by level (0..64, a glyph's coverage); outside the picture: nothing.
inline void BlendPixel(std::vector<std::uint32_t>& pixels, int width, int height, int x, int y, std::uint32_t color,
                       int level) {
    if (x < 0 || y < 0 || x >= width || y >= height || level <= 0)
        return;
    std::uint32_t& pixel = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = int((color >> shift) & 0xFF), b = int((pixel >> shift) & 0xFF);
        out |= std::uint32_t((a * level + b * (64 - level)) / 64) << shift;
    }
    pixel = out;
}

// Copies width x height pixels onto the window's surface and shows it.
void PresentPixels(SDL_Window* window, const std::vector<std::uint32_t>& pixels, int width, int height);

// A hidden window of width x height pixels centred on the screen, titled captionSjis; flags are added to
// SDL's. Null when SDL cannot make one (SDL_GetError says why).
SDL_Window* CreatePictureWindow(const std::string& captionSjis, int width, int height, std::uint32_t flags);

// Shows a window made by CreatePictureWindow with its picture: present draws it before the window appears
// (its surface is made and filled while nobody sees it) and once more on the shown window, whose system
// window may have dropped what it was given while hidden.
void ShowPainted(SDL_Window* window, const std::function<void()>& present);

} // namespace platform::dialog::detail
