/*
 * Draws the current animation cell of its sprite at the stored position, only after SetPosition
 * and until Hide.
 */
#include "game/realtime/PlaceMarker.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"

int PlaceMarker::Init() {
    (void)mSprite.Load("basyo01.spr", true, true, false);
    mSprite.SetAnimation(0);
    return 0;
}

void PlaceMarker::Draw() {
    if (!mShown) {
        return;
    }
    if (TovSpriteSurfaceBase* cell = mSprite.GetCurrentSurface()) {
        cell->Draw(static_cast<float>(mX), static_cast<float>(mY), 0);
    }
}
