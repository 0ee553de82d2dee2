#pragma once
// A caught bug thrown out of the catcher again when a bad bug lands in it: it flies up and off to one side
// and falls off the screen; it is never caught again. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class SpilledBug : public TovGameObject {
public:
    SpilledBug(int x, int y, int vx, int up, int gravity) : x(x), y(y), vx(vx), vy(-up), gravity(gravity) {}
    ~SpilledBug() override;

    int Init() override;
    void Move() override;
    void Draw() override;

    int x;
    int y;
    int vx;
    int vy;
    int gravity;

private:
    TovSprite sprite;
};
