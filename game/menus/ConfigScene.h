#pragma once
// ConfigScene (scene 14): the settings overlay the game opens from the interrupt menu.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class ConfigSceneImpl;
class GameRootMenuHost;

class ConfigScene : public SceneBase {
public:
    ConfigScene();
    ~ConfigScene() override;

    int Init() override;
    void Execute() override;
    // The panel's controls once it has come to rest (GUI ids).
    void DescribeForPlayer(PlayerView& view) override;

    ConfigSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<ConfigSceneImpl> mImpl;
};
