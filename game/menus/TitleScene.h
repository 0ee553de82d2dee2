#pragma once
// TitleScene (scene 0): the title menu.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class TitleSceneImpl;

class TitleScene : public SceneBase {
public:
    TitleScene();
    ~TitleScene() override;

    int Init() override;
    void Execute() override;
    // The buttons of the panel on show once it has come to rest.
    void DescribeForPlayer(PlayerView& view) override;

    TitleSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<TitleSceneImpl> mImpl;
};
