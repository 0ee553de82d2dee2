#pragma once
// The flash of a swat that hit: animation 1 of "flysys.spr" played once, drawn additively so that it
// brightens what is under it. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class SwatFlash : public TovGameObject {
public:
    SwatFlash() = default;
    ~SwatFlash() override;

    void Setup(int x, int y);
    void Move() override { mSprite.Update(); }
    // Additive for the flash only: normal blending is set again afterwards in every case.
    void Draw() override;
    bool IsAnimationEnd() const { return mSprite.IsAnimationEnd(); }
    int GetX() const { return mX; }
    int GetY() const { return mY; }

private:
    TovSprite mSprite;
    int mX = 0;
    int mY = 0;
};
