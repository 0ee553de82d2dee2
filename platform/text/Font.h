#pragma once
// A fixed-pitch Japanese Gothic font at one cell size: text metrics, per-character advances and glyph
// coverage in 65 levels (0-64), addressed by Shift-JIS character codes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::text {

// The metrics text layout relies on, in pixels. height is the line height (the cell height); ascent is
// the distance from the top of the cell down to the baseline; descent = height - ascent.
struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0; // the cell width: a single-byte character's advance
    int maxCharWidth = 0;     // a double-byte character's advance
};

// One glyph's coverage, rows top to bottom, width bytes a row (no padding), each 0 (none) to 64 (full).
// originX is the bitmap's left edge right of the pen position; originY is its top row above the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    std::vector<std::uint8_t> levels;
};

class Font {
public:
    static constexpr int kMaxCellSize = 256;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font whose cells are cellWidth x cellHeight pixels (a cell width of 0 or less takes half the
    // height). Every face name maps to the one Gothic font file. Null (logged) for a cell height outside
    // 1 to kMaxCellSize or when the font file cannot be opened.
    [[nodiscard]] static std::unique_ptr<Font> Create(int cellWidth, int cellHeight, const std::string& faceName);

    const TextMetrics& Metrics() const { return mMetrics; }
    int CellWidth() const { return mCellWidth; }
    int CellHeight() const { return mCellHeight; }
    const std::string& FaceName() const { return mFaceName; }

    // Advance of a character: code is a single byte, or lead byte x 256 + trail byte. Single-byte
    // characters advance the cell width, double-byte ones twice that.
    int Advance(unsigned code) const;
    // Renders the glyph of code. An empty bitmap (true) for a character with no ink or none in the font;
    // false when the font could not render it (logged).
    [[nodiscard]] bool RenderGlyph(unsigned code, GlyphBitmap& out) const;
    // The glyph of code as RenderGlyph gives it, kept in the shared glyph cache (GlyphCache.h) for
    // every font of the same file, face name and cell size; null when the font could not render it.
    std::shared_ptr<const GlyphBitmap> Glyph(unsigned code) const;

    struct Impl; // the FreeType face, defined where FreeType is seen

private:
    explicit Font(std::shared_ptr<Impl> impl);

    std::shared_ptr<Impl> mImpl; // shared with the other fonts of the same file and cell size
    TextMetrics mMetrics;
    int mCellWidth = 0;
    int mCellHeight = 0;
    std::string mFaceName;
};

// The font file every face name maps to: the override when set, else the first of the installed IPA
// Gothic paths that exists; empty when none does.
std::string GothicFontPath();
// Makes path the font file (an empty path goes back to the installed ones). Fonts already created keep
// theirs.
void SetGothicFontPath(const std::string& path);

// The Unicode code point of a Shift-JIS character code (single byte, or lead x 256 + trail); 0 when
// the code is not a character.
char32_t SjisCodeToUnicode(unsigned code);

} // namespace platform::text
