/*
 * Each Move steps the shake, centre and size ramps and the rotation tracks by one frame, adds a
 * fresh random shake offset to the centre and hands view and rotation to the graphics device. Draw
 * then installs the camera transforms, and the End task set up by StartCamera restores the screen
 * ones. The constructor aims the view at the whole 640 x 480 screen.
 */
#include "game/adventure/AdvCamera.h"

#include <initializer_list>

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/util/TovRandom.h"

AdvCamera::AdvCamera() {
    mCentreX.Retarget(kScreenWidth / 2, 0);
    mCentreY.Retarget(kScreenHeight / 2, 0);
    mWidth.Retarget(kScreenWidth, 0);
    mHeight.Retarget(kScreenHeight, 0);
}

int AdvCamera::StartCamera(std::uint32_t movePriority, std::uint32_t beginPriority, std::uint32_t endPriority) {
    mEndTask.Setup(endPriority, this, &AdvCamera::End, true);
    return Start(movePriority, beginPriority, true);
}

void AdvCamera::SetShake(int startX, int startY, int endX, int endY, int frames) {
    // Frames of 0 or less give 0 steps and start the ramp at its end value, so the shake jumps
    // there.
    const int steps = frames > 0 ? frames : 0;
    mShakeX = {steps > 0 ? startX : endX, endX, steps, 0};
    mShakeY = {steps > 0 ? startY : endY, endY, steps, 0};
}

void AdvCamera::SetView(int centreX, int centreY, int width, int height, int frames) {
    mCentreX.Retarget(centreX, frames);
    mCentreY.Retarget(centreY, frames);
    mWidth.Retarget(width, frames);
    mHeight.Retarget(height, frames);
}

void AdvCamera::SetRotation(float yaw, float pitch, float roll, int frames) {
    mYaw.Retarget(yaw, frames);
    mPitch.Retarget(pitch, frames);
    mRoll.Retarget(roll, frames);
}

int AdvCamera::ShakeOffset(int amplitude) {
    // A negative amplitude would make the remainder meaningless: it shakes by its size instead.
    const int s = amplitude < 0 ? -amplitude : amplitude;
    if (s == 0)
        return 0;
    // Next % s runs from 0 to s - 1, so for s = 5 the offset is -2..2 and for s = 4 it is -2..1.
    return static_cast<int>(TovRandom::Next() % static_cast<std::uint32_t>(s)) - s / 2;
}

void AdvCamera::Move() {
    for (LinearRamp* ramp : {&mShakeX, &mShakeY, &mCentreX, &mCentreY, &mWidth, &mHeight})
        ramp->Step();
    mYaw.Step();
    mPitch.Step();
    mRoll.Step();
    // A new offset each Move makes the view jitter about the centre.
    const int dx = ShakeOffset(mShakeX.GetValue());
    const int dy = ShakeOffset(mShakeY.GetValue());
    mViewX = mCentreX.GetValue() + dx;
    mViewY = mCentreY.GetValue() + dy;
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    graphics.SetCamera(mViewX, mViewY, mWidth.GetValue(), mHeight.GetValue());
    graphics.SetCameraRotation(mYaw.GetValue(), mPitch.GetValue(), mRoll.GetValue());
}

void AdvCamera::Draw() {
    TovGraphicsDevice::Get().ApplyCameraTransforms();
}

void AdvCamera::End() {
    TovGraphicsDevice::Get().ApplyScreenTransforms();
}
