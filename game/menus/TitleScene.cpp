#include "game/menus/TitleScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/TitleSceneImpl.h"

TitleScene::TitleScene() = default;

TitleScene::~TitleScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int TitleScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<TitleSceneImpl>(new TitleSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void TitleScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}
