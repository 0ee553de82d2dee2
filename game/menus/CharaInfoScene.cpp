/*
 * Init creates the menu host from the scene's root and the overlay impl that uses it. Each frame
 * is then forwarded to the impl, and the panel's buttons are described until the scene is
 * finished.
 */
#include "game/menus/CharaInfoScene.h"

#include "game/menus/CharaInfoSceneImpl.h"
#include "game/menus/GameRootMenuHost.h"

CharaInfoScene::CharaInfoScene() = default;

CharaInfoScene::~CharaInfoScene() {
    // The impl holds a raw pointer to the host, so the impl is released first.
    mImpl = nullptr;
    mHost = nullptr;
}

int CharaInfoScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<CharaInfoSceneImpl>(new CharaInfoSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void CharaInfoScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void CharaInfoScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl && !finished)
        mImpl->GetPanel().DescribeButtons(view, "characters");
}
