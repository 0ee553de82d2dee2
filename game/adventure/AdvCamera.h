#pragma once
// The view every adventure layer is drawn through: centre, size and rotation of the viewed area of
// the 640 x 480 screen plane, and a random shake. Its move task hands the view to the graphics
// device; its draw task (Begin) installs the camera transforms before the first layer draws and a
// second draw task (End) puts the screen transforms back before the choice and item windows.
// Main thread only.

#include "engine/task/TovGameObject.h"
#include "engine/task/TovTask.h"
#include "game/adventure/TweenTrack.h"
#include "game/shell/LinearRamp.h"

class AdvCamera : public TovGameObject {
public:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;

    AdvCamera();

    // Move at `movePriority`, Begin at `beginPriority`, End at `endPriority`.
    int StartCamera(std::uint32_t movePriority, std::uint32_t beginPriority, std::uint32_t endPriority);

    // Unlike the other setters the shake ramps run from the given start values; 0 frames jumps to
    // the end values. A negative amplitude shakes by its absolute value.
    void SetShake(int startX, int startY, int endX, int endY, int frames);
    void SetView(int centreX, int centreY, int width, int height, int frames);
    void SetRotation(float yaw, float pitch, float roll, int frames);

    void Move() override;
    // Begin: the camera view and projection.
    void Draw() override;
    // End: the fixed screen view and projection.
    void End();

    // The shake offset drawn for amplitude s: (Next % s) - s / 2, and no draw for 0.
    static int ShakeOffset(int amplitude);

    int GetShakeX() const { return mShakeX.GetValue(); }
    int GetShakeY() const { return mShakeY.GetValue(); }
    int GetCentreX() const { return mCentreX.GetValue(); }
    int GetCentreY() const { return mCentreY.GetValue(); }
    int GetWidth() const { return mWidth.GetValue(); }
    int GetHeight() const { return mHeight.GetValue(); }
    float GetYaw() const { return mYaw.GetValue(); }
    float GetPitch() const { return mPitch.GetValue(); }
    float GetRoll() const { return mRoll.GetValue(); }
    // The view centre handed to the device by the last Move (shake included).
    int GetViewX() const { return mViewX; }
    int GetViewY() const { return mViewY; }

private:
    LinearRamp mShakeX;
    LinearRamp mShakeY;
    LinearRamp mCentreX;
    LinearRamp mCentreY;
    LinearRamp mWidth;
    LinearRamp mHeight;
    TweenTrack mYaw;
    TweenTrack mPitch;
    TweenTrack mRoll;
    TovTask<AdvCamera> mEndTask;
    int mViewX = kScreenWidth / 2;
    int mViewY = kScreenHeight / 2;
};
