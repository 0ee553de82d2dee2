#pragma once
// The batting minigame (scene 8): swing at pitches that cross the screen from left to right; ten runs win,
// ten outs lose. Holds only its implementation. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class BattingSceneImpl;

class BattingScene : public SceneBase {
public:
    BattingScene();
    ~BattingScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    BattingSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<BattingSceneImpl> mImpl;
};
