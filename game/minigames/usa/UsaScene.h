#pragma once
// The rabbit minigame (scene 6): watch three things jump between twelve holes, then find the rabbit under
// its cover. Holds only its implementation. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class UsaSceneImpl;

class UsaScene : public SceneBase {
public:
    UsaScene();
    ~UsaScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    UsaSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<UsaSceneImpl> mImpl;
};
