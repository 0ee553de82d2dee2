#pragma once
// The marker on the hero's current place on the school map: an animation of "basyo01.spr" at a
// position. Hidden until it is given a position. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class PlaceMarker : public TovGameObject {
public:
    int Init() override;
    void Move() override { mSprite.Update(); }
    void Draw() override;

    void SetPosition(int x, int y) {
        mX = x;
        mY = y;
        mShown = true;
    }
    void Hide() { mShown = false; }

    bool IsShown() const { return mShown; }
    int GetX() const { return mX; }
    int GetY() const { return mY; }

private:
    TovSprite mSprite;
    int mX = 0;
    int mY = 0;
    bool mShown = false;
};
