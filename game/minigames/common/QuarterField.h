#pragma once
// The quarter-view field the maze and the daruma game walk on: which cells block and which are goals,
// where a map position lies on the screen, how a figure faces, and how the floor and the figures are
// drawn around a camera offset. Cells outside the map (or of a map that failed to load) block and are no
// goal. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/minigames/common/FieldObject.h"
#include "game/minigames/common/FieldProp.h"

#include <vector>

class TovQuarterMapFile;
class TovSprite;
class TovSpriteTable;

namespace QuarterField {

// Map pixels per cell.
constexpr int kCellPixels = 16;
// Directions along the map's axes: 1 -x, 2 -y, 3 +x, 4 +y.
constexpr int kMinusX = 1;
constexpr int kMinusY = 2;
constexpr int kPlusX = 3;
constexpr int kPlusY = 4;

// Outside the map, or a prop on the cell.
bool IsWalkBlocked(const TovQuarterMapFile& map, int cx, int cy);
bool IsGoal(const TovQuarterMapFile& map, int cx, int cy);
int Opposite(int direction);
// The neighbour of (cx, cy) in the direction.
void Step(int direction, int& cx, int& cy);

// The map-screen point of map position (x, y): its cell's screen point moved by the position inside the cell.
void ScreenPosition(const TovQuarterMapFile& map, int x, int y, int& sx, int& sy);
// Rows 0/1 standing, 2/3 walking; odd rows for directions 2 and 3; directions 1 and 2 turned about the
// vertical axis (the mirrored pictures of 4 and 3).
void ApplyFacing(TovSpriteTable& anim, int direction, bool walking);

// A prop for every cell with one, rows of y ascending and x ascending within a row.
void MakeProps(const TovQuarterMapFile& map, std::vector<smart_ptr<FieldProp>>& props);
void MoveProps(std::vector<smart_ptr<FieldProp>>& props);
// The floor tiles that can be on the screen, with the camera offset (ox, oy).
void DrawFloor(const TovSprite& tiles, const TovQuarterMapFile& map, int ox, int oy);
// The props that overlap the screen, then the figures (always), drawn by screen y, then screen x.
void DrawObjects(const std::vector<smart_ptr<FieldProp>>& props, const std::vector<FieldObject*>& figures, int ox,
                 int oy);

} // namespace QuarterField
