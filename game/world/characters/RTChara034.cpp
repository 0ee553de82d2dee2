/*
 * Runs classmate 34's laps in place 1 and seats it below the object of type 460 in place 11. The
 * seat tile is read from that object each time. BeginDay, message 279 and message 815 therefore
 * need that object; without it a line is logged and the character is not moved there. BeginDay
 * also samples parameter 100 into mClub100. When seated, it counts parameters 64 to 77 into
 * mFiveFlagsSet, and both values steer TalkEvent.
 */
#include "game/world/characters/RTChara034.h"

#include "engine/log/TovLog.h"

#include <algorithm>

namespace {

// Only the pose and rest motions are given; the eve and back moves are left out.
const ClassmateMessages kMessages = {
    .poseMotion = 2,
    .restMotion = 3,
};

constexpr int kSeatMark = 460;
// Think applies these speeds with SpeedNow before queueing the dash and the lap.
constexpr int kDashSpeed = 15;
constexpr int kRunSpeed = 24;

} // namespace

bool RTChara034::SeatTile(int& x, int& y) const {
    const RTChara* mark = FindObject(kSeatMark);
    if (mark == nullptr) {
        TovLog::Printf("chara %d: no object %d to sit by", GetId(), kSeatMark);
        return false;
    }
    x = mark->GetState().TileX();
    y = mark->GetState().TileY();
    return true;
}

void RTChara034::TileBelowSeatMark() {
    int x = 0;
    int y = 0;
    if (SeatTile(x, y)) {
        // Places it one row below the marker, the same spot message 279 reaches by walking.
        TileNow(x, y + 1);
    }
}

void RTChara034::BeginDay(int /*dayIndex*/) {
    const int step = mState.step;
    // Steps 2 and 3 restart seated as step 3. Icon 5 shows only when five flags are set and ADV
    // 1051 has not played.
    if (step == 2 || step == 3) {
        ClearActions();
        PlaceNow(11);
        TileBelowSeatMark();
        SpeedNow(24);
        StepNow(3);
        if (EveningParam()) {
            PoseNow(3, 1);
            IconNow(0);
        } else {
            PoseNow(2, 1);
            int set = 0;
            // Example: if parameters 64, 65, 70, 71 and 77 are nonzero, the count is 5, which is
            // enough for mFiveFlagsSet.
            for (int i = 64; i <= 77; ++i) {
                set += Param(i) != 0 ? 1 : 0;
            }
            mFiveFlagsSet = set >= 5;
            IconNow(mFiveFlagsSet && !AdvPlayed(1051) ? 5 : 0);
        }
    } else if (step == 0 || step == 1) {
        // For steps 0 and 1, the closing stretch of the lap is queued, and it is put at once on
        // tile 67,44 of place 1 as step 0.
        PoseWait(400, 0, 1);
        WalkStraight(43, 1, false);
        PoseWait(400, 0, 1);
        WalkStraight(41, 1, false);
        PoseWait(400, 0, 1);
        PlaceNow(1);
        TileNow(67, 44);
        SpeedNow(24);
        PoseNow(0, 1);
        StepNow(0);
        IconNow(1);
    }
    mClub100 = Param(100) == 1;
}

std::string RTChara034::SpriteFile() {
    return mState.place == 1 ? "cs091bt.txt" : "";
}

void RTChara034::Think() {
    if (!IsIdle()) {
        return;
    }
    // The speed of each part of the run is set when the part is queued, not when it starts.
    if (mState.step == 0) {
        SpeedNow(kDashSpeed);
        SetIcon(0);
        // Keeps its current column and dashes to row 10.
        WalkTo(mState.TileX(), 10, 2);
        SetIcon(mClub100 ? 4 : 1);
        // The step changes at once, but Think waits for an idle queue, so the lap starts only
        // after the dash.
        StepNow(1);
    } else if (mState.step == 1) {
        SpeedNow(kRunSpeed);
        WalkStraight(8, 1, false);
        WalkStraight(69, 1, true);
        WalkStraight(44, 1, false);
        WalkStraight(67, 1, true);
        PoseWait(281, 0, 1);
        WalkStraight(43, 1, false);
        PoseWait(20, 0, 1);
        WalkStraight(41, 1, false);
        PoseWait(60, 0, 1);
        StepNow(0);
    }
}

int RTChara034::TalkEvent() {
    // If parameter 9 is not 3, every step gives 275.
    if (Param(9) != 3) {
        return 275;
    }
    switch (mState.step) {
    case 0:
        if (Param(45) == 2 || !AdvPlayed(276)) {
            return 276;
        }
        if (mClub100) {
            return 279;
        }
        return Param(100) == 1 ? 278 : 277;
    case 3:
        if (EveningParam()) {
            return 907;
        }
        if (!AdvPlayed(279)) {
            return 279;
        }
        // Example: five flags set and ADV 1051 not played gives 1051. Otherwise the result is
        // 1028.
        return AdvPlayed(1051) || !mFiveFlagsSet ? 1028 : 1051;
    case 4:
        return 572;
    default:
        return -1;
    }
}

void RTChara034::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 279: {
        ClearActions();
        StepNow(2);
        IconNow(0);
        int x = 0;
        int y = 0;
        // Without the marker, it is left at step 2 with its actions cleared.
        if (!SeatTile(x, y)) {
            break;
        }
        // A wait that comes out negative ends at once.
        Wait(std::max(argument - 10, 0));
        // Walks to one column right and one row below the marker, then goes straight to the
        // marker's column and sits as step 3.
        GoToPlace(11, 1);
        WalkTo(x + 1, y + 1, 1);
        WalkStraight(x, 1, true);
        SetDirection(1);
        SetMotion(2);
        SetStep(3);
        break;
    }
    case 809:
        // Puts it on tile 70,44 of place 1 as step 4, where TalkEvent gives 572.
        ApplySpot({.place = 1, .x = 70, .y = 44, .motion = 0, .direction = 1, .icon = 1, .step = 4});
        break;
    case 815:
        // 815 seats it at once, skipping the walk that message 279 queues.
        MoveToPlace(11);
        PoseNow(2, 1);
        TileBelowSeatMark();
        IconNow(0);
        StepNow(3);
        break;
    case 1051:
        IconNow(0);
        break;
    default:
        break;
    }
}
