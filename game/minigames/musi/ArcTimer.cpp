/*
 * Moves the time marker along the arc. While the timer runs, Move counts elapsed up and framesLeft
 * down. Angle interpolates linearly from fromAngle to toAngle by elapsed over frames, and the
 * marker sits at that angle on a circle of radius 320 around (320, 400).
 */
#include "game/minigames/musi/ArcTimer.h"

#include "game/minigames/common/CellDraw.h"

#include <cmath>

ArcTimer::~ArcTimer() = default;

void ArcTimer::Setup(int n) {
    // With n of 0, Angle returns fromAngle because elapsed is 0, so setting it to the end angle
    // keeps the marker there.
    fromAngle = n != 0 ? kStartAngle : kEndAngle;
    toAngle = kEndAngle;
    frames = n;
    elapsed = 0;
    framesLeft = n;
}

int ArcTimer::Init() {
    static_cast<void>(sprite.Load("musi001.spr"));
    return 0;
}

void ArcTimer::Move() {
    if (!running)
        return;
    ++elapsed;
    --framesLeft;
}

float ArcTimer::Angle() const {
    if (elapsed <= 0)
        return fromAngle;
    if (elapsed >= frames)
        return toAngle;
    // For example, with 600 frames and 300 elapsed the angle is about 1.728 radians, close to 99
    // degrees.
    return fromAngle + (toAngle - fromAngle) * static_cast<float>(elapsed) / static_cast<float>(frames);
}

float ArcTimer::MarkerX() const {
    return kCentreX + kRadius * std::cos(Angle());
}

float ArcTimer::MarkerY() const {
    // The sine is subtracted because screen y grows downward, which puts the arc above the centre.
    return kCentreY - kRadius * std::sin(Angle());
}

void ArcTimer::Draw() {
    CellDraw::DrawCell(sprite, kMarkerCell, MarkerX(), MarkerY());
}
