#pragma once
// The library minigame (scene 7): remember the books as they are presented, then click them in that order.
// The implementation exists from construction on; Init only hands it the game root. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class LibSceneImpl;

class LibScene : public SceneBase {
public:
    LibScene();
    ~LibScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    LibSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<LibSceneImpl> mImpl;
};
