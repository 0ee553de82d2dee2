/*
 * Forwards the scene's work to a ClimbSceneImpl that Init creates. Until then, Execute and
 * DescribeForPlayer do nothing.
 */
#include "game/minigames/climb/ClimbScene.h"

#include "game/minigames/climb/ClimbSceneImpl.h"

ClimbScene::ClimbScene() = default;

ClimbScene::~ClimbScene() {
    mImpl.Release();
}

int ClimbScene::Init() {
    mImpl.Reset(new ClimbSceneImpl(this, root));
    return mImpl->Init();
}

void ClimbScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void ClimbScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
