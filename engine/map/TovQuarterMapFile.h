#pragma once
// A tile map seen in quarter view: each cell is a diamond 64 pixels wide and 32 high. Converts cells to
// the screen position of their centre and screen points back to the cell whose diamond holds them.

#include "engine/map/TovMapFile.h"

class TovQuarterMapFile : public TovMapFile {
public:
    // Screen y of the map's left corner (width * 16 once loaded).
    int GetOriginY() const { return mOriginY; }

    void CellToScreen(int x, int y, int& sx, int& sy) const;
    void ScreenToCell(int sx, int sy, int& x, int& y) const;

protected:
    int OnLoad() override;

private:
    int mOriginY = 0;
};
