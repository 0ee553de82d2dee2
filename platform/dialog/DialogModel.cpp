/*
 * Draws a dialog's controls into a 32-bit pixel array and handles its pointer logic. Control
 * positions are in dialog units, turned into pixels by ToPixels. RenderDialog paints each control
 * in list order onto a Canvas that starts filled with the face colour, so a later control covers
 * an earlier one. Canvas draws Shift-JIS captions through a text::Font, after ShownText strips the
 * access-key markers. HitTest maps a pixel to a control id, and ClickAutoControl flips check boxes
 * and radio buttons on the model itself.
 */
#include "platform/dialog/DialogModel.h"

#include "platform/dialog/DialogPixels.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::dialog {

namespace {

constexpr std::uint32_t kFace = 0xFFD4D0C8u;
constexpr std::uint32_t kLight = 0xFFFFFFFFu;
constexpr std::uint32_t kShadow = 0xFF808080u;
constexpr std::uint32_t kDark = 0xFF404040u;
constexpr std::uint32_t kText = 0xFF000000u;
constexpr std::uint32_t kDisabledText = 0xFF808080u;
constexpr std::uint32_t kWell = 0xFFFFFFFFu;
constexpr std::uint32_t kFocus = 0xFF000080u;
// Pixel height asked of the font, and the line height used when no font could be made.
constexpr int kFontHeight = 10;
// Side in pixels of the check box square and of the radio circle's bounding square.
constexpr int kBoxSize = 12;

int ToPixels(int units) {
    // Rounds to the nearest pixel, halves away from zero.
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

bool IsLeadByte(unsigned char c) {
    // A byte in these ranges opens a two-byte character, so the byte after it is never read as a
    // character of its own.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The caption as shown: "&&" is one "&", a single "&" only marks the access key.
std::string ShownText(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(caption[i]);
        // The pair is copied whole, so a second byte equal to '&' is not taken as a marker; a lead
        // byte at the very end is copied alone.
        if (IsLeadByte(c) && i + 1 < caption.size()) {
            out += caption.substr(i, 2);
            ++i;
        } else if (c == '&') {
            // "A&&B" shows as "A&B" and "&Open" as "Open"; a lone '&' at the end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

class Canvas {
public:
    // Every pixel starts in the face colour. A font that fails to be made leaves mFont null, and
    // text then draws nothing and measures 0.
    Canvas(int width, int height) : mWidth(width), mHeight(height), mPixels(std::size_t(width) * height, kFace) {
        mFont = text::Font::Create(0, kFontHeight, "dialog");
    }

    void Fill(int left, int top, int right, int bottom, std::uint32_t color) {
        // Clips to the canvas, and fills nothing when right is not past left or bottom not past
        // top.
        for (int y = std::max(top, 0); y < std::min(bottom, mHeight); ++y)
            for (int x = std::max(left, 0); x < std::min(right, mWidth); ++x)
                mPixels[std::size_t(y) * mWidth + x] = color;
    }

    // A frame one pixel wide: top and left in one colour, bottom and right in the other.
    void Frame(int left, int top, int right, int bottom, std::uint32_t topLeft, std::uint32_t bottomRight) {
        Fill(left, top, right, top + 1, topLeft);
        Fill(left, top, left + 1, bottom, topLeft);
        // Bottom and right are drawn last, so the top-right and bottom-left corner pixels take the
        // bottomRight colour.
        Fill(left, bottom - 1, right, bottom, bottomRight);
        Fill(right - 1, top, right, bottom, bottomRight);
    }

    void Blend(int x, int y, std::uint32_t color, int level) {
        detail::BlendPixel(mPixels, mWidth, mHeight, x, y, color, level);
    }

    // Shift-JIS text with its cell top at y; "\n" starts a new line. Returns the width of the widest line.
    int Text(int x, int y, const std::string& sjis, std::uint32_t color) {
        if (!mFont)
            return 0;
        const text::TextMetrics& metrics = mFont->Metrics();
        // Glyphs hang from a baseline one ascent below y, and each newline moves it down one line
        // height.
        int penX = x, baseline = y + metrics.ascent, widest = 0;
        for (std::size_t i = 0; i < sjis.size(); ++i) {
            unsigned code = static_cast<unsigned char>(sjis[i]);
            if (code == '\n') {
                widest = std::max(widest, penX - x);
                penX = x;
                baseline += metrics.height;
                continue;
            }
            if (IsLeadByte(static_cast<unsigned char>(code)) && i + 1 < sjis.size())
                code = code * 256 + static_cast<unsigned char>(sjis[++i]);
            text::GlyphBitmap glyph;
            if (mFont->RenderGlyph(code, glyph)) {
                for (int gy = 0; gy < glyph.height; ++gy)
                    for (int gx = 0; gx < glyph.width; ++gx)
                        Blend(penX + glyph.originX + gx, baseline - glyph.originY + gy, color,
                              glyph.levels[std::size_t(gy) * glyph.width + gx]);
            }
            // The pen advances even when no bitmap is rendered, so spaces and missing glyphs keep
            // their width.
            penX += mFont->Advance(code);
        }
        return std::max(widest, penX - x);
    }

    int TextWidth(const std::string& sjis) const {
        if (!mFont)
            return 0;
        int width = 0;
        for (std::size_t i = 0; i < sjis.size(); ++i) {
            unsigned code = static_cast<unsigned char>(sjis[i]);
            if (IsLeadByte(static_cast<unsigned char>(code)) && i + 1 < sjis.size())
                code = code * 256 + static_cast<unsigned char>(sjis[++i]);
            // Measures a single line: unlike Text, a newline is not treated as a break here.
            width += mFont->Advance(code);
        }
        return width;
    }

    int LineHeight() const { return mFont ? mFont->Metrics().height : kFontHeight; }
    // Moves the pixels out, leaving the canvas without them.
    std::vector<std::uint32_t> Take() { return std::move(mPixels); }

private:
    int mWidth, mHeight;
    std::vector<std::uint32_t> mPixels;
    std::unique_ptr<text::Font> mFont;
};

void DrawControl(Canvas& canvas, const Control& control, bool focused) {
    const int left = ToPixels(control.x), top = ToPixels(control.y);
    const int right = left + ToPixels(control.width), bottom = top + ToPixels(control.height);
    const std::string caption = ShownText(control.captionSjis);
    const std::uint32_t textColor = control.enabled ? kText : kDisabledText;
    // Centres one line of text vertically: a 14-pixel control with 12-pixel lines puts the text 1
    // pixel below the top.
    const int textTop = top + (bottom - top - canvas.LineHeight()) / 2;
    switch (control.kind) {
    case ControlKind::PushButton: {
        // Two nested frames give the raised look; the focus frame sits one pixel outside the
        // button.
        canvas.Frame(left, top, right, bottom, kLight, kDark);
        canvas.Frame(left + 1, top + 1, right - 1, bottom - 1, kFace, kShadow);
        if (focused)
            canvas.Frame(left - 1, top - 1, right + 1, bottom + 1, kFocus, kFocus);
        const int width = canvas.TextWidth(caption);
        // Centred by measured width: a 40-pixel caption in a 60-pixel button starts 10 pixels in.
        canvas.Text(left + (right - left - width) / 2, textTop, caption, textColor);
        break;
    }
    case ControlKind::RadioButton: {
        const int cx = left + kBoxSize / 2, cy = top + (bottom - top) / 2;
        for (int y = -kBoxSize / 2; y < kBoxSize / 2; ++y)
            for (int x = -kBoxSize / 2; x < kBoxSize / 2; ++x) {
                // Each of the 12 × 12 pixels is tested at its centre. Within radius 6 it belongs
                // to the circle, and its outer 1.2 pixels take the shadow colour; when checked,
                // pixels within 2.6 of the centre form the dot.
                const double d = std::hypot(x + 0.5, y + 0.5);
                if (d <= kBoxSize / 2.0)
                    canvas.Fill(cx + x, cy + y, cx + x + 1, cy + y + 1, d > kBoxSize / 2.0 - 1.2 ? kShadow : kWell);
                if (control.checked && d <= 2.6)
                    canvas.Fill(cx + x, cy + y, cx + x + 1, cy + y + 1, textColor);
            }
        canvas.Text(left + kBoxSize + 4, textTop, caption, textColor);
        break;
    }
    case ControlKind::CheckBox: {
        const int boxTop = top + (bottom - top - kBoxSize) / 2;
        canvas.Fill(left, boxTop, left + kBoxSize, boxTop + kBoxSize, kWell);
        canvas.Frame(left, boxTop, left + kBoxSize, boxTop + kBoxSize, kShadow, kLight);
        if (control.checked) {
            for (int i = 0; i < 6; ++i) {
                // The tick is six 2-pixel columns starting 3 pixels in, their tops 5 and 6 rows
                // below the box top, then 8, 7, 6 and 5, so it dips and then climbs.
                const int x = left + 3 + i, y = boxTop + (i < 2 ? 5 + i : 8 - (i - 2));
                canvas.Fill(x, y, x + 1, y + 2, textColor);
            }
        }
        canvas.Text(left + kBoxSize + 4, textTop, caption, textColor);
        break;
    }
    case ControlKind::GroupBox: {
        // The frame line runs through the middle of the caption's line.
        const int lineTop = top + canvas.LineHeight() / 2;
        canvas.Frame(left, lineTop, right, bottom, kShadow, kShadow);
        // A light frame offset by one pixel beside the shadow frame gives the etched edge.
        canvas.Frame(left + 1, lineTop + 1, right + 1, bottom + 1, kLight, kLight);
        const int width = canvas.TextWidth(caption);
        // Clears the frame line behind the caption, leaving 2 pixels to spare on each side.
        canvas.Fill(left + 6, top, left + 10 + width, top + canvas.LineHeight(), kFace);
        canvas.Text(left + 8, top, caption, textColor);
        break;
    }
    case ControlKind::SunkenText:
        canvas.Frame(left, top, right, bottom, kShadow, kLight);
        // Sunken text is always drawn in the normal text colour, whatever enabled says.
        canvas.Text(left + 3, top + 3, caption, kText);
        break;
    }
}

} // namespace

Control* DialogModel::Find(int id) {
    // Id 0 is never found, even when controls carry it; the first match in list order wins.
    for (Control& control : controls)
        if (control.id == id && id != 0)
            return &control;
    return nullptr;
}

const Control* DialogModel::Find(int id) const {
    // Reuses the non-const Find, which only reads the list.
    return const_cast<DialogModel*>(this)->Find(id);
}

int DialogModel::PixelWidth() const {
    return ToPixels(width);
}
int DialogModel::PixelHeight() const {
    return ToPixels(height);
}

int DialogModel::HitTest(int pixelX, int pixelY) const {
    for (const Control& control : controls) {
        // Controls with id 0, group boxes and sunken text never take a hit, so a click inside a
        // group box reaches the controls within it.
        if (control.id == 0 || control.kind == ControlKind::GroupBox || control.kind == ControlKind::SunkenText)
            continue;
        const int left = ToPixels(control.x), top = ToPixels(control.y);
        // Edges are half-open: the pixel at left plus width is outside.
        if (pixelX >= left && pixelX < left + ToPixels(control.width) && pixelY >= top &&
            pixelY < top + ToPixels(control.height))
            return control.id;
    }
    return 0;
}

bool ClickAutoControl(DialogModel& model, int id) {
    Control* control = model.Find(id);
    if (control == nullptr || !control->enabled)
        return false;
    if (control->kind == ControlKind::CheckBox) {
        control->checked = !control->checked;
        return true;
    }
    if (control->kind == ControlKind::RadioButton) {
        // Every radio button in the whole model is unchecked except the clicked one, which is
        // checked even if it already was; radio buttons are not split into groups.
        for (Control& other : model.controls)
            if (other.kind == ControlKind::RadioButton)
                other.checked = &other == control;
        return true;
    }
    // Push buttons and the other kinds change nothing here.
    return false;
}

std::vector<std::uint32_t> RenderDialog(const DialogModel& model, int& width, int& height) {
    // The caller's width and height receive the pixel size, and the returned array holds width ×
    // height pixels row by row.
    width = model.PixelWidth();
    height = model.PixelHeight();
    Canvas canvas(width, height);
    for (const Control& control : model.controls)
        DrawControl(canvas, control, control.id != 0 && control.id == model.focusId);
    return canvas.Take();
}

} // namespace platform::dialog
