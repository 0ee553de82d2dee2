#pragma once
// The maze minigame (scene 10): the hero walks a quarter-view maze by himself and the player steers him
// with the two buttons; reaching a goal cell before the time runs out wins. Holds only its implementation.
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class MazeSceneImpl;

class MazeScene : public SceneBase {
public:
    MazeScene();
    ~MazeScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    MazeSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<MazeSceneImpl> mImpl;
};
