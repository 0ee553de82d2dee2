/*
 * Owns the icon sheet and the current motion; Update and Draw pass straight through to the motion
 * and do nothing while no type is set.
 */
#include "game/shell/EffectIcon.h"

#include "game/shell/IconEffects.h"

void EffectIcon::Load() {
    (void)mSheet.Load(kSheetName, true, true, false);
}

void EffectIcon::SetEffect(int type) {
    if (type == 0) {
        mEffect = nullptr;
    } else if (type >= IconEffect::kMinType && type <= IconEffect::kMaxType) {
        mEffect = CreateIconEffect(type);
    }
}

void EffectIcon::Update() {
    if (mEffect) {
        mEffect->Update();
    }
}

void EffectIcon::Draw(int x, int y, bool mirrored) {
    if (mEffect) {
        mEffect->Draw(mSheet, x, y, mirrored);
    }
}
