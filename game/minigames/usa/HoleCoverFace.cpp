/*
 * Gives a cover button its face. Load loads the sheet and resets to idle. OnClick starts one
 * flight with a random top speed and angle, and ignores clicks while a flight runs. Update adds a
 * ramped step to the distance each pass, and Draw moves the current cell that far along the angle.
 */
#include "game/minigames/usa/HoleCoverFace.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

#include <cmath>
#include <numbers>

void HoleCoverFace::Load() {
    static_cast<void>(mSprite.Load("usa002.spr"));
    Reset();
}

void HoleCoverFace::OnClick() {
    if (mFlying)
        return;
    mFlying = true;
    mDistance = 0;
    // The top speed comes from the random value modulo 10, added to 20.
    mTo = 20 + static_cast<int>(TovRandom::Next() % 10);
    mElapsed = 0;
    const int degrees = 45 + static_cast<int>(TovRandom::Next() % 90);
    mAngle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
}

void HoleCoverFace::Update() {
    mSprite.Update();
    if (!mFlying)
        return;
    ++mElapsed;
    // The step grows by a tenth of the top speed each pass, with integer division. With mTo 25 the
    // steps are 2, 5, 7 and so on, reaching 25 on the tenth pass and staying there.
    mDistance += mElapsed >= kRampFrames ? mTo : mTo * mElapsed / kRampFrames;
}

void HoleCoverFace::Draw(int x, int y) {
    float dx = 0.0f;
    float dy = 0.0f;
    if (mDistance != 0) {
        dx = static_cast<float>(mDistance) * std::cos(mAngle);
        // The sine is negated because screen y grows downward, so angles from 45 to 135 degrees
        // carry the face upward.
        dy = -static_cast<float>(mDistance) * std::sin(mAngle);
    }
    CellDraw::DrawCurrent(mSprite, static_cast<float>(x) + dx, static_cast<float>(y) + dy);
}

void HoleCoverFace::Reset() {
    mSprite.SetAnimation(kIdleAnimation);
    mFlying = false;
    mDistance = 0;
    mTo = 0;
    mElapsed = 0;
}
