#pragma once
// Sprite sheets for draw-recording tests whose cells can be told apart in the null device's record:
// every cell of every test sheet cuts its own 8 x 8 slot from one 1024 x 8 picture, so a recorded quad
// names its slot by its texture coordinates, and its centre, size, mirroring and alpha give how it was
// drawn. Sheets give their cells consecutive slots from a first slot of their own.

#include "tests/support/GraphicsFixture.h"

#include "platform/gfx/NullDevice.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/SprWriter.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace slotsheets {

inline constexpr int kSlots = 128;
inline constexpr int kSlotSize = 8;
inline constexpr const char* kPicture = "slots.dgf";

// Fixture files are written through a temporary name and a rename: test programs run in parallel in
// one working folder and may write the same file at once, always with the same bytes.
inline void WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::filesystem::create_directories(p.parent_path());
    }
    std::random_device random;
    const std::string temp = path + ".tmp" + std::to_string(random());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::rename(temp, path);
}

inline void WriteText(const std::string& path, const std::string& text) {
    WriteAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline void WritePicture() {
    DgfImage img;
    img.width = kSlots * kSlotSize;
    img.height = kSlotSize;
    img.bitsPerPixel = 32;
    img.pixels.assign(std::size_t(img.width) * img.height * 4, 0xFF);
    WriteAtomically(kPicture, BuildDgf(img));
}

// A sheet of `cells` cells on slots first.. first + cells - 1, origin at the given point of the 8 x 8
// slot, and one animation per cell showing it.
inline SprSheet SlotSheet(int first, int cells, int originX = 4, int originY = 4) {
    SprSheet s;
    s.pictures = {kPicture};
    for (int i = 0; i < cells; ++i) {
        const int left = (first + i) * kSlotSize;
        s.cells.push_back({0, originX, originY, left, 0, left + kSlotSize, kSlotSize, 0, 0, 0, 0, 0});
        s.animations.push_back({{i, 0}});
    }
    return s;
}

inline void WriteSheet(const std::string& name, int first, int cells, int originX = 4, int originY = 4) {
    WriteAtomically(name, SprWriter::BuildSpr(SlotSheet(first, cells, originX, originY)));
}

// The game's fixed sheets, each on its own slots, written into the working folder under their own
// names: the icon sheet, the HUD and mail sheet, the dial sheet and the 19 area sheets (which share
// their slots: a test tells them apart by the place it chose).
inline constexpr int kIconFirst = 0;    // "ct999.spr", 11 cells
inline constexpr int kSystemFirst = 11; // "rtsys01.spr", 35 cells
inline constexpr int kDialFirst = 46;   // "rtsys03.spr", 4 cells
inline constexpr int kAreaFirst = 50;   // "rtsys10.spr" to "rtsys28.spr", 20 cells
inline constexpr int kAreaCells = 20;
// Except cell 32 of "rtsys01.spr", the mail window, which has the game's size and origin (its drawn area
// is what the pointer hits) and a picture of its own.
inline constexpr int kMailWindowCell = 32;
inline constexpr int kMailWindowWidth = 256;
inline constexpr int kMailWindowHeight = 96;
inline constexpr const char* kMailWindowPicture = "slots_mail.dgf";

inline void WriteSystemSheet() {
    DgfImage img;
    img.width = kMailWindowWidth;
    img.height = kMailWindowHeight;
    img.bitsPerPixel = 32;
    img.pixels.assign(std::size_t(img.width) * img.height * 4, 0xFF);
    WriteAtomically(kMailWindowPicture, BuildDgf(img));
    SprSheet s = SlotSheet(kSystemFirst, 35);
    s.pictures.push_back(kMailWindowPicture);
    s.cells[kMailWindowCell] = {
        1, kMailWindowWidth / 2, kMailWindowHeight / 2, 0, 0, kMailWindowWidth, kMailWindowHeight, 0, 0, 0, 0, 0};
    WriteAtomically("rtsys01.spr", SprWriter::BuildSpr(s));
}

inline void WriteGameSheets() {
    WritePicture();
    WriteSheet("ct999.spr", kIconFirst, 11);
    WriteSystemSheet();
    WriteSheet("rtsys03.spr", kDialFirst, 4);
    for (int n = 10; n <= 28; ++n) {
        WriteSheet("rtsys" + std::to_string(n) + ".spr", kAreaFirst, kAreaCells);
    }
}

struct SlotDraw {
    int slot = -1;        // -1: not a slot quad (text, untextured); its box is still given
    float cx = 0, cy = 0; // the draw point for a cell whose origin is the slot's centre
    float left = 0, top = 0;
    float width = 0, height = 0;
    bool mirrored = false;
    float alpha = 1;
};

inline SlotDraw Decode(const platform::gfx::DrawRecord& r) {
    SlotDraw d;
    if (r.vertices.empty()) {
        return d;
    }
    const bool isSlot = r.texture != nullptr && r.texture->Desc().width == std::uint32_t(kSlots * kSlotSize) &&
                        r.texture->Desc().height == std::uint32_t(kSlotSize);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minU = 2;
    float xAtMinU = 0;
    for (const auto& v : r.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        if (v.u < minU) {
            minU = v.u;
            xAtMinU = v.x;
        }
    }
    d.slot = isSlot ? int(minU * kSlots + 0.5f) : -1;
    d.left = minX + 0.5f;
    d.top = minY + 0.5f;
    d.cx = (minX + maxX) / 2 + 0.5f;
    d.cy = (minY + maxY) / 2 + 0.5f;
    d.width = maxX - minX;
    d.height = maxY - minY;
    d.mirrored = xAtMinU > (minX + maxX) / 2;
    d.alpha = float(r.vertices[0].color >> 24) / 255.0f;
    return d;
}

inline std::vector<SlotDraw> DecodeAll(const platform::gfx::NullDevice& device) {
    std::vector<SlotDraw> out;
    for (const auto& r : device.Draws()) {
        out.push_back(Decode(r));
    }
    return out;
}

} // namespace slotsheets
