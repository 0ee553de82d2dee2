#pragma once
// SceneBase: one scene of the game, a single task with the root it reaches the shared services through
// and a flag it raises when it is done. The router sets `root`, then starts the scene at the main-scene or
// overlay priority (TovSingleTask::Start runs Init); the scene never deletes itself, the router releases
// it. A concrete scene holds its implementation through a shared pointer and lets it go in its own
// destructor, so nothing of the scene outlives the services it used. Main thread only.

#include "engine/task/TovSingleTask.h"
#include "game/shell/PlayerView.h"

class GameRoot;

class SceneBase : public TovSingleTask {
public:
    SceneBase() = default;
    ~SceneBase() override;

    // Builds the scene's pieces and reads its input keys; 0 on success.
    int Init() override = 0;
    // One frame of the scene; raises `finished` when done.
    void Execute() override = 0;

    // What a player sees of the scene now (what to click on; a minigame's moving pictures as drawn);
    // changes nothing. The base offers nothing.
    virtual void DescribeForPlayer(PlayerView& view) { (void)view; }

    // Set by the router before the scene is started; never null while the scene runs.
    GameRoot* root = nullptr;
    // Raised by the scene; the router replaces a finished main scene two frames later.
    bool finished = false;
};
