#pragma once
// The static object standing on one map cell: one animation of the map's object sheet at the cell's
// anchor, drawn behind characters at the same anchor. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/realtime/MapSprite.h"

class MapCellSprite : public MapSprite {
public:
    static constexpr int kDepthKey = 10;

    MapCellSprite() : MapSprite(kDepthKey) {}

    // A sheet that cannot be loaded leaves the sprite without cells: it draws nothing and its
    // rectangle is empty. Returns 0.
    int Init(const char* sheetName, int animation, int x, int y);

    void GetScreenPos(int& x, int& y) const override;
    void Update() override;
    void Draw(int x, int y) override;
    // The current cell around its origin; all zero without a cell.
    void GetHitRect(Rect& r) const override;

    const TovSprite& GetSprite() const { return mSprite; }

private:
    TovSprite mSprite;
    int mX = 0;
    int mY = 0;
};
