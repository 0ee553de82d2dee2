#pragma once
// One of the ten effect slots: holds at most one screen effect, replaces it when a new one is
// started, passes the command record on, and frees itself when its effect has ended.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/TovGameObject.h"
#include "game/adventure/AdvEffect.h"

class AdvEffectSlot : public TovGameObject {
public:
    static constexpr int kParticles = 0;
    static constexpr int kStreaks = 1;
    static constexpr int kClouds = 2;

    // Kinds other than 0-2 leave the slot as it is (logged).
    void Create(int kind, const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings);
    void Command(const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings);

    void Move() override;
    void Draw() override;

    AdvEffect* GetEffect() const { return mEffect.get(); }

private:
    std::unique_ptr<AdvEffect> mEffect;
};
