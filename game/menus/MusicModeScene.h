#pragma once
// MusicModeScene (scene 22): the music player among the extras.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class MusicModeSceneImpl;

class MusicModeScene : public SceneBase {
public:
    MusicModeScene();
    ~MusicModeScene() override;

    int Init() override;
    void Execute() override;
    // Back, the page buttons, stop and the tracks (GUI ids) between slides.
    void DescribeForPlayer(PlayerView& view) override;

    MusicModeSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<MusicModeSceneImpl> mImpl;
};
