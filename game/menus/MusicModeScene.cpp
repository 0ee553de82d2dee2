/*
 * Wraps MusicModeSceneImpl as a scene. Init creates a host over the game root and then the
 * implementation, which sets finished directly. Execute forwards each frame.
 */
#include "game/menus/MusicModeScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/MusicModeSceneImpl.h"

MusicModeScene::MusicModeScene() = default;

MusicModeScene::~MusicModeScene() {
    // The implementation is released before the host it points to.
    mImpl = nullptr;
    mHost = nullptr;
}

int MusicModeScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<MusicModeSceneImpl>(new MusicModeSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void MusicModeScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void MusicModeScene::DescribeForPlayer(PlayerView& view) {
    // Buttons are listed only while no page slide runs and the scene is not finished.
    if (mImpl && !finished && mImpl->GetDirection() == MusicModeSceneImpl::kNone)
        AddGuiButtons(mImpl->GetGui(), "music", view);
}
