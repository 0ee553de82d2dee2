/*
 * Runs the time-progress scene frame by frame: Start places the background and gauge on the task
 * ladder, then Execute counts down, starts the game state's worker, and copies its percent into
 * the gauge.
 */
#include "game/realtime/TimeWaitSceneImpl.h"

#include "game/realtime/TimeWaitScene.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/TimeProgress.h"

TimeWaitSceneImpl::TimeWaitSceneImpl(TimeWaitScene* scene, GameRoot* root) : mScene(scene), mRoot(root) {}

TimeWaitSceneImpl::~TimeWaitSceneImpl() {
    // Closed before the worker finished: it must stop touching the world before anything it uses goes.
    if (mProgress && !mProgress->IsDone()) {
        mRoot->GetGameState().StopTimeProgress();
    }
    mProgress.Release();
}

int TimeWaitSceneImpl::Start() {
    SceneParameterStore& params = mRoot->GetParameters();
    // Both priorities come from scene parameters and are offset above kSceneObjectBase, with the
    // gauge two steps above the background.
    const std::uint32_t m = static_cast<std::uint32_t>(
        params.Get(RoutingKey::kTimeWaitMovePriority, static_cast<int>(kDefaultMovePriority)));
    const std::uint32_t d = static_cast<std::uint32_t>(
        params.Get(RoutingKey::kTimeWaitDrawPriority, static_cast<int>(kDefaultDrawPriority)));
    using priority::kSceneObjectBase;
    (void)mBackground.Start(m + kSceneObjectBase + 1, d + kSceneObjectBase + 1, true);
    (void)mGauge.Start(m + kSceneObjectBase + 3, d + kSceneObjectBase + 3, true);
    mRoot->GetCursor().SetShape(-1);
    mWaitCounter = kWaitFrames;
    return 0;
}

void TimeWaitSceneImpl::Execute() {
    if (mWaitCounter < 0) {
        // With no progress object the scene never sets finished.
        if (mProgress) {
            mGauge.SetValue(mProgress->GetPercent());
            if (mProgress->IsDone()) {
                mScene->finished = true;
            }
        }
        return;
    }
    // The counter starts at 20: calls at 20 down to 1 only decrement, the call at 0 starts the
    // worker, and from -1 on the gauge follows progress.
    if (mWaitCounter == 0) {
        const int frames = mRoot->GetParameters().Get(RoutingKey::kTimeWaitWaitFrame, kRestOfDay);
        mProgress = mRoot->GetGameState().StartTimeProgress(frames);
    }
    --mWaitCounter;
}
