#pragma once
// RirekiScene (scene 15): the phone's mail history, an overlay opened from the interrupt menu.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class RirekiSceneImpl;

class RirekiScene : public SceneBase {
public:
    RirekiScene();
    ~RirekiScene() override;

    int Init() override;
    void Execute() override;
    // The panel's controls once it has come to rest (GUI ids).
    void DescribeForPlayer(PlayerView& view) override;

    RirekiSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<RirekiSceneImpl> mImpl;
};
