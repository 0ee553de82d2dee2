/*
 * Moves one object down its lane each frame by its speed while moving is set, and flags it gone
 * once y passes 600. The spawner gives it its lane x, cell and speed and drops it when gone; a hit
 * clears moving so it stays put.
 */
#include "game/minigames/climb/FallingObject.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

int FallingObject::Init() {
    static_cast<void>(mSprite.Load("climbsys.spr"));
    // The starting y is from -65 to -36: above the screen.
    y = static_cast<float>(static_cast<int>(TovRandom::Next() % 30u) - 65);
    return 0;
}

void FallingObject::Move() {
    if (!moving)
        return;
    y += speed;
    if (y > 600.0f)
        gone = true;
}

void FallingObject::Draw() {
    CellDraw::DrawCell(mSprite, cell, static_cast<float>(x), y);
}

bool FallingObject::GetDrawnRect(TovRect& out) const {
    // The same rectangle Draw would cover at the object's position, or false when the cell is
    // missing.
    return CellDraw::Bounds(mSprite.GetSurface(cell), static_cast<float>(x), y, out);
}
