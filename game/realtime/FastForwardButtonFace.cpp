/*
 * Implements the fast-forward button face. It hit-tests a circle of radius kRadius around the
 * button point and keeps a dial tween that runs from a full turn down to zero over kTurnFrames.
 * The tween is stepped only while the button is held and has its counter zeroed on release. Draw
 * puts the rim cell under the rotated dial cell.
 */
#include "game/realtime/FastForwardButtonFace.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

namespace {
constexpr float kTwoPi = 6.28318530717959f;
}

bool FastForwardButtonFace::HitTest(int x, int y) {
    return IsInCircle(static_cast<float>(x), static_cast<float>(y), kRadius);
}

void FastForwardButtonFace::Load() {
    (void)mSheet.Load("rtsys03.spr", true, true, false);
    // The start is a full turn and the end is zero, so the dial angle falls as the counter rises
    // and the dial turns backwards.
    mDial.from = kTwoPi;
    mDial.to = 0;
    mDial.frames = kTurnFrames;
    mDial.counter = 0;
}

void FastForwardButtonFace::OnRelease() {
    mPressed = false;
    // Zeroing the counter puts the dial back at its starting angle, so every press starts the turn
    // afresh.
    mDial.counter = 0;
}

void FastForwardButtonFace::Update() {
    if (mPressed) {
        mDial.StepLoop();
    }
}

void FastForwardButtonFace::Draw(int x, int y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The rim in cell 2 is drawn first so the rotated dial in cell 3 lands on top of it. A cell
    // the sheet lacks is simply skipped.
    if (TovSpriteSurfaceBase* rim = mSheet.GetSurface(2)) {
        rim->Draw(fx, fy, 0);
    }
    if (TovSpriteSurfaceBase* dial = mSheet.GetSurface(3)) {
        dial->DrawRotated(fx, fy, 0, 0, 0, mDial.Value());
    }
}
