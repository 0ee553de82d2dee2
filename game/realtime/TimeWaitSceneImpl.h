#pragma once
// The work of the time-progress scene: 20 frames of the picture alone, then the game state's worker is
// started with "TimeWaitScene::WaitFrame" frames, then the gauge follows its percent until it reads 100,
// on which frame the scene finishes. While the worker runs the scene only reads its progress; the world
// is the worker's. A scene released before 100 (the program closing) has the worker stopped and joined
// first. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/realtime/TimeWaitBackground.h"
#include "game/realtime/TimeWaitGauge.h"
#include "game/shell/PriorityLadder.h"

#include <cstdint>

class GameRoot;
class TimeProgress;
class TimeWaitScene;

class TimeWaitSceneImpl {
public:
    static constexpr std::uint32_t kDefaultMovePriority = priority::kOverlayMove;
    static constexpr std::uint32_t kDefaultDrawPriority = priority::kFilterBegin;
    static constexpr int kWaitFrames = 20;
    // "TimeWaitScene::WaitFrame" when missing: the rest of the day.
    static constexpr int kRestOfDay = -1;

    TimeWaitSceneImpl(TimeWaitScene* scene, GameRoot* root);
    virtual ~TimeWaitSceneImpl();
    TimeWaitSceneImpl(const TimeWaitSceneImpl&) = delete;
    TimeWaitSceneImpl& operator=(const TimeWaitSceneImpl&) = delete;

    int Start();
    void Execute();

    int GetWaitCounter() const { return mWaitCounter; }
    TimeWaitGauge& GetGauge() { return mGauge; }
    TimeWaitBackground& GetBackground() { return mBackground; }
    const smart_ptr<TimeProgress>& GetProgress() const { return mProgress; }

private:
    TimeWaitScene* mScene;
    GameRoot* mRoot;
    TimeWaitBackground mBackground;
    TimeWaitGauge mGauge;
    int mWaitCounter = kWaitFrames;
    smart_ptr<TimeProgress> mProgress;
};
