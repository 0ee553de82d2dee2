// A map file loaded from memory as the quarter-view map the school uses, then its start point and every
// exit looked up on the grid and placed on the screen.

#include "engine/map/TovQuarterMapFile.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"

namespace {

void Visit(const TovQuarterMapFile& map, int x, int y) {
    if (const TovMapFile::Cell* cell = map.GetCell(x, y))
        fuzz::Consume(cell->tile, cell->object, cell->area, cell->flags);
    int sx = 0, sy = 0;
    map.CellToScreen(x, y, sx, sy);
    int backX = 0, backY = 0;
    map.ScreenToCell(sx, sy, backX, backY);
    fuzz::Consume(backX, backY);
}

} // namespace

FuzzVerdict FuzzMapFile(const std::uint8_t* data, std::size_t size) {
    TovQuarterMapFile map;
    if (map.LoadFromMemory(data, size, "fuzz.map") != TovMapFile::kLoadOk)
        return FuzzVerdict::kRefused;
    fuzz::Consume(map.GetTileSpriteName().size(), map.GetObjectSpriteName().size());
    Visit(map, map.GetStartX(), map.GetStartY());
    for (const TovMapFile::ExitPoint& exit : map.GetExits())
        Visit(map, exit.x, exit.y);
    if (!map.GetCells().empty())
        fuzz::Consume(map.GetCellAt(static_cast<int>(map.GetCells().size()) - 1)->tile);
    return FuzzVerdict::kAccepted;
}
