/*
 * Paints the 32 x 32 window icon into an array, layer by layer, with each later layer overwriting
 * the earlier ones: a vertical sky gradient, a moon disc, an elliptical crown with hanging fronds,
 * a three-pixel trunk and a one-pixel border. Every write goes through Put, which drops pixels
 * that fall outside the picture.
 */
#include "game/shell/ProgramIcon.h"

#include <cstdlib>

namespace {

constexpr std::uint32_t kSkyTop = 0xFF2A1B4Au;
constexpr std::uint32_t kSkyBottom = 0xFFE08040u;
constexpr std::uint32_t kMoon = 0xFFF0E0A0u;
constexpr std::uint32_t kLeaves = 0xFF1E3A22u;
constexpr std::uint32_t kTrunk = 0xFF1A1410u;
constexpr std::uint32_t kFrame = 0xFF100C18u;
constexpr int kLast = kProgramIconSize - 1;

// Interpolates the low three bytes channel by channel and sets the top byte to FF. With steps =
// kLast, the top row gets `from` exactly and the bottom row `to`.
std::uint32_t Blend(std::uint32_t from, std::uint32_t to, int step, int steps) {
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = int((from >> shift) & 0xFFu);
        const int b = int((to >> shift) & 0xFFu);
        out |= std::uint32_t(a + (b - a) * step / steps) << shift;
    }
    return out;
}

void Put(ProgramIconPicture& picture, int x, int y, std::uint32_t colour) {
    if (x >= 0 && x <= kLast && y >= 0 && y <= kLast)
        picture[std::size_t(y * kProgramIconSize + x)] = colour;
}

} // namespace

ProgramIconPicture BuildProgramIcon() {
    ProgramIconPicture picture{};
    for (int y = 0; y <= kLast; ++y)
        for (int x = 0; x <= kLast; ++x)
            Put(picture, x, y, Blend(kSkyTop, kSkyBottom, y, kLast));
    for (int y = 3; y <= 7; ++y)
        for (int x = 23; x <= 27; ++x)
            if ((x - 25) * (x - 25) + (y - 5) * (y - 5) <= 4)
                Put(picture, x, y, kMoon);
    // The crown, then fronds hanging from it, longer near the trunk, drifting outward as they fall.
    for (int y = 4; y <= 14; ++y)
        for (int x = 5; x <= 27; ++x)
            if ((x - 16) * (x - 16) * 25 + (y - 9) * (y - 9) * 121 <= 25 * 121)
                Put(picture, x, y, kLeaves);
    for (int x = 6; x <= 26; x += 2) {
        // For example, x = 6 gives length 16 - 10/2 = 11, and the frond shifts one pixel left
        // every 6 rows as d grows.
        const int length = 16 - std::abs(x - 16) / 2;
        const int side = x < 16 ? -1 : (x > 16 ? 1 : 0);
        for (int d = 0; d <= length; ++d)
            Put(picture, x + side * (d / 6), 10 + d, kLeaves);
    }
    for (int y = 12; y <= kLast; ++y)
        for (int x = 15; x <= 17; ++x)
            Put(picture, x, y, kTrunk);
    for (int i = 0; i <= kLast; ++i) {
        Put(picture, i, 0, kFrame);
        Put(picture, i, kLast, kFrame);
        Put(picture, 0, i, kFrame);
        Put(picture, kLast, i, kFrame);
    }
    return picture;
}
