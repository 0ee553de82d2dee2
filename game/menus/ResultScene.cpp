#include "game/menus/ResultScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/ResultSceneImpl.h"

ResultScene::ResultScene() = default;

ResultScene::~ResultScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int ResultScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<ResultSceneImpl>(new ResultSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void ResultScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}
