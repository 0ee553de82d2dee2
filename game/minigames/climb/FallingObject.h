#pragma once
// One object falling down a climb lane at a fixed speed from just above the screen; gone once below
// y 600. A hit freezes it where it is. Main thread only.

#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class FallingObject : public TovGameObject {
public:
    explicit FallingObject(int lane) : x(lane) {}

    // Loads the sheet and starts 36 to 65 pixels above the screen.
    int Init() override;
    void Move() override;
    void Draw() override;
    // What its picture covers on the screen; false when its sheet has no such cell (nothing is drawn).
    bool GetDrawnRect(TovRect& out) const;
    TovRect GetHitRect() const {
        const int top = static_cast<int>(y);
        return {x - 10, top - 50, x + 10, top + 50};
    }

    int x;
    float y = 0.0f;
    float speed = 0.0f;
    int cell = 13;
    bool gone = false;
    bool moving = true;

private:
    TovSprite mSprite;
};
