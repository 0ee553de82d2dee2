/*
 * Lays out a Shift-JIS string with inline colour tags into lines of glyph entries, rasterises them
 * with a platform font into a 32-bit pixel buffer, and uploads that into this texture. SetText
 * caches the font and skips work when font, text and colour are unchanged. Otherwise it clears,
 * measures with MeasureText, checks the size against the device limits and calls Render. Render
 * runs RasterizeGlyphs and creates and fills the texture, and Restore reruns it from the kept
 * layout. The measured lines, line height and widths stay readable, so the font drawer can build
 * its quads from them.
 */
#include "engine/text/TovTextuerText.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "platform/text/Font.h"
#include "platform/text/ShiftJis.h"

#include <algorithm>

namespace {

// The largest texture side asked for when the device reports none.
constexpr int kFallbackMaxTextureSide = 4096;

// Value of one hex digit of a colour tag; any other character counts as 0, so <12G4FF> gives
// 0x1204FF.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0; // kept: any other character in a tag counts as 0
}

// The single-byte space and the Shift-JIS full-width space: they advance but are not rasterised.
bool IsBlank(int code) {
    return code == 0x20 || code == 0x8140;
}

} // namespace

TovTextuerText::TovTextuerText() = default;

TovTextuerText::~TovTextuerText() {
    Release();
}

int TovTextuerText::SetText(int fontWidth, int fontHeight, const std::string& faceName, std::string_view text,
                            std::uint32_t color, bool force) {
    // Text ends at the first NUL; an over-long text is cut to kMaxTextBytes.
    text = text.substr(0, text.find('\0'));
    if (text.size() > kMaxTextBytes) {
        TovLog::Printf("TovTextuerText::SetText() a text of %zu bytes is cut to %zu", text.size(), kMaxTextBytes);
        text = text.substr(0, kMaxTextBytes);
    }

    // The width is compared with the width asked for, not the font's own, since the font may
    // choose a width when asked for 0 or less. The height and face are compared with what the font
    // reports.
    const bool fontChanged =
        !mFont || mFontRequestWidth != fontWidth || mFont->CellHeight() != fontHeight || mFont->FaceName() != faceName;
    if (fontChanged) {
        mFont.reset();
        mFont = platform::text::Font::Create(fontWidth, fontHeight, faceName);
        mFontRequestWidth = fontWidth;
        // mFont stays null after a failure, so the next call tries to create it again.
        if (!mFont) {
            TovLog::Printf("TovTextuerText::SetText() the font %dx%d cannot be created", fontWidth, fontHeight);
            Clear();
            return 2;
        }
    }
    // A new font alone renders again too: the texture would otherwise keep the old glyphs.
    if (mHasText && !force && !fontChanged && text == mText && color == mColor)
        return 0;

    // Clear drops the old texture and layout before the new layout is measured.
    Clear();
    mGlyphCount = MeasureText(*mFont, text, mLines, mMaxWidth);
    mLineHeight = mFont->Metrics().height;
    mTextHeight = mLineHeight * static_cast<int>(mLines.size());
    mFontWidth = fontWidth;
    mFontHeight = fontHeight;
    mFaceName = faceName;
    mText = std::string(text);
    mColor = color;
    // Only empty lines, as with text "\n" (two lines of width 0): the layout is kept but mHasText
    // stays false.
    if (mMaxWidth == 0)
        return 0; // nothing to show: no texture

    // Device limits are capped at 65536 per side, with 4096 when the device reports none.
    int maxWidth = kFallbackMaxTextureSide;
    int maxHeight = kFallbackMaxTextureSide;
    const platform::gfx::Caps& caps = TovGraphicsDevice::Get().Caps();
    if (caps.maxTextureWidth > 0 && caps.maxTextureHeight > 0) {
        maxWidth = static_cast<int>(std::min<std::uint32_t>(caps.maxTextureWidth, 65536));
        maxHeight = static_cast<int>(std::min<std::uint32_t>(caps.maxTextureHeight, 65536));
    }
    // The texture was already released by Clear, so only the layout is dropped.
    if (mMaxWidth > maxWidth || mTextHeight > maxHeight) {
        TovLog::Printf("TovTextuerText::SetText() text of %dx%d pixels is larger than a texture", mMaxWidth,
                       mTextHeight);
        ClearLayout();
        return 2;
    }
    const int result = WithRelief([this] { return Render(); });
    if (result != 0) {
        ClearLayout();
        return result;
    }
    mHasText = true;
    return 0;
}

void TovTextuerText::Clear() {
    Release();
    ClearLayout();
}

void TovTextuerText::ClearLayout() {
    mHasText = false;
    mText.clear();
    mFaceName.clear();
    mLines.clear();
    mLineHeight = 0;
    mMaxWidth = 0;
    mTextHeight = 0;
    mGlyphCount = 0;
}

int TovTextuerText::Restore() {
    // Nothing kept means nothing to restore, which counts as success.
    if (!mHasText)
        return 0;
    return Render();
}

void TovTextuerText::Release() {
    SetTexture(nullptr);
}

