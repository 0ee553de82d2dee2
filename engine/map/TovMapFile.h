#pragma once
// A tile map file: the 256-byte header, a grid of 32-byte cells and the exit points. A file whose
// sizes do not fit its data, or whose start cell or an exit point lies off its grid, is refused with a log line and the map loaded before stays as it was.
// Not thread-safe; a map is read by whichever thread owns the world at the time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TovMapFile {
public:
    static constexpr std::size_t kHeaderSize = 256;
    static constexpr std::size_t kCellSize = 32;
    static constexpr std::size_t kExitSize = 8;
    // Larger grids than any map of the game; bounds the allocation a corrupt header could ask for.
    static constexpr std::uint32_t kMaxSide = 4096;

    // Results of Load; other values come from OnLoad.
    static constexpr int kLoadOk = 0;
    static constexpr int kLoadUnreadable = 1;
    static constexpr int kLoadCorrupt = 2;

    // Header offsets.
    static constexpr std::size_t kTileSpriteOffset = 4;
    static constexpr std::size_t kObjectSpriteOffset = 20;
    static constexpr std::size_t kWidthOffset = 36;
    static constexpr std::size_t kHeightOffset = 40;
    static constexpr std::size_t kStartXOffset = 44;
    static constexpr std::size_t kStartYOffset = 48;
    static constexpr std::size_t kUnusedOffset = 52;
    static constexpr std::size_t kExitCountOffset = 56;
    static constexpr std::size_t kNameLength = 16;

    // One cell as stored; bytes the game never reads are kept so that a map can be written back whole.
    struct Cell {
        std::int32_t tile = 0;    // floor tile: cell index in the tile sprite sheet
        std::int32_t object = -1; // cell index in the object sprite sheet, -1 for none
        std::uint8_t exit = 0;    // the hero standing here leaves the place
        std::array<std::uint8_t, 3> unused9{};
        std::uint32_t flags = 0; // bit 0: blocked
        std::array<std::uint8_t, 4> unused16{};
        std::int32_t area = 0; // area code (area picture of the HUD and backgrounds)
        std::array<std::uint8_t, 8> unused24{};

        bool IsBlocked() const { return (flags & 1u) != 0; }
        bool operator==(const Cell&) const = default;
    };

    struct ExitPoint {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const ExitPoint&) const = default;
    };

    TovMapFile() = default;
    virtual ~TovMapFile() = default;
    TovMapFile(const TovMapFile&) = default;
    TovMapFile& operator=(const TovMapFile&) = default;

    // Reads the file through the engine file reader. kLoadUnreadable when it cannot be read,
    // kLoadCorrupt when its sizes do not fit or a point lies off the grid, else the result of OnLoad.
    [[nodiscard]] int Load(const char* name);
    // The same from bytes already in memory; `name` only names the file in the log.
    [[nodiscard]] int LoadFromMemory(const unsigned char* data, std::size_t size, const char* name);

    // Header zeroed, cells and exits emptied.
    void Clear();

    // Null outside the grid.
    Cell* GetCell(int x, int y);
    const Cell* GetCell(int x, int y) const;
    // Cell n in row order; null outside the grid.
    Cell* GetCellAt(int n) { return const_cast<Cell*>(static_cast<const TovMapFile*>(this)->GetCellAt(n)); }
    const Cell* GetCellAt(int n) const {
        // The stored count bounds the index, not only n >= 0: a stray index never reads past the grid.
        if (n < 0 || static_cast<std::size_t>(n) >= mCells.size()) {
            return nullptr;
        }
        return &mCells[static_cast<std::size_t>(n)];
    }

    std::string GetTileSpriteName() const { return HeaderName(kTileSpriteOffset); }
    std::string GetObjectSpriteName() const { return HeaderName(kObjectSpriteOffset); }
    int GetWidth() const { return static_cast<int>(HeaderWord(kWidthOffset)); }
    int GetHeight() const { return static_cast<int>(HeaderWord(kHeightOffset)); }
    int GetStartX() const { return static_cast<int>(HeaderWord(kStartXOffset)); }
    int GetStartY() const { return static_cast<int>(HeaderWord(kStartYOffset)); }

    const std::array<std::uint8_t, kHeaderSize>& GetHeader() const { return mHeader; }
    const std::vector<Cell>& GetCells() const { return mCells; }
    const std::vector<ExitPoint>& GetExits() const { return mExits; }

    // Decodes and encodes one stored cell (little-endian).
    static Cell DecodeCell(const unsigned char* bytes);
    static void EncodeCell(const Cell& cell, unsigned char* bytes);

protected:
    // Called after a successful read; 0 for success.
    virtual int OnLoad() { return 0; }

private:
    std::uint32_t HeaderWord(std::size_t offset) const;
    std::string HeaderName(std::size_t offset) const;

    std::array<std::uint8_t, kHeaderSize> mHeader{};
    std::vector<Cell> mCells;
    std::vector<ExitPoint> mExits;
};
