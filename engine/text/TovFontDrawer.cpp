/*
 * Turns a string into a TovTextuerText texture and a list of textured quads, one per printable
 * character, then draws those quads as a triangle list at a screen position. SetTextAndFont,
 * SetText and Printf all end in BuildText, which rebuilds the vertices from the texture's measured
 * lines. Draw then uses the vertex array, the texture and mPrimitiveCount. SetVisibleLength only
 * changes the drawn primitive count, so it holds until the next build. The shadow pass recolours
 * the shared vertex array in place and restores it before the main pass.
 */
#include "engine/text/TovFontDrawer.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovFormat.h"
#include "platform/gfx/GfxMath.h"

#include <algorithm>
#include <cstdarg>

namespace gfx = platform::gfx;

int TovFontDrawer::SetTextAndFont(std::string_view text, int fontWidth, int fontHeight, const std::string& faceName,
                                  std::uint32_t color) {
    mFontWidth = fontWidth;
    mFontHeight = fontHeight;
    mFaceName = faceName;
    mColor = color;
    return BuildText(text);
}

int TovFontDrawer::SetText(std::string_view text) {
    return BuildText(text);
}

int TovFontDrawer::Printf(const char* format, ...) {
    char buffer[kPrintfBufferSize];
    va_list args;
    va_start(args, format);
    TovFormatV(buffer, sizeof buffer, format, args);
    va_end(args);
    // A copy is passed because SetTextAndFont assigns its faceName argument to mFaceName, which
    // would otherwise be that same object.
    const std::string faceName = mFaceName;
    return SetTextAndFont(buffer, mFontWidth, mFontHeight, faceName, mColor);
}

int TovFontDrawer::BuildText(std::string_view text) {
    // Everything from the first NUL on is dropped. An empty result only marks the drawer empty:
    // the old vertices stay, but Draw skips them because mHasText is false.
    text = text.substr(0, text.find('\0'));
    if (text.empty()) {
        mHasText = false;
        return 0;
    }
    const int result = mText.SetText(mFontWidth, mFontHeight, mFaceName, text, mColor, false);
    if (result != 0 || !mText.HasText()) {
        // Nothing drawable: a failed texture draws nothing rather than the previous text.
        mGlyphVertices.clear();
        mFirstVertex = 0;
        mPrimitiveCount = 0;
        mHasText = false;
        return result;
    }

    // The texture's real size, at least 1 so the u and v divisions below cannot divide by zero.
    const float textureWidth = static_cast<float>(std::max<std::uint32_t>(mText.GetDesc().width, 1));
    const float textureHeight = static_cast<float>(std::max<std::uint32_t>(mText.GetDesc().height, 1));
    const int lineHeight = mText.GetLineHeight();
    // Keeps mColor's alpha and sets the RGB to white; the glyph colours come from the texture.
    const std::uint32_t diffuse = mColor | 0x00FFFFFFu;
    mGlyphVertices.clear();
    mGlyphVertices.reserve(static_cast<std::size_t>(mText.GetGlyphCount()) * 6);
    const auto& lines = mText.GetLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float top = -(static_cast<float>(lineHeight) * static_cast<float>(i) - 0.5f);
        const float bottom = -(static_cast<float>(lineHeight) * static_cast<float>(i + 1) - 0.5f);
        const float v0 = static_cast<float>(lineHeight) * static_cast<float>(i) / textureHeight;
        const float v1 = static_cast<float>(lineHeight) * static_cast<float>(i + 1) / textureHeight;
        float x = -0.5f;
        float u = 0.0f;
        // Quads follow the same left-to-right advances RasterizeGlyphs used, so u walks the
        // texture in step with x: advance 16 on a 64-wide texture moves u by 0.25.
        for (const TovTextuerText::Glyph& glyph : lines[i]) {
            // Colour tags take no space in the texture and get no quad, matching GetGlyphCount.
            if (glyph.code == TovTextuerText::kColorTag)
                continue;
            const float x1 = x + static_cast<float>(glyph.advance);
            const float u1 = u + static_cast<float>(glyph.advance) / textureWidth;
            const Vertex topLeft{x, top, 0.0f, diffuse, u, v0};
            const Vertex topRight{x1, top, 0.0f, diffuse, u1, v0};
            const Vertex bottomLeft{x, bottom, 0.0f, diffuse, u, v1};
            const Vertex bottomRight{x1, bottom, 0.0f, diffuse, u1, v1};
            // Two triangles per character, six vertices, which is why the primitive count is twice
            // the glyph count.
            mGlyphVertices.insert(mGlyphVertices.end(),
                                  {topLeft, topRight, bottomLeft, topRight, bottomLeft, bottomRight});
            x = x1;
            u = u1;
        }
    }
    mFirstVertex = 0;
    mPrimitiveCount = 2 * mText.GetGlyphCount();
    mHasText = true;
    return 0;
}

void TovFontDrawer::SetVisibleLength(int n) {
    // Characters from mFirstVertex on; n is clamped to 0..that count, so n = 3 draws 6 triangles
    // and a negative n draws none.
    const int glyphs = mText.GetGlyphCount() - mFirstVertex / 6;
    mPrimitiveCount = 2 * std::clamp(n, 0, std::max(glyphs, 0));
}

void TovFontDrawer::Clear() {
    mText.Clear();
    mHasText = false;
}

void TovFontDrawer::Draw(float x, float y, float z) {
    // With no text, nothing visible or no device, nothing is drawn.
    if (!mHasText || mPrimitiveCount <= 0)
        return;
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    gfx::Device* device = graphics.GetDevice();
    if (device == nullptr)
        return;
    device->SetVertexShader(kFvf);
    graphics.SetTexture(&mText, 0);
    device->SetTransform(gfx::TransformState::Texture0, gfx::Matrix::Identity());
    // The shadow is drawn first at the offset so the text covers it; the vertices then get back
    // the same diffuse BuildText gave them.
    if (mShadow) {
        for (Vertex& vertex : mGlyphVertices)
            vertex.diffuse = mShadowColor;
        DrawPass(x + static_cast<float>(mShadowX), y + static_cast<float>(mShadowY), z);
        const std::uint32_t diffuse = mColor | 0x00FFFFFFu;
        for (Vertex& vertex : mGlyphVertices)
            vertex.diffuse = diffuse;
    }
    DrawPass(x, y, z);
}

void TovFontDrawer::DrawPass(float x, float y, float z) {
    gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    // y is negated to match the negative row positions of the vertices, putting the text's
    // top-left at screen pixel (x, y).
    device->SetTransform(gfx::TransformState::World, gfx::MatrixTranslation(x, -y, z));
    (void)device->DrawPrimitiveUP(gfx::PrimitiveType::TriangleList, static_cast<std::uint32_t>(mPrimitiveCount),
                                  mGlyphVertices.data() + mFirstVertex, sizeof(Vertex));
}
