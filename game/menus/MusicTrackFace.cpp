/*
 * Hit-tests a track button against its sprite cell's source rectangle, anchored at the button's
 * top-left. Without a sheet or a cell, nothing hits.
 */
#include "game/menus/MusicTrackFace.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

bool MusicTrackFace::HitTest(int x, int y) {
    const TovSpriteSurfaceBase* surface = mSprites != nullptr ? mSprites->GetSurface(GetCell()) : nullptr;
    if (surface == nullptr)
        return false;
    return IsPointInRect(float(x), float(y), 0, 0, float(surface->GetSourceWidth()), float(surface->GetSourceHeight()));
}
