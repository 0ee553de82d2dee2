/*
 * Thin helpers around sprite surfaces. The draw calls take a surface from the sheet and do nothing
 * when it is null. The bounds helpers turn a surface's origin, source size and optional cell scale
 * into integer screen rectangles, for telling whether something shows on the screen.
 */
#include "game/minigames/common/CellDraw.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include <algorithm>
#include <cmath>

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

bool Bounds(const TovSpriteSurfaceBase* surface, float x, float y, TovRect& out) {
    out = {};
    if (surface == nullptr)
        return false;
    // Without a cell scale, both axes count at 1.
    const float sx = surface->HasCellScale() ? surface->GetCellScaleX() : 1.0f;
    const float sy = surface->HasCellScale() ? surface->GetCellScaleY() : 1.0f;
    // The origin is the point placed at (x, y). Example: origin x 16 with scale 2 drawn at x 100
    // gives a left edge of 68.
    const float left = x - surface->GetOriginX() * sx;
    const float top = y - surface->GetOriginY() * sy;
    // Floor on the near edges and ceil on the far ones, so a partly covered pixel counts as
    // covered.
    out.left = static_cast<int>(std::floor(left));
    out.top = static_cast<int>(std::floor(top));
    out.right = static_cast<int>(std::ceil(left + static_cast<float>(surface->GetSourceWidth()) * sx));
    out.bottom = static_cast<int>(std::ceil(top + static_cast<float>(surface->GetSourceHeight()) * sy));
    return true;
}

bool TurnedBounds(const TovSpriteSurfaceBase* surface, float x, float y, TovRect& out) {
    TovRect r;
    if (!Bounds(surface, 0.0f, 0.0f, r)) {
        out = {};
        return false;
    }
    // The farthest reach from the origin along each axis. Example: r from -10 to 30 across and -5
    // to 5 down gives dx 30 and dy 5, so reach is about 30.41; at x 100 that spans 69 to 131.
    const float dx = static_cast<float>(std::max(-r.left, r.right));
    const float dy = static_cast<float>(std::max(-r.top, r.bottom));
    const float reach = std::sqrt(dx * dx + dy * dy);
    out.left = static_cast<int>(std::floor(x - reach));
    out.top = static_cast<int>(std::floor(y - reach));
    out.right = static_cast<int>(std::ceil(x + reach));
    out.bottom = static_cast<int>(std::ceil(y + reach));
    return true;
}

bool IsOnScreen(const TovRect& r) {
    constexpr int kScreenWidth = 640;
    constexpr int kScreenHeight = 480;
    // Strict tests: a rectangle that only touches an edge (right == 0, for example) counts as off
    // the screen.
    return r.right > 0 && r.left < kScreenWidth && r.bottom > 0 && r.top < kScreenHeight;
}

} // namespace CellDraw
