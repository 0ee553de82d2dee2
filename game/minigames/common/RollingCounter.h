#pragma once
// A number that counts down from a number of units to 0 over units x frames-per-unit frames, drawn with
// digit cells right-aligned to a point. The owner starts it and shows it; it stops itself at 0.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/task/TovGameObject.h"

class RollingCounter : public TovGameObject {
public:
    RollingCounter() = default;
    ~RollingCounter() override;

    // Digits 0-9 are cells digitBase .. digitBase + 9 of the sheet. 0 units (or frames) shows 0. Returns 0.
    int Setup(const char* spriteFile, int digitBase, int units, int framesPerUnit);
    void SetPosition(int x, int y) {
        mX = x;
        mY = y;
    }
    void Move() override;
    void Draw() override;

    // The number shown now.
    int GetValue() const;

    bool running = false;
    bool visible = false;

    int GetElapsed() const { return mElapsed; }
    int GetFrames() const { return mFrames; }
    void SetElapsed(int elapsed) { mElapsed = elapsed; }
    int GetX() const { return mX; }
    int GetY() const { return mY; }

private:
    TovSprite mSprite;
    TovSpriteValue mDigits;
    int mFrom = 0;
    int mTo = 0;
    int mFrames = 0;
    int mElapsed = 0;
    int mX = 0;
    int mY = 0;
};