int TovTextuerText::Render() {
    if (!mFont || mMaxWidth <= 0 || mTextHeight <= 0)
        return 2;
    std::vector<std::uint32_t> pixels;
    RasterizeGlyphs(*mFont, mLines, mMaxWidth, mColor, pixels);
    // The pixels are built as A8R8G8B8 words and written into a texture created as A4R4G4B4; a
    // failed write releases the new texture again.
    if (CreateTextuer(mMaxWidth, mTextHeight, Format::A4R4G4B4, false) != 0)
        return 2;
    if (WritePixels(reinterpret_cast<const unsigned char*>(pixels.data()), nullptr, mMaxWidth, mTextHeight,
                    Format::A8R8G8B8) != 0) {
        Release();
        return 2;
    }
    mTexture->PreLoad();
    return 0;
}

int TovTextuerText::MeasureText(const platform::text::Font& font, std::string_view text, std::vector<Line>& lines,
                                int& maxWidth) {
    // Starts with one empty line, so an empty text still yields one line of width 0.
    lines.assign(1, Line{});
    maxWidth = 0;
    int width = 0;
    int glyphs = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\r') {
            ++i;
            continue;
        }
        // LF closes the current line, folding its width into maxWidth.
        if (byte == '\n') {
            maxWidth = std::max(maxWidth, width);
            width = 0;
            lines.emplace_back();
            ++i;
            continue;
        }
        // "<RRGGBB>": the tag test looks seven bytes ahead, never past the end.
        if (byte == '<' && text.size() - i > 7 && text[i + 7] == '>') {
            int rgb = 0;
            for (std::size_t k = 1; k <= 6; ++k)
                rgb = rgb * 16 + HexDigit(text[i + k]);
            lines.back().push_back(Glyph{kColorTag, rgb});
            i += 8;
            continue;
        }
        int code = byte;
        // Lead byte 0x82 followed by 0xA0 gives code 0x82A0 and consumes two bytes.
        if (platform::text::IsSjisLeadByte(byte)) {
            if (i + 1 >= text.size())
                break; // a lead byte without its trail byte ends the text
            code = byte * 256 + static_cast<unsigned char>(text[i + 1]);
            i += 2;
        } else {
            ++i;
        }
        const int advance = font.Advance(static_cast<unsigned>(code));
        lines.back().push_back(Glyph{code, advance});
        width += advance;
        ++glyphs;
    }
    // The last line has no LF after it, so its width is folded in here.
    maxWidth = std::max(maxWidth, width);
    return glyphs;
}

void TovTextuerText::RasterizeGlyphs(const platform::text::Font& font, const std::vector<Line>& lines, int maxWidth,
                                     std::uint32_t color, std::vector<std::uint32_t>& pixels) {
    const int lineHeight = font.Metrics().height;
    const int ascent = font.Metrics().ascent;
    const int height = lineHeight * static_cast<int>(lines.size());
    // Zero is fully transparent, so texels that no glyph covers stay empty.
    pixels.assign(static_cast<std::size_t>(std::max(maxWidth, 0)) * static_cast<std::size_t>(height), 0u);
    if (maxWidth <= 0)
        return;
    // The running colour starts as color's RGB and carries across lines; each tag replaces it for
    // everything after it.
    std::uint32_t running = color & 0x00FFFFFFu;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const int rowTop = lineHeight * static_cast<int>(lineIndex);
        int x = 0;
        for (const Glyph& entry : lines[lineIndex]) {
            if (entry.code == kColorTag) {
                running = static_cast<std::uint32_t>(entry.advance) & 0x00FFFFFFu;
                continue;
            }
            const auto kept = IsBlank(entry.code) ? nullptr : font.Glyph(static_cast<unsigned>(entry.code));
            if (kept) {
                const platform::text::GlyphBitmap& glyph = *kept;
                // Rows are placed from the font's ascent: ascent 28 and originY 20 put the glyph's
                // first row 7 below the line top; a negative result is clamped to the line top.
                const int top = rowTop + std::max(ascent - glyph.originY - 1, 0);
                const int left = x + glyph.originX;
                // The part of the glyph inside the picture, found once per glyph rather than per texel.
                const int firstX = std::max(0, -left), endX = std::min(glyph.width, maxWidth - left);
                const int firstY = std::max(0, -top), endY = std::min(glyph.height, height - top);
                // The clipped ranges keep left + gx within 0..maxWidth-1 and top + gy within
                // 0..height-1.
                for (int gy = firstY; gy < endY; ++gy) {
                    const std::uint8_t* levels = glyph.levels.data() + static_cast<std::size_t>(gy) * glyph.width;
                    std::uint32_t* row = pixels.data() + static_cast<std::size_t>(top + gy) * maxWidth;
                    for (int gx = firstX; gx < endX; ++gx) {
                        // Level 16 gives alpha 64, and level 64 or more saturates at 255. Texels
                        // are overwritten, not blended, so where glyphs overlap the later one
                        // wins.
                        const std::uint32_t alpha = std::min<std::uint32_t>(levels[gx] * 4u, 255u);
                        row[left + gx] = alpha << 24 | running;
                    }
                }
            }
            // Blanks and characters the font has no glyph for still advance x, keeping texture
            // columns in step with the measured widths.
            x += entry.advance;
        }
    }
}
