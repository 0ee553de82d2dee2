/*
 * Forwards scene calls to the implementation made in Init; Execute does nothing before Init has
 * run.
 */
#include "game/realtime/TimeWaitScene.h"

#include "game/realtime/TimeWaitSceneImpl.h"

TimeWaitScene::TimeWaitScene() = default;

TimeWaitScene::~TimeWaitScene() {
    mImpl.Release();
}

int TimeWaitScene::Init() {
    mImpl.Reset(new TimeWaitSceneImpl(this, root));
    return mImpl->Start();
}

void TimeWaitScene::Execute() {
    if (mImpl) {
        mImpl->Execute();
    }
}
