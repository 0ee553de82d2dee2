/*
 * Converts script units to track units, per mille to scale factors and degrees to radians, and
 * steps all eight tracks once per Step call.
 */
#include "game/adventure/AdvTween.h"

#include <initializer_list>

AdvTween::AdvTween() {
    // Scale and alpha jump to 1 with 0 frames, so a new tween is drawn at full size and opaque;
    // position and rotation keep the ramps' own initial value.
    mScaleX.Retarget(1.0f, 0);
    mScaleY.Retarget(1.0f, 0);
    mAlpha.Retarget(1.0f, 0);
}

void AdvTween::SetPosition(int x, int y, int frames) {
    mX.Retarget(x, frames);
    mY.Retarget(y, frames);
}

void AdvTween::SetScale(int xPerMille, int yPerMille, int frames) {
    // e.g. 1500 per mille gives a scale factor of 1.5.
    mScaleX.Retarget(static_cast<float>(xPerMille) * 0.001f, frames);
    mScaleY.Retarget(static_cast<float>(yPerMille) * 0.001f, frames);
}

void AdvTween::SetRotation(int yawDegrees, int pitchDegrees, int rollDegrees, int frames) {
    mYaw.Retarget(static_cast<float>(yawDegrees) * kRadiansPerDegree, frames);
    mPitch.Retarget(static_cast<float>(pitchDegrees) * kRadiansPerDegree, frames);
    mRoll.Retarget(static_cast<float>(rollDegrees) * kRadiansPerDegree, frames);
}

void AdvTween::SetAlpha(float alpha, int frames) {
    mAlpha.Retarget(alpha, frames);
}

void AdvTween::Step() {
    for (LinearRamp* ramp : {&mX, &mY})
        ramp->Step();
    for (TweenTrack* track : {&mYaw, &mPitch, &mRoll, &mScaleX, &mScaleY, &mAlpha})
        track->Step();
}
