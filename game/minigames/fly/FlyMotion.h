#pragma once
// Where a fly is and how it moves: position, speed, heading (0 right, pi/2 up) and its status, plus the
// commands that move it one frame at a time. Plain data; main thread only.

#include <cmath>

inline constexpr float kFlyPi = 3.1415927f;
inline constexpr float kFlyDegree = 0.017453292f;

struct FlyMotion {
    static constexpr int kAlive = 0;
    static constexpr int kFallen = 1; // swatted and out of the screen: a hit
    static constexpr int kGone = 2;   // left the screen: no hit

    float x = 0.0f;
    float y = 0.0f;
    float speed = 0.0f;
    float heading = 0.0f;
    int status = kAlive;
    bool hittable = true;

    // One step along the heading; screen y grows downwards.
    void Step() {
        x += std::cos(heading) * speed;
        y -= std::sin(heading) * speed;
    }
    bool IsInside() const;
};
