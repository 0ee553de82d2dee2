#pragma once
// The eight linear tracks every adventure layer, animation and sprite object carries: position
// (integer pixels), yaw, pitch and roll (radians), scale and alpha. The script sets a target and a
// number of frames; the owner steps the tracks once per frame. Plain data, main thread only.

#include "game/adventure/TweenTrack.h"
#include "game/shell/LinearRamp.h"

class AdvTween {
public:
    static constexpr float kRadiansPerDegree = 0.017453292f;

    AdvTween();

    // Each setter: with 0 frames the track jumps to the new value; otherwise it ramps there from its
    // current value over `frames` frames.
    void SetPosition(int x, int y, int frames);
    void SetScale(int xPerMille, int yPerMille, int frames);
    void SetRotation(int yawDegrees, int pitchDegrees, int rollDegrees, int frames);
    void SetAlpha(float alpha, int frames);
    // One frame on all eight tracks.
    void Step();

    int GetX() const { return mX.GetValue(); }
    int GetY() const { return mY.GetValue(); }
    float GetYaw() const { return mYaw.GetValue(); }
    float GetPitch() const { return mPitch.GetValue(); }
    float GetRoll() const { return mRoll.GetValue(); }
    float GetScaleX() const { return mScaleX.GetValue(); }
    float GetScaleY() const { return mScaleY.GetValue(); }
    float GetAlpha() const { return mAlpha.GetValue(); }

private:
    LinearRamp mX;
    LinearRamp mY;
    TweenTrack mYaw;
    TweenTrack mPitch;
    TweenTrack mRoll;
    TweenTrack mScaleX;
    TweenTrack mScaleY;
    TweenTrack mAlpha;
};
