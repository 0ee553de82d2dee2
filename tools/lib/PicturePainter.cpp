/*
 * Paints RGBA pixels on a canvas and turns them into DGF pictures. Fills, gradients and frames
 * write straight into the pixel vector after clipping. Text is split into Shift-JIS or single-byte
 * codes, and each glyph comes from a process-wide store that creates one font per size and renders
 * each glyph once, then is blended onto the canvas by its coverage level. ToDgf converts the
 * finished pixels to BGR, BGRA or a palette of colours in order of first use.
 */
#include "tools/lib/PicturePainter.h"

#include "platform/text/Font.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The font library is not made for several threads: glyphs are rendered once under one lock and kept.
class GlyphStore {
public:
    // A function-local static, so the store is built once even when first reached from several
    // threads.
    static GlyphStore& Get() {
        static GlyphStore store;
        return store;
    }

    // Null when no font is installed.
    const platform::text::GlyphBitmap* Glyph(int size, unsigned code, int& ascent) {
        // One lock covers font lookup, rendering and the insert; the returned pointer stays valid
        // after unlocking because map nodes do not move when others are added.
        std::lock_guard lock(mMutex);
        platform::text::Font* font = FontOf(size);
        if (font == nullptr)
            return nullptr;
        ascent = font->Metrics().ascent;
        auto key = std::make_pair(size, code);
        auto found = mGlyphs.find(key);
        if (found == mGlyphs.end()) {
            platform::text::GlyphBitmap glyph;
            // A glyph that fails to render is cached empty, so it is not retried and draws
            // nothing.
            if (!font->RenderGlyph(code, glyph))
                glyph = {};
            found = mGlyphs.emplace(key, std::move(glyph)).first;
        }
        return &found->second;
    }

private:
    platform::text::Font* FontOf(int size) {
        auto found = mFonts.find(size);
        if (found != mFonts.end())
            return found->second.get();
        auto font = platform::text::Font::Create(0, size, "MS Gothic");
        // A null font is cached too, so creation is tried once per size and the warning is printed
        // at most once.
        if (font == nullptr && !mWarned) {
            std::fprintf(stderr, "sampledata: no Gothic font installed; pictures are painted without labels\n");
            mWarned = true;
        }
        return mFonts.emplace(size, std::move(font)).first->second.get();
    }

    std::mutex mMutex;
    std::map<int, std::unique_ptr<platform::text::Font>> mFonts;
    std::map<std::pair<int, unsigned>, platform::text::GlyphBitmap> mGlyphs;
    bool mWarned = false;
};

bool IsLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

template <class Visit> void ForEachCode(const std::string& text, Visit visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A lead byte with a following byte forms one code, lead * 256 + trail (0x82, 0xA0 give
        // 0x82A0); a lead in the last position passes as a single byte.
        if (IsLead(c) && i + 1 < text.size()) {
            visit(c * 256u + static_cast<unsigned char>(text[i + 1]), true);
            ++i;
        } else {
            visit(c, false);
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool ParsePaintColour(const std::string& text, PaintColour& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // Each pair of hex digits fills the next part: "#FF800040" gives r 255, g 128, b 0, a 64, and
    // the six-digit form keeps alpha 255.
    for (std::size_t i = 1, p = 0; i < text.size(); i += 2, ++p) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        parts[p] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// Negative sizes become 0, giving an empty canvas.
PictureCanvas::PictureCanvas(int width, int height, PaintColour fill)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), fill) {}

PaintColour PictureCanvas::At(int x, int y) const {
    // Outside the canvas reads as transparent black.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return {0, 0, 0, 0};
    return mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)];
}

void PictureCanvas::FillRect(int x, int y, int w, int h, PaintColour colour) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Clipping: x = -5 and w = 10 on a width of 8 cover columns 0 to 4; a box wholly off the
    // canvas fills nothing.
    const int x1 = std::min(x + w, mWidth), y1 = std::min(y + h, mHeight);
    for (int yy = y0; yy < y1; ++yy)
        std::fill_n(mPixels.begin() + static_cast<std::ptrdiff_t>(yy) * mWidth + x0, std::max(x1 - x0, 0), colour);
}

void PictureCanvas::VerticalGradient(int x, int y, int w, int h, PaintColour top, PaintColour bottom) {
    const auto mix = [](std::uint8_t a, std::uint8_t b, int i, int n) {
        return static_cast<std::uint8_t>(a + (static_cast<int>(b) - a) * i / n);
    };
    // Dividing by h - 1 makes the last row equal `bottom` exactly: r from 0 to 100 over 5 rows
    // gives 0, 25, 50, 75, 100. A single row gets `top`.
    const int span = std::max(h - 1, 1);
    for (int i = 0; i < h; ++i) {
        const PaintColour c{mix(top.r, bottom.r, i, span), mix(top.g, bottom.g, i, span), mix(top.b, bottom.b, i, span),
                            mix(top.a, bottom.a, i, span)};
        FillRect(x, y + i, w, 1, c);
    }
}

