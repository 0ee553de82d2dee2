/*
 * Free functions for the quarter-view field. They cover cell tests and direction steps on the map,
 * conversion of map pixels to map-screen points, picking a figure's facing row, and drawing. Props
 * are built once from the map's cells. Each pass, the floor is drawn first, then the culled props
 * and the figures, merged and ordered by screen position around the camera offset.
 */
#include "game/minigames/common/QuarterField.h"

#include "engine/map/TovQuarterMapFile.h"
#include "engine/sprite/TovSpriteTable.h"
#include "game/minigames/common/CellDraw.h"

#include <algorithm>

namespace QuarterField {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Placed {
    FieldObject* object;
    int x;
    int y;
};

} // namespace

bool IsWalkBlocked(const TovQuarterMapFile& map, int cx, int cy) {
    const TovMapFile::Cell* cell = map.GetCell(cx, cy);
    // A null cell, which lies outside the map or belongs to a map without cells, blocks. Any
    // object value other than -1 means a prop and also blocks.
    return cell == nullptr || cell->object != -1;
}

bool IsGoal(const TovQuarterMapFile& map, int cx, int cy) {
    const TovMapFile::Cell* cell = map.GetCell(cx, cy);
    return cell != nullptr && cell->exit != 0;
}

// An unknown direction is returned unchanged, and Step leaves the cell unchanged for it.
int Opposite(int direction) {
    switch (direction) {
    case kMinusX:
        return kPlusX;
    case kMinusY:
        return kPlusY;
    case kPlusX:
        return kMinusX;
    case kPlusY:
        return kMinusY;
    default:
        return direction;
    }
}

void Step(int direction, int& cx, int& cy) {
    switch (direction) {
    case kMinusX:
        --cx;
        break;
    case kMinusY:
        --cy;
        break;
    case kPlusX:
        ++cx;
        break;
    case kPlusY:
        ++cy;
        break;
    default:
        break;
    }
}

void ScreenPosition(const TovQuarterMapFile& map, int x, int y, int& sx, int& sy) {
    int cx = 0, cy = 0;
    map.CellToScreen(x / kCellPixels, y / kCellPixels, cx, cy);
    // Offsets are measured from the middle of the 16-pixel cell. For example, x 40 and y 20 give
    // cell (2, 1) with bx 0 and by -4, so sx = cx - 8 and sy = cy - 4.
    const int bx = x % kCellPixels - 8;
    const int by = y % kCellPixels - 8;
    sx = cx + 2 * (bx + by);
    sy = cy + (by - bx);
}

void ApplyFacing(TovSpriteTable& anim, int direction, bool walking) {
    // For example, direction 3 (+x) while walking gives row 3 with no turn. Direction 1 (-x) while
    // standing gives row 0 turned by pi.
    const int row = (walking ? 2 : 0) + (direction == kMinusY || direction == kPlusX ? 1 : 0);
    anim.SetRow(row);
    anim.SetRotation(direction == kMinusX || direction == kMinusY ? kPi : 0.0f, 0.0f, 0.0f);
}

void MakeProps(const TovQuarterMapFile& map, std::vector<smart_ptr<FieldProp>>& props) {
    props.clear();
    const std::string sheet = map.GetObjectSpriteName();
    for (int y = 0; y < map.GetHeight(); ++y) {
        for (int x = 0; x < map.GetWidth(); ++x) {
            const TovMapFile::Cell* cell = map.GetCell(x, y);
            // Cells outside the map or holding object -1 get no prop. The cell's object value
            // selects the animation on the map's prop sheet.
            if (cell == nullptr || cell->object == -1)
                continue;
            int sx = 0, sy = 0;
            map.CellToScreen(x, y, sx, sy);
            smart_ptr<FieldProp> prop(new FieldProp());
            prop->Place(sheet, cell->object, sx, sy);
            props.push_back(prop);
        }
    }
}

void MoveProps(std::vector<smart_ptr<FieldProp>>& props) {
    for (smart_ptr<FieldProp>& prop : props)
        prop->Move();
}

// One map row at a time, starting at cell x 0. Each step along x moves 32 right and 16 up on the
// screen. Cells left of or below the screen are skipped first, then cells are drawn until the row
// leaves on the right or the top, so only cells that can be seen are drawn.
void DrawFloor(const TovSprite& tiles, const TovQuarterMapFile& map, int ox, int oy) {
    const int width = map.GetWidth();
    for (int y = 0; y < map.GetHeight(); ++y) {
        int sx = 0, sy = 0;
        map.CellToScreen(0, y, sx, sy);
        // The cell's draw point is moved by the camera offset and by half a tile, so it is
        // measured from the tile's corner.
        sx += ox - 32;
        sy += oy - 16;
        int x = 0;
        // The margins of 64 beyond the left, 32 beyond the bottom and 64 beyond the right, and 32
        // above, keep tiles that are partly on the 640 by 480 screen.
        for (; x < width && (sx <= -64 || sy >= 512); ++x) {
            sx += 32;
            sy -= 16;
        }
        for (; x < width && sx <= 704 && sy >= -32; ++x) {
            CellDraw::DrawCell(tiles, map.GetCell(x, y)->tile, static_cast<float>(sx), static_cast<float>(sy));
            sx += 32;
            sy -= 16;
        }
    }
}

void DrawObjects(const std::vector<smart_ptr<FieldProp>>& props, const std::vector<FieldObject*>& figures, int ox,
                 int oy) {
    std::vector<Placed> list;
    for (const smart_ptr<FieldProp>& prop : props) {
        int x = 0, y = 0;
        prop->GetScreenPosition(x, y);
        TovRect r;
        prop->GetRect(r);
        const int left = r.left + x + ox, right = r.right + x + ox;
        const int top = r.top + y + oy, bottom = r.bottom + y + oy;
        // A prop is kept when its rectangle, moved by the camera, touches the 640 by 480 screen.
        // Figures are never culled.
        if (right >= 0 && left <= kScreenWidth && bottom >= 0 && top <= kScreenHeight)
            list.push_back({prop.Get(), x, y});
    }
    for (FieldObject* figure : figures) {
        int x = 0, y = 0;
        figure->GetScreenPosition(x, y);
        list.push_back({figure, x, y});
    }
    // The sort uses the positions before the camera offset, which is the same for every object, so
    // the order does not change with the camera. A stable sort keeps props ahead of figures that
    // have the same y and x.
    std::stable_sort(list.begin(), list.end(),
                     [](const Placed& a, const Placed& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const Placed& p : list)
        p.object->Draw(p.x + ox, p.y + oy);
}

} // namespace QuarterField
