/*
 * Shows one sheet cell at a fixed place: Setup loads the sheet and stores the cell and position,
 * and Draw repeats that cell every frame.
 */
#include "game/minigames/musi/FixedCellPicture.h"

#include "game/minigames/common/CellDraw.h"

FixedCellPicture::~FixedCellPicture() = default;

void FixedCellPicture::Setup(const char* file, int newCell, int newX, int newY) {
    static_cast<void>(sprite.Load(file));
    cell = newCell;
    x = newX;
    y = newY;
}

void FixedCellPicture::Draw() {
    CellDraw::DrawCell(sprite, cell, static_cast<float>(x), static_cast<float>(y));
}
