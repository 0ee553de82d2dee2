#pragma once
// CharaInfoScene (scene 16): the classmates' information, an overlay opened from the interrupt menu.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class CharaInfoSceneImpl;

class CharaInfoScene : public SceneBase {
public:
    CharaInfoScene();
    ~CharaInfoScene() override;

    int Init() override;
    void Execute() override;
    // The panel's controls once it has come to rest (GUI ids).
    void DescribeForPlayer(PlayerView& view) override;

    CharaInfoSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<CharaInfoSceneImpl> mImpl;
};
