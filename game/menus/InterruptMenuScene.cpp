#include "game/menus/InterruptMenuScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/InterruptMenuSceneImpl.h"

InterruptMenuScene::InterruptMenuScene() = default;

InterruptMenuScene::~InterruptMenuScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int InterruptMenuScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<InterruptMenuSceneImpl>(new InterruptMenuSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void InterruptMenuScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}
