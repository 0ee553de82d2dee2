#pragma once
// The flash of a perfect press on the gauge: grows 50-fold and fades out over 20 frames while turning once,
// then stays invisible until the gauge releases it. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/LinearTween.h"

class GaugeHitMark : public TovGameObject {
public:
    static constexpr int kCell = 3;
    static constexpr int kFrames = 20;

    GaugeHitMark(int x, int y) : x(x), y(y) {}

    int Init() override;
    void Move() override;
    void Draw() override;

    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetLaps() const { return laps; }

private:
    TovSprite sprite;
    LinearTweenFloat scale;
    LinearTweenFloat alpha;
    LinearTweenFloat spin;
    int laps = 0;
    int x;
    int y;
};
