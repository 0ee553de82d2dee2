/*
 * Forwards the scene's Init, Execute and DescribeForPlayer to an implementation that Init creates;
 * until Init has run, Execute and DescribeForPlayer do nothing.
 */
#include "game/minigames/fly/SceneFlyHit.h"

#include "game/minigames/fly/SceneFlyHitImpl.h"

SceneFlyHit::SceneFlyHit() = default;

SceneFlyHit::~SceneFlyHit() {
    mImpl.Release();
}

int SceneFlyHit::Init() {
    mImpl.Reset(new SceneFlyHitImpl(this, root));
    return mImpl->Init();
}

void SceneFlyHit::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void SceneFlyHit::DescribeForPlayer(PlayerView& view) {
    if (mImpl)
        mImpl->DescribeForPlayer(view);
}
