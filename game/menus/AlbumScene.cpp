/*
 * Creates a menu host over the root and the album logic, giving the logic a pointer to this
 * scene's finished flag. It forwards Execute and lists GUI buttons only while browsing.
 */
#include "game/menus/AlbumScene.h"

#include "game/menus/AlbumSceneImpl.h"
#include "game/menus/GameRootMenuHost.h"

AlbumScene::AlbumScene() = default;

AlbumScene::~AlbumScene() {
    // The logic keeps a raw pointer to the host, so it is released first.
    mImpl = nullptr;
    mHost = nullptr;
}

int AlbumScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<AlbumSceneImpl>(new AlbumSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void AlbumScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void AlbumScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl && !finished && mImpl->GetState() == AlbumSceneImpl::kBrowsing)
        AddGuiButtons(mImpl->GetGui(), "album", view);
}
