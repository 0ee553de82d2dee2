/*
 * Forwards the scene's life to an RTSceneImpl built in Init. Execute and DescribeForPlayer do
 * nothing before that, and DescribeForPlayer also stops once the scene is finished.
 */
#include "game/realtime/RTScene.h"

#include "game/realtime/RTSceneImpl.h"

RTScene::RTScene() = default;

RTScene::~RTScene() {
    mImpl.Release();
}

int RTScene::Init() {
    // Each Init makes a fresh implementation with the scene's root and returns its result.
    mImpl.Reset(new RTSceneImpl(this, root));
    return mImpl->Init();
}

void RTScene::Execute() {
    if (mImpl) {
        mImpl->Execute();
    }
}

void RTScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl && !finished)
        mImpl->DescribeForPlayer(view);
}
