#pragma once
// Drawing one cell of a sprite sheet by number. A sheet that failed to load, or a cell it does not have,
// draws nothing: a missing file leaves its picture out and the game runs on. Main thread only.

#include "engine/sprite/TovRect.h"

class TovSprite;
class TovSpriteSurfaceBase;

namespace CellDraw {

// The sheet's cell n, or null when the sheet has no such cell.
TovSpriteSurfaceBase* Cell(const TovSprite& sprite, int n);

void Draw(TovSpriteSurfaceBase* surface, float x, float y);
void DrawRotated(TovSpriteSurfaceBase* surface, float x, float y, float roll);
void DrawRotatedAlpha(TovSpriteSurfaceBase* surface, float x, float y, float roll, float alpha);

void DrawCell(const TovSprite& sprite, int n, float x, float y);
// The sprite's current animation frame.
void DrawCurrent(const TovSprite& sprite, float x, float y);

// What a draw covers, for telling whether it shows on the screen. The rectangle a cell covers drawn unturned
// at (x, y) (its cell scale taken); false, and nothing covered, without a cell.
bool Bounds(const TovSpriteSurfaceBase* surface, float x, float y, TovRect& out);
// The square a cell drawn at (x, y) stays within however it is turned (its farthest corner from the point,
// all round); false, and nothing covered, without a cell.
bool TurnedBounds(const TovSpriteSurfaceBase* surface, float x, float y, TovRect& out);
// Whether a rectangle has a pixel on the 640 x 480 screen.
bool IsOnScreen(const TovRect& r);

} // namespace CellDraw
