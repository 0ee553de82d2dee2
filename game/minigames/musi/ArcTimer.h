#pragma once
// The time left of the bug game as a marker on an arc over the upper screen: it rises from the left edge
// (170 degrees) over the top to the right (28 degrees) during the time limit. A limit of 0 stands at 28
// degrees from the start. `framesLeft` goes below 0 one frame after the limit, which ends play.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class ArcTimer : public TovGameObject {
public:
    static constexpr float kStartAngle = 2.9670599f; // 170 degrees
    static constexpr float kEndAngle = 0.48869219f;  // 28 degrees
    static constexpr int kMarkerCell = 9;
    static constexpr float kCentreX = 320.0f;
    static constexpr float kCentreY = 400.0f;
    static constexpr float kRadius = 320.0f;

    ArcTimer() = default;
    ~ArcTimer() override;

    void Setup(int n);
    using TovGameObject::Start;
    void Start() { running = true; }
    void Stop() { running = false; }
    int Init() override;
    void Move() override;
    void Draw() override;

    // The marker's angle now (radians).
    float Angle() const;
    // Where the marker is drawn.
    float MarkerX() const;
    float MarkerY() const;

    float fromAngle = kEndAngle;
    float toAngle = kEndAngle;
    int frames = 0;
    int elapsed = 0;
    int framesLeft = 0;
    bool running = false;

private:
    TovSprite sprite;
};
