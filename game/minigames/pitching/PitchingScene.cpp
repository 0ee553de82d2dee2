/*
 * Forwards the scene's life to a PitchingSceneImpl built in Init; before Init, Execute and
 * DescribeForPlayer do nothing.
 */
#include "game/minigames/pitching/PitchingScene.h"

#include "game/minigames/pitching/PitchingSceneImpl.h"

PitchingScene::PitchingScene() = default;

PitchingScene::~PitchingScene() {
    mImpl.Release();
}

int PitchingScene::Init() {
    mImpl.Reset(new PitchingSceneImpl(this, root));
    return mImpl->Init();
}

void PitchingScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void PitchingScene::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
