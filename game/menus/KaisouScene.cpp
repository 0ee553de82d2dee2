/*
 * Wraps KaisouSceneImpl as a scene: Init builds a host over the root and the impl around the
 * scene's finished flag, and the player view lists the GUI only while no slide runs.
 */
#include "game/menus/KaisouScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/KaisouSceneImpl.h"

KaisouScene::KaisouScene() = default;

KaisouScene::~KaisouScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int KaisouScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<KaisouSceneImpl>(new KaisouSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void KaisouScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void KaisouScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl && !finished && mImpl->GetDirection() == KaisouSceneImpl::kNone)
        AddGuiButtons(mImpl->GetGui(), "recollection", view);
}
