#pragma once
// The time-progress screen (scene 19): game time runs forward in one stretch on the game state's worker
// while a gauge shows how far it has come. The scene holds only its implementation. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class TimeWaitSceneImpl;

class TimeWaitScene : public SceneBase {
public:
    TimeWaitScene();
    ~TimeWaitScene() override;

    // Builds the picture and the gauge; always 0.
    int Init() override;
    void Execute() override;

    TimeWaitSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<TimeWaitSceneImpl> mImpl;
};
