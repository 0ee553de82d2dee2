/*
 * Loads the field picture and the hole sheet. The picture is drawn first, so the hole cells land
 * on top of it.
 */
#include "game/minigames/usa/RabbitField.h"

#include "game/minigames/common/CellDraw.h"
#include "game/minigames/usa/RabbitHoles.h"

RabbitField::~RabbitField() = default;

int RabbitField::Init() {
    static_cast<void>(mSprite.Load("usa002.spr"));
    // If the picture fails to load, the quad stays unset and Draw skips it, so only the holes
    // show.
    if (mImage.Load(kPicture) == TovTextuerImage::kOk) {
        const TovRect whole{0, 0, mImage.GetWidth(), mImage.GetHeight()};
        static_cast<void>(
            mQuad.Set(&mImage, whole, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    }
    return 0;
}

void RabbitField::Draw() {
    if (mQuad.IsSet())
        mQuad.Draw(0.0f, 0.0f, 0.0f);
    for (int hole = 0; hole < RabbitHoles::kCount; ++hole) {
        // The opened hole's picture is left out. -1 matches no hole, so all twelve are drawn.
        if (hole == mOpenHole)
            continue;
        const RabbitPoint p = RabbitHoles::Hole(hole);
        CellDraw::DrawCell(mSprite, kHoleCell, static_cast<float>(p.x), static_cast<float>(p.y));
    }
}
