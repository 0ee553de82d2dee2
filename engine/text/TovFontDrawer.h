#pragma once
// One string in one font as a texture plus one quad per character: draws it at a screen position,
// optionally with a drop shadow, and can show only its first characters. Main thread only.

#include "engine/text/TovTextuerText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TovFontDrawer {
public:
    // A vertex of the flexible format 0x142: position, diffuse colour, one texture coordinate pair.
    struct Vertex {
        float x, y, z;
        std::uint32_t diffuse;
        float u, v;
    };
    static_assert(sizeof(Vertex) == 24);

    static constexpr std::uint32_t kFvf = 0x142;
    // Printf formats into this many bytes; a longer text is cut.
    static constexpr std::size_t kPrintfBufferSize = 512;
    // "ＭＳ ゴシック"
    static constexpr const char* kDefaultFaceName = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";

    TovFontDrawer() = default;
    TovFontDrawer(const TovFontDrawer&) = delete;
    TovFontDrawer& operator=(const TovFontDrawer&) = delete;

    // Stores font and colour, then builds text. 0 ok; 2 the texture cannot be created.
    [[nodiscard]] int SetTextAndFont(std::string_view text, int fontWidth, int fontHeight, const std::string& faceName,
                                     std::uint32_t color);
    // Builds text with the current font and colour.
    [[nodiscard]] int SetText(std::string_view text);
    // The engine's printf-style formatting (no floating point) into kPrintfBufferSize bytes, then
    // SetTextAndFont with the current settings.
    [[nodiscard]] int Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Draws the text with its top-left at screen pixel (x, y); nothing when there is no text.
    void Draw(float x, float y, float z);
    // Only the first n characters are drawn from now on (until the text is built again).
    void SetVisibleLength(int n);
    void Clear();

    void SetShadow(bool shadow) { mShadow = shadow; }
    void SetShadowOffset(int x, int y) {
        mShadowX = x;
        mShadowY = y;
    }
    void SetShadowColor(std::uint32_t color) { mShadowColor = color; }
    void SetColor(std::uint32_t color) { mColor = color; }

    bool HasText() const { return mHasText; }
    int GetPrimitiveCount() const { return mPrimitiveCount; }
    int GetFontWidth() const { return mFontWidth; }
    int GetFontHeight() const { return mFontHeight; }
    std::uint32_t GetColor() const { return mColor; }
    const std::string& GetFaceName() const { return mFaceName; }
    const std::vector<Vertex>& GetVertices() const { return mGlyphVertices; }
    const TovTextuerText& GetTextuer() const { return mText; }

private:
    [[nodiscard]] int BuildText(std::string_view text);
    void DrawPass(float x, float y, float z);

    TovTextuerText mText;
    std::vector<Vertex> mGlyphVertices;
    int mFirstVertex = 0;
    int mPrimitiveCount = 0;
    bool mHasText = false;
    int mFontWidth = 16;
    int mFontHeight = 32;
    std::uint32_t mColor = 0xFFFFFFFFu;
    std::uint32_t mShadowColor = 0xFF000000u;
    std::string mFaceName = kDefaultFaceName;
    bool mShadow = false;
    int mShadowX = 2;
    int mShadowY = 2;
};
