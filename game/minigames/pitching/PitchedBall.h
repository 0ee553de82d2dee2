#pragma once
// The pitched ball: thrown from one point to another over a number of frames with a changing size, it keeps
// its step after arriving and stops below y 600 (where it stays, still drawn). It is never reset between
// pitches. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/LinearTween.h"

class PitchedBall : public TovGameObject {
public:
    static constexpr int kCell = 4;
    static constexpr float kStopBelow = 600.0f;

    int Init() override;
    void Move() override;
    void Draw() override;

    void Throw(float x0, float y0, float s0, float x1, float y1, float s1, int frames);
    void Stop();

    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetDx() const { return dx; }
    float GetDy() const { return dy; }
    float GetScale() const { return scale.Value(); }
    bool IsVisible() const { return visible; }
    bool IsMoving() const { return moving; }

private:
    TovSprite sprite;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float dx = 0.0f, dy = 0.0f, dz = 0.0f;
    LinearTweenFloat scale{1.0f, 1.0f, 0, 0};
    bool visible = false;
    bool moving = false;
};
