#pragma once
// The fly-swatting minigame (scene 4): flies come in as the level's spawn file says and the player swats
// them with the mouse; every fly down before the time is up wins. Holds only its implementation.
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class SceneFlyHitImpl;

class SceneFlyHit : public SceneBase {
public:
    SceneFlyHit();
    ~SceneFlyHit() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    SceneFlyHitImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<SceneFlyHitImpl> mImpl;
};
