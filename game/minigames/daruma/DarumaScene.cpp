/*
 * Passes Init, Execute and DescribeForPlayer to an implementation made in Init; before Init the
 * last two do nothing.
 */
#include "game/minigames/daruma/DarumaScene.h"

#include "game/minigames/daruma/DarumaSceneImpl.h"

DarumaScene::DarumaScene() = default;

DarumaScene::~DarumaScene() {
    mImpl.Release();
}

int DarumaScene::Init() {
    mImpl.Reset(new DarumaSceneImpl(this, root));
    return mImpl->Init();
}

void DarumaScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void DarumaScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
