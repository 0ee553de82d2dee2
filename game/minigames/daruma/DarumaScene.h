#pragma once
// The daruma minigame (scene 20): the hero follows a watcher up a path unseen, hiding when it looks
// back; reaching the goal wins. Holds only its implementation.
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class DarumaSceneImpl;

class DarumaScene : public SceneBase {
public:
    DarumaScene();
    ~DarumaScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    DarumaSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<DarumaSceneImpl> mImpl;
};
