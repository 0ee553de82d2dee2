#pragma once
// The adventure scene (id 1): plays the compiled script named by "ADVScene::LoadScriptName" and
// finishes when it ends, after writing the chosen items and the story values back. The work is done
// by AdvSystem; the scene owns it with the host, stage and message window it drives.

#include <memory>

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

class AdvSceneParts;
class AdvSceneStage;
class AdvSystem;

class ADVScene : public SceneBase {
public:
    static constexpr int kSceneId = 1;

    ADVScene();
    ~ADVScene() override;

    int Init() override;
    void Execute() override;
    // The choice bars or item icons while their window waits, else a click to go on while the
    // script waits for one.
    void DescribeForPlayer(PlayerView& view) override;

    // The running system, null before Init.
    AdvSystem* GetSystem();
    // Its visible objects, null before Init.
    AdvSceneStage* GetStage();

private:
    smart_ptr<AdvSceneParts> mParts;
};
