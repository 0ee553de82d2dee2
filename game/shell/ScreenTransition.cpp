#include "game/shell/ScreenTransition.h"

#include "game/shell/FadeEffect.h"

ScreenTransition::~ScreenTransition() {
    // The effect points at the snapshot; it goes first.
    mEffect = nullptr;
}

int ScreenTransition::Begin(int kind, int frames) {
    if (kind == kFade) {
        // The running effect is cut off at once.
        mEffect.Reset(new FadeEffect());
    } else if (!mEffect) {
        return 0;
    }
    // The back buffer holds the last frame drawn: the device keeps it across the present.
    static_cast<void>(mSnapshot.Capture());
    mEffect->SetTexture(&mSnapshot);
    return mEffect->Start(frames, mSpriteOffset);
}

void ScreenTransition::Move() {
    if (!mEffect)
        return;
    if (mEffect->IsDone())
        mEffect = nullptr;
    else
        mEffect->Tick();
}

void ScreenTransition::Draw() {
    if (mEffect)
        mEffect->Draw();
}
