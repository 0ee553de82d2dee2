/*
 * Implements the static object on a map cell. Init loads one animation of a sheet and stores the
 * cell's anchor. Update advances the animation, and Draw puts the current cell at the point the
 * view passes in. GetHitRect gives that cell's bounds relative to the anchor, for picking.
 */
#include "game/realtime/MapCellSprite.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"

int MapCellSprite::Init(const char* sheetName, int animation, int x, int y) {
    (void)mSprite.Load(sheetName, true, true, false);
    // The animation is set on whatever the load left; a failed load leaves no cells, so
    // GetCurrentSurface later yields null.
    mSprite.SetAnimation(animation);
    mX = x;
    mY = y;
    return 0;
}

void MapCellSprite::GetScreenPos(int& x, int& y) const {
    x = mX;
    y = mY;
}

void MapCellSprite::Update() {
    mSprite.Update();
}

void MapCellSprite::Draw(int x, int y) {
    if (TovSpriteSurfaceBase* s = mSprite.GetCurrentSurface()) {
        // The stored anchor is not used here; the view converts it into the draw point it passes.
        s->Draw(static_cast<float>(x), static_cast<float>(y), 0);
    }
}

void MapCellSprite::GetHitRect(Rect& r) const {
    const TovSpriteSurfaceBase* s = mSprite.GetCurrentSurface();
    if (s == nullptr) {
        r = Rect{};
        return;
    }
    // Truncation toward zero, as the conversions give it.
    r.left = static_cast<int>(-s->GetOriginX());
    r.top = static_cast<int>(-s->GetOriginY());
    // Example: a cell 64 by 96 with origin (32, 90) gives left -32, top -90, right 32 and bottom
    // 6.
    r.right = static_cast<int>(static_cast<float>(s->GetSourceWidth()) - s->GetOriginX());
    r.bottom = static_cast<int>(static_cast<float>(s->GetSourceHeight()) - s->GetOriginY());
}