void PictureCanvas::Frame(int x, int y, int w, int h, int thickness, PaintColour colour) {
    // Four strips inside the box; the corners are painted twice in the same colour.
    FillRect(x, y, w, thickness, colour);
    FillRect(x, y + h - thickness, w, thickness, colour);
    FillRect(x, y, thickness, h, colour);
    FillRect(x + w - thickness, y, thickness, h, colour);
}

void PictureCanvas::Blend(int x, int y, PaintColour colour, int level) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || level <= 0)
        return;
    PaintColour& p =
        mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)];
    // The level scales the colour's alpha, so alpha 255 at level 32 gives 127. Each channel then
    // mixes by that weight with rounding, and the pixel keeps the larger of its own alpha and the
    // weight.
    const int a = colour.a * std::min(level, 64) / 64;
    const auto mix = [a](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>((under * (255 - a) + over * a + 127) / 255);
    };
    p = {mix(p.r, colour.r), mix(p.g, colour.g), mix(p.b, colour.b), static_cast<std::uint8_t>(std::max<int>(p.a, a))};
}

int PictureCanvas::TextWidth(const std::string& sjis, int size) {
    int width = 0;
    ForEachCode(sjis, [&](unsigned, bool wide) { width += wide ? size : (size + 1) / 2; });
    return width;
}

bool PictureCanvas::DrawText(int x, int y, const std::string& sjis, int size, PaintColour colour, bool solid) {
    bool drawn = true;
    int pen = x;
    ForEachCode(sjis, [&](unsigned code, bool wide) {
        int ascent = 0;
        const platform::text::GlyphBitmap* glyph = GlyphStore::Get().Glyph(size, code, ascent);
        // Without a font each code is skipped and the call returns false.
        if (glyph == nullptr) {
            drawn = false;
            return;
        }
        const int left = pen + glyph->originX;
        // The glyph origin sits on the baseline, `ascent` below y, so y is the top of the text
        // line.
        const int top = y + ascent - glyph->originY;
        for (int gy = 0; gy < glyph->height; ++gy) {
            for (int gx = 0; gx < glyph->width; ++gx) {
                int level = glyph->levels[static_cast<std::size_t>(gy * glyph->width + gx)];
                // Levels of 28 or more become full ink and the rest none, so with an opaque colour
                // the edges add no mixed colours.
                if (solid)
                    level = level >= 28 ? 64 : 0;
                Blend(left + gx, top + gy, colour, level);
            }
        }
        // The same advance as TextWidth, so centring matches what is drawn: at size 15 a
        // single-byte character takes 8 pixels and a double-byte one 15.
        pen += wide ? size : (size + 1) / 2;
    });
    return drawn;
}

bool PictureCanvas::DrawTextCentred(int x, int y, int w, int h, const std::string& sjis, int size, PaintColour colour,
                                    bool solid) {
    // A 40-pixel-wide label in a 100-pixel box starts 30 pixels in; vertically the text is taken
    // to be `size` pixels high.
    return DrawText(x + (w - TextWidth(sjis, size)) / 2, y + (h - size) / 2, sjis, size, colour, solid);
}

bool PictureCanvas::ToDgf(int bitsPerPixel, DgfImage& out, std::string& error) const {
    out = {};
    out.width = static_cast<std::uint32_t>(mWidth);
    out.height = static_cast<std::uint32_t>(mHeight);
    out.bitsPerPixel = static_cast<std::uint32_t>(bitsPerPixel);
    const std::size_t count = mPixels.size();
    // DGF pixels are stored blue, green, red, then alpha at 32 bits.
    if (bitsPerPixel == 32 || bitsPerPixel == 24) {
        const std::size_t step = static_cast<std::size_t>(bitsPerPixel / 8);
        out.pixels.resize(count * step);
        for (std::size_t i = 0; i < count; ++i) {
            const PaintColour& p = mPixels[i];
            unsigned char* d = out.pixels.data() + i * step;
            d[0] = p.b;
            d[1] = p.g;
            d[2] = p.r;
            if (step == 4)
                d[3] = p.a;
        }
        return true;
    }
    if (bitsPerPixel != 8) {
        error = "depth " + std::to_string(bitsPerPixel) + " is not 8, 24 or 32";
        return false;
    }
    // Palette entries in order of first use, so that the same picture always gives the same bytes.
    std::map<std::uint32_t, std::uint8_t> index;
    // Each palette entry is 4 bytes in B, G, R, A order; unused entries stay zero.
    out.palette.assign(256 * 4, 0);
    out.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PaintColour& p = mPixels[i];
        // The key packs r, g, b and a into one word, so colours that differ only in alpha get
        // separate entries.
        const std::uint32_t key = (std::uint32_t(p.r) << 24) | (std::uint32_t(p.g) << 16) | (p.b << 8) | p.a;
        auto found = index.find(key);
        if (found == index.end()) {
            if (index.size() == 256) {
                error = "more than 256 colours for an 8-bit picture";
                return false;
            }
            const auto n = static_cast<std::uint8_t>(index.size());
            found = index.emplace(key, n).first;
            out.palette[n * 4u + 0] = p.b;
            out.palette[n * 4u + 1] = p.g;
            out.palette[n * 4u + 2] = p.r;
            out.palette[n * 4u + 3] = p.a;
        }
        out.pixels[i] = found->second;
    }
    return true;
}
