/*
 * Forwards scene calls to an implementation that Init creates with this scene and its root.
 * Execute and DescribeForPlayer do nothing until Init has built it.
 */
#include "game/minigames/batting/BattingScene.h"

#include "game/minigames/batting/BattingSceneImpl.h"

BattingScene::BattingScene() = default;

BattingScene::~BattingScene() {
    mImpl.Release();
}

int BattingScene::Init() {
    mImpl.Reset(new BattingSceneImpl(this, root));
    return mImpl->Init();
}

void BattingScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void BattingScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
