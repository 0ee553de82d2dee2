#pragma once
// A prop standing on one cell of a quarter-view field: an animation of the map's prop sheet at the
// screen point of its cell. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/minigames/common/FieldObject.h"

#include <string>

class FieldProp : public FieldObject {
public:
    // Loads the sheet, selects the animation and takes the cell's screen point.
    void Place(const std::string& sheet, int animation, int screenX, int screenY);

    void GetScreenPosition(int& x, int& y) const override {
        x = mX;
        y = mY;
    }
    void Move() override { mSprite.Update(); }
    void Draw(int x, int y) override;
    // The current picture's extent around its origin; empty without a picture.
    void GetRect(TovRect& rect) const override;

    const TovSprite& GetSprite() const { return mSprite; }

private:
    TovSprite mSprite;
    int mX = 0;
    int mY = 0;
};
