#pragma once
// One cell of a sprite sheet shown at a fixed place (the bug game's scenery layers). Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class FixedCellPicture : public TovGameObject {
public:
    FixedCellPicture() = default;
    ~FixedCellPicture() override;

    // A sheet that fails to load leaves the picture out.
    void Setup(const char* file, int newCell, int newX, int newY);
    void Move() override {}
    void Draw() override;

    int GetCell() const { return cell; }
    int GetX() const { return x; }
    int GetY() const { return y; }

private:
    TovSprite sprite;
    int cell = 0;
    int x = 0;
    int y = 0;
};
