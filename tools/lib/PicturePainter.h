#pragma once
// Paints the sample pictures: flat fields, vertical gradients, frames and text labels in the Gothic font
// (through platform/text), on a BGRA canvas that becomes a DGF picture of 8, 24 or 32 bits. Canvases are
// independent; the font behind the labels is shared and guarded, so pictures may be painted on several
// threads at once.

#include "tools/lib/DgfWriter.h"

#include <cstdint>
#include <string>
#include <vector>

struct PaintColour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const PaintColour&) const = default;
};

// "#RRGGBB" or "#RRGGBBAA"; false when the text is not one of these.
bool ParsePaintColour(const std::string& text, PaintColour& out);

class PictureCanvas {
public:
    PictureCanvas(int width, int height, PaintColour fill = {0, 0, 0, 0});

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Every operation clips to the canvas.
    void FillRect(int x, int y, int w, int h, PaintColour colour);
    void VerticalGradient(int x, int y, int w, int h, PaintColour top, PaintColour bottom);
    void Frame(int x, int y, int w, int h, int thickness, PaintColour colour);
    // Text in Shift-JIS (ASCII passes as it is) with its top-left corner at (x, y), `size` pixels high.
    // `solid` draws every inked pixel fully (palette pictures stay within few colours). False when no
    // font is installed (the picture keeps no label; logged once).
    bool DrawText(int x, int y, const std::string& sjis, int size, PaintColour colour, bool solid = false);
    // The advance of the text at `size` pixels (half the size per single-byte character).
    static int TextWidth(const std::string& sjis, int size);
    // The text centred in the box.
    bool DrawTextCentred(int x, int y, int w, int h, const std::string& sjis, int size, PaintColour colour,
                         bool solid = false);

    // The picture at 8 (a palette of the colours used; false when there are more than 256), 24 or 32 bits.
    bool ToDgf(int bitsPerPixel, DgfImage& out, std::string& error) const;

    PaintColour At(int x, int y) const;

private:
    void Blend(int x, int y, PaintColour colour, int level); // level 0..64

    int mWidth = 0;
    int mHeight = 0;
    std::vector<PaintColour> mPixels;
};
