/*
 * Reads a tile map from a file or from memory into a header copy, a row-order vector of decoded
 * cells and a vector of exit points. LoadFromMemory checks the sizes and points before it replaces
 * any member, then calls OnLoad, so a derived class sees the new data there. Width, height, start
 * and sprite names are read straight out of the stored header. Because header and cells are
 * replaced together, the cell accessors agree with those header values.
 */
#include "engine/map/TovMapFile.h"

#include "engine/file/TovFileRead.h"
#include "engine/log/TovLog.h"
#include "engine/util/TovBytes.h"

#include <cstring>

namespace {

void WriteU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        // Little-endian: 0x01020304 is stored as 04 03 02 01, the order TovReadU32Le reads back.
        p[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}

} // namespace

TovMapFile::Cell TovMapFile::DecodeCell(const unsigned char* bytes) {
    Cell cell;
    cell.tile = static_cast<std::int32_t>(TovReadU32Le(bytes + 0));
    cell.object = static_cast<std::int32_t>(TovReadU32Le(bytes + 4));
    cell.exit = bytes[8];
    // Field offsets 0, 4, 8, 9, 12, 16, 20 and 24 cover all 32 bytes, so EncodeCell after
    // DecodeCell gives back the same bytes.
    std::memcpy(cell.unused9.data(), bytes + 9, cell.unused9.size());
    cell.flags = TovReadU32Le(bytes + 12);
    std::memcpy(cell.unused16.data(), bytes + 16, cell.unused16.size());
    cell.area = static_cast<std::int32_t>(TovReadU32Le(bytes + 20));
    std::memcpy(cell.unused24.data(), bytes + 24, cell.unused24.size());
    return cell;
}

void TovMapFile::EncodeCell(const Cell& cell, unsigned char* bytes) {
    WriteU32(bytes + 0, static_cast<std::uint32_t>(cell.tile));
    WriteU32(bytes + 4, static_cast<std::uint32_t>(cell.object));
    bytes[8] = cell.exit;
    std::memcpy(bytes + 9, cell.unused9.data(), cell.unused9.size());
    WriteU32(bytes + 12, cell.flags);
    std::memcpy(bytes + 16, cell.unused16.data(), cell.unused16.size());
    WriteU32(bytes + 20, static_cast<std::uint32_t>(cell.area));
    std::memcpy(bytes + 24, cell.unused24.data(), cell.unused24.size());
}

int TovMapFile::Load(const char* name) {
    TovFileRead file;
    // The reader owns the bytes and stays in scope while LoadFromMemory runs.
    if (name == nullptr || file.Load(name) != TovFileRead::kOk) {
        TovLog::Printf("map %s: cannot be read", name != nullptr ? name : "");
        return kLoadUnreadable;
    }
    return LoadFromMemory(file.GetData(), file.GetSize(), name);
}

