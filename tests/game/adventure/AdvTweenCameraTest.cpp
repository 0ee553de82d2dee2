// Tweens and the camera: integer position steps, retargeting from the current value, scale and
// rotation units, jumps, and the camera's shake offsets and ramps with a scripted random source.

#include <gtest/gtest.h>

#include <vector>

#include "engine/util/TovRandom.h"
#include "game/adventure/AdvCamera.h"
#include "game/adventure/AdvTween.h"

TEST(AdvTween, PositionStepsInIntegersAndRetargetsFromTheCurrentValue) {
    AdvTween tween;
    tween.SetPosition(10, 0, 3);
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
        tween.Step();
        xs.push_back(tween.GetX());
    }
    EXPECT_EQ(xs, (std::vector<int>{3, 6, 10, 10}));

    // A new 10-frame move half way through a 10-frame move starts from where it stands.
    AdvTween half;
    half.SetPosition(0, 100, 10);
    for (int i = 0; i < 5; ++i)
        half.Step();
    ASSERT_EQ(half.GetY(), 50);
    half.SetPosition(100, 0, 10);
    EXPECT_EQ(half.GetX(), 0);
    EXPECT_EQ(half.GetY(), 50);
    for (int i = 0; i < 5; ++i)
        half.Step();
    EXPECT_EQ(half.GetX(), 50);
    EXPECT_EQ(half.GetY(), 25);

    // 0 frames jumps at once.
    half.SetPosition(-7, 9, 0);
    EXPECT_EQ(half.GetX(), -7);
    EXPECT_EQ(half.GetY(), 9);
}

TEST(AdvTween, ScaleRotationAndAlphaUnits) {
    AdvTween tween;
    EXPECT_FLOAT_EQ(tween.GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(tween.GetScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(tween.GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(tween.GetRoll(), 0.0f);

    tween.SetScale(500, 500, 0);
    EXPECT_FLOAT_EQ(tween.GetScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(tween.GetScaleY(), 0.5f);
    tween.SetScale(0, 0, 0);
    EXPECT_FLOAT_EQ(tween.GetScaleX(), 0.0f);

    tween.SetRotation(90, 0, 180, 2);
    tween.Step();
    EXPECT_FLOAT_EQ(tween.GetYaw(), 45 * 0.017453292f);
    EXPECT_FLOAT_EQ(tween.GetRoll(), 90 * 0.017453292f);
    tween.Step();
    EXPECT_FLOAT_EQ(tween.GetRoll(), 180 * 0.017453292f);

    tween.SetAlpha(0.0f, 4);
    tween.Step();
    EXPECT_FLOAT_EQ(tween.GetAlpha(), 0.75f);
}

TEST(AdvCamera, ShakeOffsetsStayInsideTheAmplitude) {
    // Amplitude 8: (Next % 8) - 4, so the view moves by -4 to +3.
    TovScriptedRandom random({0, 7, 8, 15, 3, 4});
    TovRandom::Scoped scoped(random);
    for (const int expected : {-4, 3, -4, 3, -1, 0})
        EXPECT_EQ(AdvCamera::ShakeOffset(8), expected);
    EXPECT_EQ(random.Drawn(), 6u);
    // Amplitude 0 draws nothing; a negative amplitude shakes by its size.
    EXPECT_EQ(AdvCamera::ShakeOffset(0), 0);
    EXPECT_EQ(random.Drawn(), 6u);
    EXPECT_EQ(AdvCamera::ShakeOffset(-8), -4);
}

TEST(AdvCamera, ShakeFallsLinearlyAndStopsAtOnce) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    AdvCamera camera;
    camera.SetShake(16, 16, 0, 0, 60);
    EXPECT_EQ(camera.GetShakeX(), 16) << "the ramp starts from the given start value";
    for (int frame = 1; frame <= 60; ++frame) {
        camera.Move();
        ASSERT_EQ(camera.GetShakeX(), 16 - 16 * frame / 60) << frame;
        ASSERT_EQ(camera.GetShakeY(), 16 - 16 * frame / 60) << frame;
        // With every draw 0 the offset is -s/2 of the amplitude of this frame.
        ASSERT_EQ(camera.GetViewX(), 320 - camera.GetShakeX() / 2) << frame;
    }
    // Kind 0 with 0 frames and end values 0 stops a running shake at once.
    camera.SetShake(8, 8, 8, 8, 30);
    camera.Move();
    camera.SetShake(8, 8, 0, 0, 0);
    EXPECT_EQ(camera.GetShakeX(), 0);
    const std::size_t drawn = random.Drawn();
    camera.Move();
    EXPECT_EQ(random.Drawn(), drawn) << "no shake, no random draw";
    EXPECT_EQ(camera.GetViewX(), 320);
    EXPECT_EQ(camera.GetViewY(), 240);
}

TEST(AdvCamera, ViewAndRotationRampFromTheirCurrentValues) {
    AdvCamera camera;
    EXPECT_EQ(camera.GetCentreX(), 320);
    EXPECT_EQ(camera.GetCentreY(), 240);
    EXPECT_EQ(camera.GetWidth(), 640);
    EXPECT_EQ(camera.GetHeight(), 480);
    camera.SetView(160, 120, 320, 240, 4);
    camera.Move();
    EXPECT_EQ(camera.GetCentreX(), 280);
    EXPECT_EQ(camera.GetWidth(), 560);
    camera.SetView(0, 0, 0, 0, 0);
    EXPECT_EQ(camera.GetCentreX(), 0);
    camera.SetRotation(0.0f, 0.0f, 1.0f, 2);
    camera.Move();
    EXPECT_FLOAT_EQ(camera.GetRoll(), 0.5f);
}
