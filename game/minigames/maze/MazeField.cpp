/*
 * Moves and draws the maze field as one object. Move advances the hero and refreshes his screen
 * point before moving the props, and Draw uses that point to centre the camera before drawing the
 * floor, then the props with the hero.
 */
#include "game/minigames/maze/MazeField.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/QuarterField.h"
#include "game/minigames/maze/MazeHero.h"

void MazeField::Setup(const TovQuarterMapFile* map) {
    mMap = map;
    static_cast<void>(mTiles.Load(map->GetTileSpriteName().c_str())); // a missing sheet: no floor drawn
    QuarterField::MakeProps(*map, mProps);
}

void MazeField::Move() {
    if (mHero != nullptr) {
        mHero->Move();
        mHero->UpdateScreenPosition();
    }
    QuarterField::MoveProps(mProps);
}

void MazeField::Draw() {
    // Nothing is drawn until both Setup and SetHero have run.
    if (mMap == nullptr || mHero == nullptr)
        return;
    int hx = 0, hy = 0;
    mHero->GetScreenPosition(hx, hy);
    // A hero at screen point (400, 300) gives an offset of (-80, -60), which puts him at (320,
    // 240).
    mOffsetX = 320 - hx;
    mOffsetY = 240 - hy;
    QuarterField::DrawFloor(mTiles, *mMap, mOffsetX, mOffsetY);
    QuarterField::DrawObjects(mProps, {mHero}, mOffsetX, mOffsetY);
}
