/*
 * Wraps the settings overlay as a scene: Init wraps the game root in a GameRootMenuHost and gives
 * it, with the scene's finished flag, to a ConfigSceneImpl, which Execute and DescribeForPlayer
 * then forward to.
 */
#include "game/menus/ConfigScene.h"

#include "game/menus/ConfigSceneImpl.h"
#include "game/menus/GameRootMenuHost.h"

ConfigScene::ConfigScene() = default;

// The impl keeps a raw pointer to the host, so it is released before the host.
ConfigScene::~ConfigScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int ConfigScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<ConfigSceneImpl>(new ConfigSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void ConfigScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void ConfigScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl && !finished)
        mImpl->GetPanel().DescribeButtons(view, "settings");
}
