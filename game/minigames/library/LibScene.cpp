/*
 * Forwards the scene's calls to an implementation built at construction with no root; Init hands
 * it the root before running its Init.
 */
#include "game/minigames/library/LibScene.h"

#include "game/minigames/library/LibSceneImpl.h"

LibScene::LibScene() : mImpl(new LibSceneImpl(this, nullptr)) {}

LibScene::~LibScene() {
    mImpl.Release();
}

int LibScene::Init() {
    mImpl->SetRoot(root);
    return mImpl->Init();
}

void LibScene::Execute() {
    mImpl->Execute();
}

void LibScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
