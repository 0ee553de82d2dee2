#pragma once
// A Shift-JIS string with inline colour tags rendered in one font into one anti-aliased texture, one
// cell-height row per line. Restore renders the kept text again after a device re-creation. Main
// thread only.

#include "engine/graphics/TovTextuer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {
class Font;
}

class TovTextuerText : public TovTextuer {
public:
    // One entry of a measured line: a character (code = the byte, or lead byte x 256 + trail byte) with
    // its advance in pixels, or a colour tag {kColorTag, 0xRRGGBB}.
    struct Glyph {
        int code = 0;
        int advance = 0;
    };
    using Line = std::vector<Glyph>;

    static constexpr int kColorTag = -1;
    // Longest text rendered, in bytes; the rest is cut (logged) so that a stray string cannot ask for a
    // texture of any size.
    static constexpr std::size_t kMaxTextBytes = 4096;

    TovTextuerText();
    ~TovTextuerText() override;

    // Renders text (Shift-JIS; CR ignored, LF ends a line, "<RRGGBB>" sets the colour of what follows,
    // a NUL ends the text) in a fontWidth x fontHeight cell font of faceName, glyphs in color's RGB.
    // Nothing is done when the same text, colour and font are set again unless force. 0 ok (also an
    // empty text, which leaves no texture); 2 the font or the texture cannot be created.
    [[nodiscard]] int SetText(int fontWidth, int fontHeight, const std::string& faceName, std::string_view text,
                              std::uint32_t color, bool force);
    // Drops texture, text and layout.
    void Clear();

    // Renders the kept lines again into a new texture; 0 ok (also with nothing kept), 2 failed.
    [[nodiscard]] int Restore() override;
    void Release() override;

    // Layout steps, public so that their results can be checked without a texture.
    // Splits text into lines of glyph entries with the font's advances; returns the number of
    // printable characters (spaces included, colour tags not).
    static int MeasureText(const platform::text::Font& font, std::string_view text, std::vector<Line>& lines,
                           int& maxWidth);
    // Draws lines into pixels (maxWidth x lineHeight x lines.size() 32-bit ARGB words, zeroed first):
    // coverage level l gives alpha min(4 l, 255) over the running colour.
    static void RasterizeGlyphs(const platform::text::Font& font, const std::vector<Line>& lines, int maxWidth,
                                std::uint32_t color, std::vector<std::uint32_t>& pixels);

    bool HasText() const { return mHasText; }
    const std::string& GetText() const { return mText; }
    const std::string& GetFaceName() const { return mFaceName; }
    int GetFontWidth() const { return mFontWidth; }
    int GetFontHeight() const { return mFontHeight; }
    std::uint32_t GetColor() const { return mColor; }
    const std::vector<Line>& GetLines() const { return mLines; }
    int GetLineHeight() const { return mLineHeight; }
    int GetMaxWidth() const { return mMaxWidth; }
    int GetTextHeight() const { return mTextHeight; }
    int GetGlyphCount() const { return mGlyphCount; }
    const platform::text::Font* GetFont() const { return mFont.get(); }

private:
    // Rasterises the kept lines and writes them into a new texture; 0 or 2.
    [[nodiscard]] int Render();
    void ClearLayout();

    std::unique_ptr<platform::text::Font> mFont;
    int mFontRequestWidth = 0; // the width the font was asked for (0 or less: half the height)
    std::string mFaceName;
    std::string mText;
    int mFontWidth = 0;
    int mFontHeight = 0;
    std::uint32_t mColor = 0;
    bool mHasText = false;
    std::vector<Line> mLines;
    int mLineHeight = 0;
    int mMaxWidth = 0;
    int mTextHeight = 0;
    int mGlyphCount = 0;
};
