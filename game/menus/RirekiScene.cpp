/*
 * Hosts the mail history overlay as a scene. The scene's root is wrapped in a GameRootMenuHost,
 * and RirekiSceneImpl gets that host and the scene's finished flag. Execute forwards each frame to
 * the impl.
 */
#include "game/menus/RirekiScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/RirekiSceneImpl.h"

RirekiScene::RirekiScene() = default;

RirekiScene::~RirekiScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int RirekiScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<RirekiSceneImpl>(new RirekiSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void RirekiScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void RirekiScene::DescribeForPlayer(PlayerView& view) {
    // Nothing is described once the scene has finished.
    if (mImpl && !finished)
        mImpl->GetPanel().DescribeButtons(view, "mails");
}
