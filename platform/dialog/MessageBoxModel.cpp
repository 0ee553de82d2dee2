/*
 * Lays out and draws a message box. BuildMessageBox splits the Shift-JIS text into characters and
 * wraps them against a pixel width using the message font's advances. It then sizes a DialogModel
 * in dialog units around the text and a centred row of push buttons whose ids are the answers.
 * RenderMessageBox draws that dialog with RenderDialog and blends each line's glyphs over it in
 * black, walking the same characters and advances. Both functions open the font anew, and without
 * a font the layout still happens but no text is drawn.
 */
#include "platform/dialog/MessageBoxModel.h"

#include "platform/dialog/DialogPixels.h"
#include "platform/text/Font.h"
#include "platform/text/ShiftJis.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::dialog {

namespace {

constexpr int kTextFontHeight = 12;
constexpr int kMaxTextWidth = 420; // pixels; longer lines wrap
constexpr int kMargin = 10;        // dialog units around the text and the buttons
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 15;
constexpr int kButtonGap = 6;
constexpr std::uint32_t kText = 0xFF000000u;

// ToUnits rounds up so the box is never narrower than its text, and ToPixels rounds to nearest:
// 100 pixels give ceil(66.7) = 67 units, and 67 units give lround(100.5) = 101 pixels.
int ToUnits(int pixels) {
    return static_cast<int>(std::ceil(pixels / kPixelsPerUnit));
}
int ToPixels(int units) {
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

std::unique_ptr<text::Font> TextFont() {
    return text::Font::Create(0, kTextFontHeight, "message");
}

// The characters of a Shift-JIS line, one or two bytes each.
std::vector<std::string> Characters(const std::string& sjis) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        // A lead byte at the very end has no trail byte, so it is taken alone as a one-byte
        // character.
        const bool pair = text::IsSjisLeadByte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size();
        out.push_back(sjis.substr(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return out;
}

// The lead byte goes high: bytes 0x88, 0x9F give 0x889F. The character must be non-empty, which
// Characters ensures.
unsigned CodeOf(const std::string& character) {
    unsigned code = static_cast<unsigned char>(character[0]);
    if (character.size() == 2)
        code = code * 256 + static_cast<unsigned char>(character[1]);
    return code;
}

// Advances follow the font's fixed pitch: a single byte one cell, a double byte two.
int AdvanceOf(const text::Font* font, const std::string& character) {
    if (font != nullptr)
        return font->Advance(CodeOf(character));
    // With no font, each byte counts half the font height: 6 pixels for a one-byte character, 12
    // for a two-byte one.
    return static_cast<int>(character.size()) * kTextFontHeight / 2;
}

std::vector<std::string> WrapLines(const std::string& textSjis, const text::Font* font, int& widest) {
    // Starting with one empty line means empty text still yields one line, and a trailing "\n"
    // adds an empty last line.
    std::vector<std::string> lines(1);
    int width = 0;
    widest = 0;
    for (const std::string& character : Characters(textSjis)) {
        // Dropping "\r" makes "\r\n" break once, as "\n" alone does.
        if (character == "\r")
            continue;
        if (character == "\n") {
            lines.emplace_back();
            width = 0;
            continue;
        }
        const int advance = AdvanceOf(font, character);
        // A line never wraps before its first character, so a character wider than kMaxTextWidth
        // still sits alone on a line, and widest may then exceed kMaxTextWidth.
        if (width + advance > kMaxTextWidth && !lines.back().empty()) {
            lines.emplace_back();
            width = 0;
        }
        lines.back() += character;
        width += advance;
        widest = std::max(widest, width);
    }
    return lines;
}

struct ButtonFace {
    os::MessageBoxAnswer answer;
    const char* captionSjis;
};

std::vector<ButtonFace> FacesOf(os::MessageBoxButtons buttons) {
    using os::MessageBoxAnswer;
    switch (buttons) {
    case os::MessageBoxButtons::OkCancel:
        return {{MessageBoxAnswer::Ok, "OK"},
                {MessageBoxAnswer::Cancel, "\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b"}}; // キャンセル
    case os::MessageBoxButtons::YesNo:
        return {{MessageBoxAnswer::Yes, "\x82\xcd\x82\xa2"},         // はい
                {MessageBoxAnswer::No, "\x82\xa2\x82\xa2\x82\xa6"}}; // いいえ
    case os::MessageBoxButtons::Ok:
        break;
    }
    // Ok and any value outside the switch get a single OK button, so the list is never empty, as
    // front() and back() below need.
    return {{MessageBoxAnswer::Ok, "OK"}};
}

void BlendGlyph(std::vector<std::uint32_t>& pixels, int width, int height, int left, int top,
                const text::GlyphBitmap& glyph) {
    for (int gy = 0; gy < glyph.height; ++gy)
        for (int gx = 0; gx < glyph.width; ++gx) {
            detail::BlendPixel(pixels, width, height, left + gx, top + gy, kText,
                               glyph.levels[std::size_t(gy) * glyph.width + gx]);
        }
}

} // namespace

MessageBoxModel BuildMessageBox(const std::string& textSjis, const std::string& captionSjis,
                                os::MessageBoxButtons buttons) {
    MessageBoxModel model;
    const std::unique_ptr<text::Font> font = TextFont();
    int widest = 0;
    model.linesSjis = WrapLines(textSjis, font.get(), widest);
    model.lineHeight = font ? font->Metrics().height : kTextFontHeight;

    const std::vector<ButtonFace> faces = FacesOf(buttons);
    const int count = static_cast<int>(faces.size());
    const int buttonsUnits = count * kButtonWidth + (count - 1) * kButtonGap;
    const int textUnits = ToUnits(model.lineHeight * static_cast<int>(model.linesSjis.size()));
    DialogModel& dialog = model.dialog;
    dialog.captionSjis = captionSjis;
    // With widest 300 pixels and two buttons (2*50 + 6 = 106 units), the width is max(200, 106) +
    // 20 = 220 units.
    dialog.width = std::max(ToUnits(widest), buttonsUnits) + 2 * kMargin;
    // Three lines of 12 pixels are 36 pixels, so 24 units, and the height is 10 + 24 + 10 + 15 +
    // 10 = 69 units.
    dialog.height = kMargin + textUnits + kMargin + kButtonHeight + kMargin;
    model.textX = ToPixels(kMargin);
    model.textY = ToPixels(kMargin);

    // The row is centred by integer division: (220 - 106) / 2 = 57 units.
    int x = (dialog.width - buttonsUnits) / 2;
    for (const ButtonFace& face : faces) {
        Control button;
        // HitTest on a button thus yields the answer itself, and a hit on the background yields 0,
        // which the box's window reads as no answer yet.
        button.id = static_cast<int>(face.answer);
        button.kind = ControlKind::PushButton;
        button.x = x;
        button.y = dialog.height - kMargin - kButtonHeight;
        button.width = kButtonWidth;
        button.height = kButtonHeight;
        button.captionSjis = face.captionSjis;
        dialog.controls.push_back(button);
        x += kButtonWidth + kButtonGap;
    }
    // The first button is both the Enter default and the focused one. The last is the careful
    // answer: Cancel for OkCancel and No for YesNo. With a single button, both are Ok.
    model.enterAnswer = static_cast<int>(faces.front().answer);
    model.carefulAnswer = static_cast<int>(faces.back().answer);
    dialog.focusId = model.enterAnswer;
    return model;
}

std::vector<std::uint32_t> RenderMessageBox(const MessageBoxModel& model, int& width, int& height) {
    std::vector<std::uint32_t> pixels = RenderDialog(model.dialog, width, height);
    const std::unique_ptr<text::Font> font = TextFont();
    if (!font)
        return pixels;
    // The first baseline sits one ascent below textY, and each glyph is placed by its origin
    // relative to the pen and that baseline.
    int baseline = model.textY + font->Metrics().ascent;
    for (const std::string& line : model.linesSjis) {
        int penX = model.textX;
        for (const std::string& character : Characters(line)) {
            const unsigned code = CodeOf(character);
            if (const auto glyph = font->Glyph(code))
                BlendGlyph(pixels, width, height, penX + glyph->originX, baseline - glyph->originY, *glyph);
            // The pen moves on even when no glyph is found, so a missing glyph leaves a gap of its
            // advance instead of shifting the rest of the line.
            penX += font->Advance(code);
        }
        // Lines step by the lineHeight the dialog's height was computed from, so the text fills
        // exactly the space reserved for it.
        baseline += model.lineHeight;
    }
    return pixels;
}

} // namespace platform::dialog
