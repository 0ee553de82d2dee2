/*
 * Forwards the scene's Init, Execute and player description to an implementation built in Init.
 * Before Init, Execute and DescribeForPlayer do nothing.
 */
#include "game/minigames/musi/MusiScene.h"

#include "game/minigames/musi/MusiSceneImpl.h"

MusiScene::MusiScene() = default;

MusiScene::~MusiScene() {
    mImpl.Release();
}

int MusiScene::Init() {
    mImpl.Reset(new MusiSceneImpl(this, root));
    return mImpl->Init();
}

void MusiScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void MusiScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
