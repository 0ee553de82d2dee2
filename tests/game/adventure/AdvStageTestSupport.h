#pragma once
// Fixture files for the picture-layer tests, written into the working folder under short names of
// their own (test programs share the folder): solid and two-colour DGF pictures, an eye sheet with
// a two-frame animation 0 and a one-frame animation 1, a lip sheet with a two-frame mouth cycle, and
// portrait definition files. A graphics device per test: the null backend or OpenGL offscreen.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/GraphicsFixture.h"
#include "tests/support/SlotSheets.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/SprWriter.h"

namespace advstage {

// A 32-bit picture, every pixel 0xAARRGGBB `argb`; with `rightArgb` the right half has that colour.
inline void WriteSolid(const std::string& name, int width, int height, std::uint32_t argb,
                       std::uint32_t rightArgb = 0) {
    DgfImage image;
    image.width = std::uint32_t(width);
    image.height = std::uint32_t(height);
    image.bitsPerPixel = 32;
    image.pixels.reserve(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = (rightArgb != 0 && x >= width / 2) ? rightArgb : argb;
            for (int b = 0; b < 4; ++b)
                image.pixels.push_back(std::uint8_t(c >> (8 * b)));
        }
    }
    slotsheets::WriteAtomically(name, BuildDgf(image));
}

// Sheet of `cells` 8 x 8 cells cut from a solid picture, origin (0, 0), with the given animations.
inline void WriteSheet(const std::string& name, const std::string& picture, int cells,
                       const std::vector<std::vector<SprFrame>>& animations, std::uint32_t argb) {
    WriteSolid(picture, 8 * cells, 8, argb);
    SprSheet sheet;
    sheet.pictures = {picture};
    for (int i = 0; i < cells; ++i)
        sheet.cells.push_back({0, 0, 0, 8 * i, 0, 8 * i + 8, 8, 0, 0, 0, 0, 0});
    sheet.animations = animations;
    slotsheets::WriteAtomically(name, SprWriter::BuildSpr(sheet));
}

inline constexpr const char* kFace = "av2face.dgf";
inline constexpr const char* kEyes = "av2eye.spr";
inline constexpr const char* kLips = "av2lip.spr";

// The face (64 x 64), the eye sheet (animation 0: cells 0, 1; animation 1: cell 2) and the lip
// sheet (animation 0: cells 1, 0), each frame one update long.
inline void WritePortraitFiles() {
    WriteSolid(kFace, 64, 64, 0xFF808080u);
    WriteSheet(kEyes, "av2eye.dgf", 3, {{{0, 0}, {1, 0}}, {{2, 0}}}, 0xFF00FF00u);
    WriteSheet(kLips, "av2lip.dgf", 2, {{{1, 0}, {0, 0}}}, 0xFFFF0000u);
}

inline void WriteText(const std::string& name, const std::string& text) {
    slotsheets::WriteText(name, text);
}

} // namespace advstage

// A device of the chosen backend, 640 x 480 windowed, with the screen transforms installed.
class AdvDeviceFixture : public GraphicsFixture {
protected:
    void StartDevice(platform::gfx::Backend backend) {
        UseAdapter(backend);
        ASSERT_EQ(CreateWindowed(), 0) << "no device (is SDL_VIDEODRIVER=offscreen set?)";
        mDevice.ApplyScreenTransforms();
    }
};
