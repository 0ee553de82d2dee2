#pragma once
// AlbumScene (scene 23): the picture album among the extras.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class AlbumSceneImpl;

class AlbumScene : public SceneBase {
public:
    AlbumScene();
    ~AlbumScene() override;

    int Init() override;
    void Execute() override;
    // Back and the page buttons (GUI ids) while browsing.
    void DescribeForPlayer(PlayerView& view) override;

    AlbumSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<AlbumSceneImpl> mImpl;
};
