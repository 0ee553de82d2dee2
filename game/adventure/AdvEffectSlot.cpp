/*
 * Holds at most one effect, chosen by kind at creation, and passes commands, per-frame moves and
 * draws on to it. The effect is dropped as soon as its Update reports that it has ended.
 */
#include "game/adventure/AdvEffectSlot.h"

#include "engine/log/TovLog.h"
#include "game/adventure/AdvCloudEffect.h"
#include "game/adventure/AdvParticleEffect.h"
#include "game/adventure/AdvStreakEffect.h"

void AdvEffectSlot::Create(int kind, const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings) {
    if (kind < kParticles || kind > kClouds) {
        TovLog::Printf("ADV: effect kind %d does not exist; the slot keeps its effect\n", kind);
        return;
    }
    // The old effect is destroyed before the new one is built, so two effects never exist at once.
    mEffect.reset();
    if (kind == kParticles)
        mEffect = std::make_unique<AdvParticleEffect>(vars, strings);
    else if (kind == kStreaks)
        mEffect = std::make_unique<AdvStreakEffect>(vars);
    else
        mEffect = std::make_unique<AdvCloudEffect>();
}

void AdvEffectSlot::Command(const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings) {
    if (mEffect)
        mEffect->Command(vars, strings);
}

void AdvEffectSlot::Move() {
    // Update runs once per Move. A true result frees the effect, and later calls do nothing until
    // the next Create.
    if (mEffect && mEffect->Update())
        mEffect.reset();
}

void AdvEffectSlot::Draw() {
    if (mEffect)
        mEffect->Draw();
}
