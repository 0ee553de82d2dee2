#pragma once
// Everything one adventure scene owns: the game host, the stage of visible objects, the message
// window and the system that drives them.

#include "engine/core/smart_ptr.h"
#include "game/adventure/AdvGameHost.h"
#include "game/adventure/AdvMessageWindow.h"
#include "game/adventure/AdvSceneStage.h"
#include "game/adventure/AdvSystem.h"

class AdvSceneParts {
public:
    explicit AdvSceneParts(GameRoot& root) : host(root), stage(host), system(host, stage, message) {}

    // Sub-object priorities above the scene's own move and draw priorities (+0x10000 already added).
    static constexpr std::uint32_t kMessageMove = 42;
    static constexpr std::uint32_t kMessageDraw = 42;

    AdvGameHost host;
    AdvSceneStage stage;
    AdvMessageWindow message;
    AdvSystem system;
};
