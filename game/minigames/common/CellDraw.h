#pragma once
// Drawing one cell of a sprite sheet by number. A sheet that failed to load, or a cell it does not have,
// draws nothing: a missing file leaves its picture out and the game runs on. Main thread only.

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

} // namespace CellDraw
