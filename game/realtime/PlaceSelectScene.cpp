#include "game/realtime/PlaceSelectScene.h"

#include "game/realtime/PlaceSelectSceneImpl.h"
#include "game/shell/GameRoot.h"

PlaceSelectScene::PlaceSelectScene() = default;

PlaceSelectScene::~PlaceSelectScene() {
    mImpl.Release();
}

int PlaceSelectScene::Init() {
    mImpl.Reset(new PlaceSelectSceneImpl(this, root));
    return mImpl->StartScene();
}

void PlaceSelectScene::Execute() {
    root->GetCursor().SetShape(0);
}
