/*
 * Looks up its cell in the shared sheet on every hit test and draw, so SetCell takes effect at
 * once; with no sheet or no cell, nothing is drawn or hit.
 */
#include "game/shell/gui/SpriteButtonFace.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

bool SpriteButtonFace::HitTest(int x, int y) {
    const TovSpriteSurfaceBase* surface = mSprites != nullptr ? mSprites->GetSurface(mCell) : nullptr;
    if (surface == nullptr)
        return false;
    const int halfW = surface->GetSourceWidth() / 2;
    const int halfH = surface->GetSourceHeight() / 2;
    return IsPointInRect(float(x), float(y), float(-halfW), float(-halfH), float(halfW), float(halfH));
}

void SpriteButtonFace::Draw(int x, int y) {
    // The offset moves both axes, so -2 draws up-left and +2 draws down-right.
    if (TovSpriteSurfaceBase* surface = mSprites != nullptr ? mSprites->GetSurface(mCell) : nullptr)
        surface->Draw(float(x + mOffset), float(y + mOffset), 0);
}
