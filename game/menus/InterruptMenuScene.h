#pragma once
// InterruptMenuScene (scene 18): the in-game menu opened with the right mouse button.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class InterruptMenuSceneImpl;

class InterruptMenuScene : public SceneBase {
public:
    InterruptMenuScene();
    ~InterruptMenuScene() override;

    int Init() override;
    void Execute() override;
    // Its main buttons, or the question's yes and no (GUI ids).
    void DescribeForPlayer(PlayerView& view) override;

    InterruptMenuSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<InterruptMenuSceneImpl> mImpl;
};