int TovMapFile::LoadFromMemory(const unsigned char* data, std::size_t size, const char* name) {
    const char* shown = name != nullptr ? name : "";
    if (data == nullptr || size < kHeaderSize) {
        TovLog::Printf("map %s: file of %u bytes is shorter than its header", shown, static_cast<unsigned>(size));
        return kLoadCorrupt;
    }
    const std::uint32_t width = TovReadU32Le(data + kWidthOffset);
    const std::uint32_t height = TovReadU32Le(data + kHeightOffset);
    const std::uint32_t exitCount = TovReadU32Le(data + kExitCountOffset);
    if (width > kMaxSide || height > kMaxSide) {
        TovLog::Printf("map %s: size %u x %u refused", shown, width, height);
        return kLoadCorrupt;
    }
    const std::uint64_t cellCount = static_cast<std::uint64_t>(width) * height;
    // Computed in 64 bits, so with sides capped at 4096 and a 32-bit exit count the sum cannot
    // overflow. A 10 x 8 map with 3 exits needs 256 + 80 * 32 + 3 * 8 = 2840 bytes.
    const std::uint64_t needed =
        kHeaderSize + cellCount * kCellSize + static_cast<std::uint64_t>(exitCount) * kExitSize;
    if (needed > size) {
        TovLog::Printf("map %s: %u x %u cells and %u exits need %u bytes, the file has %u", shown, width, height,
                       exitCount, static_cast<unsigned>(needed > 0xffffffffu ? 0xffffffffu : needed),
                       static_cast<unsigned>(size));
        return kLoadCorrupt;
    }

    // Parsed aside first: a refused file leaves the map loaded before untouched.
    std::array<std::uint8_t, kHeaderSize> header{};
    std::memcpy(header.data(), data, kHeaderSize);
    // Whatever the file holds there, the stored header keeps zero in the word at kUnusedOffset.
    WriteU32(header.data() + kUnusedOffset, 0);
    std::vector<Cell> cells(static_cast<std::size_t>(cellCount));
    const unsigned char* at = data + kHeaderSize;
    for (Cell& cell : cells) {
        cell = DecodeCell(at);
        at += kCellSize;
    }
    // Walkers start and leave on the grid; a point off it would strand them and overflow the screen
    // conversion.
    const auto onGrid = [width, height](std::int32_t x, std::int32_t y) {
        // The sign is tested before the unsigned cast. With a width or height of 0 no point is on
        // the grid, so an empty grid is always refused through its start cell.
        return x >= 0 && y >= 0 && static_cast<std::uint32_t>(x) < width && static_cast<std::uint32_t>(y) < height;
    };
    const auto startX = static_cast<std::int32_t>(TovReadU32Le(data + kStartXOffset));
    const auto startY = static_cast<std::int32_t>(TovReadU32Le(data + kStartYOffset));
    if (!onGrid(startX, startY)) {
        TovLog::Printf("map %s: start cell (%d, %d) lies outside its %u x %u grid", shown, startX, startY, width,
                       height);
        return kLoadCorrupt;
    }
    std::vector<ExitPoint> exits(exitCount);
    // at now points just past the last cell, where the exit records begin.
    for (ExitPoint& exit : exits) {
        exit.x = static_cast<std::int32_t>(TovReadU32Le(at));
        exit.y = static_cast<std::int32_t>(TovReadU32Le(at + 4));
        at += kExitSize;
        if (!onGrid(exit.x, exit.y)) {
            TovLog::Printf("map %s: exit point (%d, %d) lies outside its %u x %u grid", shown, exit.x, exit.y, width,
                           height);
            return kLoadCorrupt;
        }
    }

    mHeader = header;
    mCells = std::move(cells);
    mExits = std::move(exits);
    // The members are already replaced when OnLoad runs, so a nonzero result from it still leaves
    // the new map in place.
    return OnLoad();
}

void TovMapFile::Clear() {
    // A zeroed header reads as width and height 0, so GetCell returns null everywhere afterwards.
    mHeader.fill(0);
    mCells.clear();
    mExits.clear();
}

TovMapFile::Cell* TovMapFile::GetCell(int x, int y) {
    // Casting away const is valid here because this object itself is not const.
    return const_cast<Cell*>(static_cast<const TovMapFile*>(this)->GetCell(x, y));
}

const TovMapFile::Cell* TovMapFile::GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) {
        return nullptr;
    }
    // Row-major index: in a map 10 cells wide, (3, 2) is cell 23.
    return GetCellAt(x + y * GetWidth());
}

std::uint32_t TovMapFile::HeaderWord(std::size_t offset) const {
    return TovReadU32Le(mHeader.data() + offset);
}

std::string TovMapFile::HeaderName(std::size_t offset) const {
    // A name that fills all 16 bytes has no terminator; it ends at the field's end.
    const char* begin = reinterpret_cast<const char*>(mHeader.data() + offset);
    return std::string(begin, strnlen(begin, kNameLength));
}
