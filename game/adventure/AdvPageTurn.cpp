/*
 * Cuts each picture into top and bottom half surfaces whose origins lie on the cut line, then
 * drives an angle from 0 to -pi over the given frames. Plan picks the three halves to draw and the
 * one to rotate, and Draw lays them out in that order.
 */
#include "game/adventure/AdvPageTurn.h"

#include "engine/sprite/TovRect.h"

AdvPageTurn::AdvPageTurn(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to, int frames)
    : AdvTransition(std::move(from), std::move(to)) {
    if (mFrom)
        Cut(*mFrom, kFromTop, kFromBottom, mFromOffsetX, mFromOffsetY);
    if (mTo)
        Cut(*mTo, kToTop, kToBottom, mToOffsetX, mToOffsetY);
    // Zero or fewer frames put the angle at its end, so IsDone is true at once.
    if (frames > 0)
        mAngle = {0.0f, -kPi, frames, 0};
    else
        mAngle = {-kPi, -kPi, 0, 0};
}

void AdvPageTurn::Cut(const AdvPicture& picture, Half top, Half bottom, int& offsetX, int& offsetY) {
    if (!picture.texture)
        return;
    const int w = picture.texture->GetWidth();
    const int h = picture.texture->GetHeight();
    const TovTextuer* texture = picture.texture.get();
    (void)mSurfaces[top].Set(texture, TovRect{0, 0, w, h / 2}, static_cast<float>(w / 2), static_cast<float>(h / 2),
                             0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    (void)mSurfaces[bottom].Set(texture, TovRect{0, h / 2, w, h}, static_cast<float>(w / 2), 0.0f, 0.0f, 0xFFFFFFFFu,
                                0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    // The halves' origins sit at the picture centre, so these offsets move it from the top-left
    // draw position: a 640 x 480 picture is drawn at (x + 320, y + 240).
    offsetX = w / 2;
    offsetY = h / 2;
}

std::array<AdvPageTurn::Piece, 3> AdvPageTurn::Plan() const {
    const float a = mAngle.GetValue();
    // Before edge-on the old top turns by a; after it the new bottom turns by a + pi, from pi/2
    // down to 0. The turning half is drawn last, over the flat ones.
    if (a > -kPi / 2)
        return {Piece{kToTop, 0.0f}, Piece{kFromTop, a}, Piece{kFromBottom, 0.0f}};
    return {Piece{kToTop, 0.0f}, Piece{kFromBottom, 0.0f}, Piece{kToBottom, a + kPi}};
}

void AdvPageTurn::Draw(float x, float y, float, float, float, float, float) {
    for (const Piece& piece : Plan()) {
        const bool from = piece.half == kFromTop || piece.half == kFromBottom;
        const float px = x + static_cast<float>(from ? mFromOffsetX : mToOffsetX);
        const float py = y + static_cast<float>(from ? mFromOffsetY : mToOffsetY);
        TovSpriteSurface& surface = mSurfaces[piece.half];
        if (piece.pitch == 0.0f)
            surface.Draw(px, py, 0.0f);
        else
            surface.DrawRotated(px, py, 0.0f, 0.0f, piece.pitch, 0.0f);
    }
}
