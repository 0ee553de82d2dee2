#pragma once
// The climb minigame (scene 9): the hero climbs a scrolling wall and dodges objects falling down three
// lanes; the wall stopping at its top wins. Holds only its implementation.
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class ClimbSceneImpl;

class ClimbScene : public SceneBase {
public:
    ClimbScene();
    ~ClimbScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    ClimbSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<ClimbSceneImpl> mImpl;
};
