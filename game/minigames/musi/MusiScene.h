#pragma once
// The bug-catching minigame (scene 13): the player moves a catcher along the bottom with the mouse buttons
// and catches falling bugs before the time on the arc runs out; a bad bug spills caught ones again.
// Holds only its implementation. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class MusiSceneImpl;

class MusiScene : public SceneBase {
public:
    MusiScene();
    ~MusiScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    MusiSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<MusiSceneImpl> mImpl;
};
