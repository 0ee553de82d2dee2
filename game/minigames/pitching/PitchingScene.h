#pragma once
// The pitching minigame (scene 5): aim each pitch with a timing gauge; three strikes win, one hit loses, a
// foul repeats the pitch. Holds only its implementation. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class PitchingSceneImpl;

class PitchingScene : public SceneBase {
public:
    PitchingScene();
    ~PitchingScene() override;

    int Init() override;
    void Execute() override;
    void DescribeForPlayer(PlayerView& view) override;

    PitchingSceneImpl* GetImpl() const { return mImpl.Get(); }

private:
    smart_ptr<PitchingSceneImpl> mImpl;
};
