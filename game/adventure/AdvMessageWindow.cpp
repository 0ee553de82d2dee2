/*
 * Lays out and draws one message. Show builds the name and text drawers, centres them as one group
 * on the given point and sets a reveal ramp over the text's glyphs. Move steps the ramp each
 * frame, and Draw hands its value to the text drawer as the visible length. The frame picture is
 * drawn centred on a fixed point in screen space, under the message.
 */
#include "game/adventure/AdvMessageWindow.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"

namespace {

// Builds a drawer; an empty text leaves it empty (no texture for nothing) with width 0.
void SetDrawer(TovFontDrawer& drawer, const std::string& text, int w, int h) {
    drawer.Clear();
    if (text.empty())
        return;
    if (drawer.SetTextAndFont(text, w, h, TovFontDrawer::kDefaultFaceName, AdvMessageWindow::kTextColor) != 0)
        TovLog::Printf("ADV: message text could not be drawn\n");
}

int WidthOf(const TovFontDrawer& drawer) {
    return drawer.HasText() ? drawer.GetTextuer().GetMaxWidth() : 0;
}
int HeightOf(const TovFontDrawer& drawer) {
    return drawer.HasText() ? drawer.GetTextuer().GetTextHeight() : 0;
}

} // namespace

void AdvMessageWindow::Show(int x, int y, int w, int h, int framesPerCharacter, const std::string& name,
                            const std::string& text) {
    mLine.reset();
    mShownText = text;
    auto line = std::make_unique<AdvMessageLine>();
    SetDrawer(line->name, name, w, h);
    SetDrawer(line->text, text, w, h);

    const int nameWidth = WidthOf(line->name);
    const int textWidth = WidthOf(line->text);
    const int textHeight = HeightOf(line->text);
    // The name, a one-character gap of w and the text are centred as a whole: with x 320, a name
    // 60 wide, a text 200 wide and w 16, nameX = 320 - 276 / 2 = 182 and textX = 182 + 60 + 16 =
    // 258.
    line->nameX = x - (nameWidth + textWidth + w) / 2;
    // Both lines share a top edge, taken from the text height, so the text is centred vertically
    // on y.
    line->nameY = y - textHeight / 2;
    line->textX = line->nameX + nameWidth + w;
    line->textY = line->nameY;

    const int count = line->text.HasText() ? line->text.GetTextuer().GetGlyphCount() : 0;
    // Zero frames per character makes the reveal one frame long; otherwise 10 glyphs at 3 frames
    // each ramp from 1 to 10 over 30 frames.
    const int total = framesPerCharacter == 0 ? 1 : count * framesPerCharacter;
    // With no glyphs the ramp has no frames, so IsComplete is true at once.
    if (count == 0 || total == 0)
        mReveal = {count, count, 0, 0};
    else
        mReveal = {1, count, total, 0};
    mLine = std::move(line);
}

void AdvMessageWindow::ShowAll() {
    // Restarting from the count shown now towards the end over one frame lets the next Move
    // complete the reveal.
    mReveal = {mReveal.GetValue(), mReveal.to, 1, 0};
}

void AdvMessageWindow::Clear() {
    mShownText.clear();
    if (mLine) {
        mLine->name.Clear();
        mLine->text.Clear();
    }
}

void AdvMessageWindow::SetFramePicture(const std::string& file) {
    // The surface is cleared first, so a picture that fails to load leaves no frame drawn.
    mFrameSurface.Clear();
    if (mFramePicture.Load(file.c_str()) != TovTextuerImage::kOk) {
        TovLog::Printf("ADV: message frame picture \"%s\" could not be loaded\n", file.c_str());
        return;
    }
    const int w = mFramePicture.GetWidth();
    const int h = mFramePicture.GetHeight();
    TovRect source;
    source.right = w;
    source.bottom = h;
    (void)mFrameSurface.Set(&mFramePicture, source, static_cast<float>(w / 2), static_cast<float>(h / 2), 0.0f,
                            0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

void AdvMessageWindow::Move() {
    // Counting stops once the reveal is over, so a message left open for hours cannot overflow.
    if (mReveal.elapsed < mReveal.frames + 1)
        ++mReveal.elapsed;
}

void AdvMessageWindow::Draw() {
    if (!mTextVisible)
        return;
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    graphics.ApplyScreenTransforms();
    if (mFrameShown && mFrameSurface.IsTextured())
        mFrameSurface.Draw(static_cast<float>(kFrameX), static_cast<float>(kFrameY), 0.0f);
    if (mLine) {
        mLine->name.Draw(static_cast<float>(mLine->nameX), static_cast<float>(mLine->nameY), 0.0f);
        mLine->text.SetVisibleLength(mReveal.GetValue());
        mLine->text.Draw(static_cast<float>(mLine->textX), static_cast<float>(mLine->textY), 0.0f);
    }
    graphics.ApplyCameraTransforms();
}
