/*
 * Owns floor tiles and props and borrows the two figures. Move updates each figure's map position
 * and then its screen point before the props, and Draw centres the camera between the figures.
 * Both do nothing until hero and watcher are set.
 */
#include "game/minigames/daruma/DarumaField.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/QuarterField.h"
#include "game/minigames/daruma/DarumaHero.h"
#include "game/minigames/daruma/DarumaOni.h"

void DarumaField::Setup(const TovQuarterMapFile* map) {
    mMap = map;
    static_cast<void>(mTiles.Load(map->GetTileSpriteName().c_str()));
    QuarterField::MakeProps(*map, mProps);
}

void DarumaField::Move() {
    if (mHero == nullptr || mOni == nullptr)
        return;
    mHero->Move();
    mHero->UpdateScreenPosition();
    mOni->Move();
    mOni->UpdateScreenPosition();
    QuarterField::MoveProps(mProps);
}

void DarumaField::Draw() {
    if (mMap == nullptr || mHero == nullptr || mOni == nullptr)
        return;
    int hx = 0, hy = 0, wx = 0, wy = 0;
    mHero->GetScreenPosition(hx, hy);
    mOni->GetScreenPosition(wx, wy);
    // Figures at screen (100, 200) and (300, 400) give offsets (320 - 232, 240 - 316) = (88, -76).
    mOffsetX = 320 - (hx + wx + 64) / 2;
    mOffsetY = 240 - (hy + wy + 32) / 2;
    QuarterField::DrawFloor(mTiles, *mMap, mOffsetX, mOffsetY);
    QuarterField::DrawObjects(mProps, {mHero, mOni}, mOffsetX, mOffsetY);
}
