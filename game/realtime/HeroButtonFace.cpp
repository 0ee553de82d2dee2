/*
 * Implements the hero button face. It hit-tests a circle of radius kRadius and keeps a dial tween
 * from zero to a full turn. The tween advances only in frames where the target's owner is in the
 * walk motion. Draw puts the rotated dial under the rim, then a scaled figure of the hero below
 * the centre.
 */
#include "game/realtime/HeroButtonFace.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"
#include "game/realtime/MapCharacter.h"
#include "game/world/RTChara.h"

namespace {
constexpr float kFullTurn = 6.28318530717959f;
}

bool HeroButtonFace::HitTest(int x, int y) {
    return IsInCircle(static_cast<float>(x), static_cast<float>(y), kRadius);
}

void HeroButtonFace::Load() {
    (void)mSheet.Load("rtsys03.spr", true, true, false);
    mDial.from = 0;
    mDial.to = kFullTurn;
    mDial.frames = kTurnFrames;
    mDial.counter = 0;
}

void HeroButtonFace::Update() {
    // Each link is checked every frame. With no target, no owner, or any motion other than
    // kWalkMotion, the dial holds its angle and is not reset.
    if (mTarget != nullptr && mTarget->GetOwner() != nullptr && mTarget->GetOwner()->GetState().motion == kWalkMotion) {
        mDial.StepLoop();
    }
}

void HeroButtonFace::Draw(int x, int y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Here the dial in cell 0 goes under the rim in cell 1, the reverse of the fast-forward face's
    // order.
    if (TovSpriteSurfaceBase* dial = mSheet.GetSurface(0)) {
        dial->DrawRotated(fx, fy, 0, 0, 0, mDial.Value());
    }
    if (TovSpriteSurfaceBase* rim = mSheet.GetSurface(1)) {
        rim->Draw(fx, fy, 0);
    }
    if (mTarget != nullptr) {
        // GetSpriteSet loads the hero's set if it is waiting and zeroes its off-screen count.
        // Drawing this button each frame therefore keeps the hero's set from being released by
        // NoteOnScreen.
        mTarget->GetSpriteSet().DrawScaled(fx, fy + kFigureDrop, kFigureScale, kFigureScale);
    }
}
