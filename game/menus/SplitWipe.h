#pragma once
// SplitWipe: a split-flap change from one picture to another: the old picture's top half folds down
// over the middle line, then the new picture's bottom half unfolds, over n frames. Main thread only.

#include "engine/sprite/TovSpriteSurface.h"
#include "game/menus/FloatRamp.h"

#include <vector>

class TovTextuer;

class SplitWipe {
public:
    enum Half { kOldTop, kOldBottom, kNewTop, kNewBottom };
    struct Piece {
        Half half;
        float pitch; // turn about the horizontal axis; 0 flat
        bool operator==(const Piece&) const = default;
    };

    // Cuts both pictures into halves whose dividing line is their origin.
    void Setup(const TovTextuer& oldPicture, const TovTextuer& newPicture);
    // Runs from 0 to -pi over n frames (n 0: at -pi at once).
    void Start(int frames);
    void Update();
    bool IsFinished() const { return mAngle.elapsed >= mAngle.frames; }
    bool IsRunning() const { return mRunning; }
    int GetElapsed() const { return mAngle.elapsed; }

    // What Draw draws now, in order.
    std::vector<Piece> Pieces() const;
    void Draw(float x, float y);

private:
    static void Cut(const TovTextuer& picture, TovSpriteSurface& top, TovSpriteSurface& bottom);

    TovSpriteSurface mHalves[4];
    FloatRamp mAngle;
    bool mRunning = false;
};
