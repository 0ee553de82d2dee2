/*
 * Steps: 1 standing, 2 pacing, 3 walking to (18, 33), 4 at (6, 6), 5 in place 4, 6 following in
 * place 14. Think acts only when idle, pacing at step 2 and approaching the hero at step 6.
 * QueueWalkOff queues the whole walk at once, with its step and speed changes inside the queue, so
 * each takes effect only when reached.
 */
#include "game/world/characters/RTChara339.h"

#include <cstdlib>

namespace {

constexpr int kMeetX = 18;
constexpr int kMeetY = 33;
constexpr int kPauseReach = 18;
constexpr int kPauseFramesPerTile = 10;

} // namespace

void RTChara339::BeginDay(int dayIndex) {
    mHeroChara = FindObject(0);
    if (dayIndex == 0) {
        PlaceNow(0);
        StepNow(0);
    }
}

void RTChara339::Think() {
    if (!IsIdle()) {
        return;
    }
    if (mState.step == 2) {
        // Targets lie in x 17-18 and y 32-37, followed by a stand of 60 to 119 frames facing
        // direction 0.
        const int y = 32 + RandBelow(6);
        const int x = 17 + RandBelow(2);
        WalkTo(x, y, 1);
        SetMotion(0);
        SetDirection(0);
        Wait(60 + RandBelow(60));
    } else if (mState.step == 6) {
        Approach(mHeroChara, 1);
    }
}

int RTChara339::TalkEvent() {
    switch (mState.step) {
    case 1:
    case 2:
        return 862;
    case 4:
        return 864;
    case 5:
        return 630;
    default:
        return -1;
    }
}

void RTChara339::QueueWalkOff(int waitFrames) {
    // The pause is measured from where it stood when the story called it, not from where it is later.
    const int x0 = mState.TileX();
    const int y0 = mState.TileY();
    // Example: standing at (17, 35) is 1 + 2 = 3 tiles off, so the pause is (18 - 3) * 10 = 150
    // frames. Eighteen or more tiles off gives no pause.
    const int pause = (kPauseReach - std::abs(x0 - kMeetX) - std::abs(y0 - kMeetY)) * kPauseFramesPerTile;
    // Read now: the story counts this play only after the message.
    const bool playedBefore = AdvPlayed(863);
    ClearActions();
    Wait(waitFrames);
    SetSpeed(10);
    SetStep(3);
    WalkTo(kMeetX, kMeetY, 1);
    SetMotion(0);
    SetDirection(1);
    if (pause > 0) {
        Wait(pause);
    }
    WalkTo(6, 6, 1);
    SetMotion(0);
    SetDirection(0);
    SetStep(4);
    SetSpeed(24);
    // After an earlier play it waits 3000 frames and leaves for place 0 at step 0. Otherwise it
    // waits 2850 frames and resumes pacing at step 2.
    if (playedBefore) {
        Wait(3000);
        SetStep(0);
        GoToPlace(0, 1);
    } else {
        Wait(2850);
        SetStep(2);
    }
}

void RTChara339::OnMessage(int message, int argument) {
    switch (message) {
    case 629:
        ClearActions();
        MoveToPlace(4);
        StepNow(5);
        TileNow(8, 2);
        IconNow(1);
        PoseNow(1, 3);
        break;
    case 817:
        ClearActions();
        MoveToPlace(14);
        TileNow(17, 18);
        IconNow(0);
        StepNow(6);
        SpeedNow(24);
        break;
    case 818:
    case 819:
    case 820:
        ClearActions();
        Wait(argument);
        TileNow(17, 18);
        break;
    case 859:
        PlaceNow(11);
        TileNow(19, 37);
        PoseNow(0, 0);
        StepNow(1);
        IconNow(1);
        mState.classFlag = 1; // the stand flag
        break;
    case 860:
        mState.classFlag = 0;
        StepNow(2);
        break;
    case 863:
        QueueWalkOff(argument);
        break;
    case 864:
        ClearActions();
        MoveToPlace(0);
        break;
    default:
        break;
    }
}
