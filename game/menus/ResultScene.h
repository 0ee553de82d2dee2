#pragma once
// ResultScene (scene 17): the end-of-day report, its result menu and saving.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class ResultSceneImpl;

class ResultScene : public SceneBase {
public:
    ResultScene();
    ~ResultScene() override;

    int Init() override;
    void Execute() override;
    // The menu, or the sub-panel on show, once it has come to rest.
    void DescribeForPlayer(PlayerView& view) override;

    ResultSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<ResultSceneImpl> mImpl;
};
