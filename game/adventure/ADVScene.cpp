#include "game/adventure/ADVScene.h"

#include "game/adventure/AdvSceneParts.h"
#include "game/shell/GameRoot.h"

ADVScene::ADVScene() = default;

ADVScene::~ADVScene() {
    mParts = smart_ptr<AdvSceneParts>();
}

int ADVScene::Init() {
    mParts = smart_ptr<AdvSceneParts>(new AdvSceneParts(*root));
    AdvSceneParts& parts = *mParts;
    parts.system.Init();
    const auto move = static_cast<std::uint32_t>(parts.system.GetMovePriority());
    const auto draw = static_cast<std::uint32_t>(parts.system.GetDrawPriority());
    parts.stage.Start(move, draw);
    static_cast<void>(
        parts.message.Start(move + AdvSceneParts::kMessageMove, draw + AdvSceneParts::kMessageDraw, true));
    return 0;
}

void ADVScene::Execute() {
    if (!mParts || finished)
        return;
    if (mParts->system.Execute())
        finished = true;
}

AdvSystem* ADVScene::GetSystem() {
    return mParts ? &mParts->system : nullptr;
}

AdvSceneStage* ADVScene::GetStage() {
    return mParts ? &mParts->stage : nullptr;
}
