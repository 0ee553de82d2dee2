#pragma once
// The move and draw priorities a menu scene reads from its two keys, and where its k-th object runs.

#include "game/shell/PriorityLadder.h"

#include <cstdint>
#include <string>

class SceneParameterStore;

struct MenuPriorities {
    std::uint32_t move;
    std::uint32_t draw;

    // "<scene>::MovePriority" and "<scene>::DrawPriority", with the given defaults.
    static MenuPriorities Read(const SceneParameterStore& store, const std::string& scene,
                               std::uint32_t moveDefault = priority::kOverlayMove,
                               std::uint32_t drawDefault = priority::kFilterBegin);
    // Object k of the scene moves at move + 0x10000 + k and draws at draw + 0x10000 + k.
    std::uint32_t MoveOf(int k) const { return move + priority::kSceneObjectBase + std::uint32_t(k); }
    std::uint32_t DrawOf(int k) const { return draw + priority::kSceneObjectBase + std::uint32_t(k); }
};
