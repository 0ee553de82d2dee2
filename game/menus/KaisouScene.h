#pragma once
// KaisouScene (scene 21): the recollection mode.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class GameRootMenuHost;
class KaisouSceneImpl;

class KaisouScene : public SceneBase {
public:
    KaisouScene();
    ~KaisouScene() override;

    int Init() override;
    void Execute() override;
    // Back, the page buttons and the open entries (GUI ids) between slides.
    void DescribeForPlayer(PlayerView& view) override;

    KaisouSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<GameRootMenuHost> mHost;
    smart_ptr<KaisouSceneImpl> mImpl;
};
