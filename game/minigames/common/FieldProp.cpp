/*
 * Places a prop's sprite at its cell's screen point, draws its current picture and reports that
 * picture's extent around the sprite origin. The field uses this extent to cull props that lie off
 * the screen.
 */
#include "game/minigames/common/FieldProp.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/minigames/common/CellDraw.h"

void FieldProp::Place(const std::string& sheet, int animation, int screenX, int screenY) {
    static_cast<void>(mSprite.Load(sheet.c_str())); // a missing sheet leaves the prop invisible
    mSprite.SetAnimation(animation);
    mX = screenX;
    mY = screenY;
}

void FieldProp::Draw(int x, int y) {
    CellDraw::DrawCurrent(mSprite, static_cast<float>(x), static_cast<float>(y));
}

void FieldProp::GetRect(TovRect& rect) const {
    const TovSpriteSurfaceBase* surface = mSprite.GetCurrentSurface();
    if (surface == nullptr) {
        rect = {};
        return;
    }
    const float ox = surface->GetOriginX();
    const float oy = surface->GetOriginY();
    // The rectangle is relative to the draw point. For example, a picture 64 wide with origin x 32
    // gives left -32 and right 32.
    rect.left = static_cast<int>(-ox);
    rect.top = static_cast<int>(-oy);
    rect.right = static_cast<int>(static_cast<float>(surface->GetSourceWidth()) - ox);
    rect.bottom = static_cast<int>(static_cast<float>(surface->GetSourceHeight()) - oy);
}
