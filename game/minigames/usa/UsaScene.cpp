/*
 * Forwards Init, Execute and the player description to an implementation made in Init. Before
 * Init, Execute and DescribeForPlayer do nothing.
 */
#include "game/minigames/usa/UsaScene.h"

#include "game/minigames/usa/UsaSceneImpl.h"

UsaScene::UsaScene() = default;

UsaScene::~UsaScene() {
    mImpl.Release();
}

int UsaScene::Init() {
    mImpl.Reset(new UsaSceneImpl(this, root));
    return mImpl->Init();
}

void UsaScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void UsaScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
