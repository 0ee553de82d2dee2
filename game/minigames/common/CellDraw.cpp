#include "game/minigames/common/CellDraw.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

namespace CellDraw {

TovSpriteSurfaceBase* Cell(const TovSprite& sprite, int n) {
    return sprite.GetSurface(n);
}

void Draw(TovSpriteSurfaceBase* surface, float x, float y) {
    if (surface != nullptr)
        surface->Draw(x, y, 0.0f);
}

void DrawRotated(TovSpriteSurfaceBase* surface, float x, float y, float roll) {
    if (surface != nullptr)
        surface->DrawRotated(x, y, 0.0f, 0.0f, 0.0f, roll);
}

void DrawRotatedAlpha(TovSpriteSurfaceBase* surface, float x, float y, float roll, float alpha) {
    if (surface != nullptr)
        surface->DrawScaledRotatedAlpha(x, y, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, roll, alpha);
}

void DrawCell(const TovSprite& sprite, int n, float x, float y) {
    Draw(sprite.GetSurface(n), x, y);
}

void DrawCurrent(const TovSprite& sprite, float x, float y) {
    Draw(sprite.GetCurrentSurface(), x, y);
}

} // namespace CellDraw
