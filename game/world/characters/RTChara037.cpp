/*
 * Drives classmate 37 through its story steps. BeginDay puts it back by step, and Think starts
 * each timed outing. TalkEvent turns step and story values into an ADV number, and OnMessage moves
 * it after those ADVs. Outings go 0→2→4→6 (odd steps mean walking), ADV 285 gives step 7, ADV 287
 * seats it at step 9, and the shared messages give steps 9 and 10.
 */
#include "game/world/characters/RTChara037.h"

namespace {

// Used both by the shared messages and by ADV 287, so both seat it on the same object.
constexpr int kSeatProp = 459;

// clang-format off
constexpr Placement kHome = {.place = 3, .x = 17, .y = 18, .pose = Pose(0, 0), .speed = 24, .icon = 5, .newStep = 0};

// The back spot is the tile BeginDay uses for steps 8 and 9. Step 10 is answered by TalkEvent with
// 575.
const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 3, .x = 17, .y = 18, .motion = 0, .direction = 0, .icon = 6, .step = 10},
    .back = SpotMove{.place = 11, .x = 11, .y = 43, .motion = 2, .direction = 3, .icon = 0, .step = 9},
    .poseMotion = 2,
    .restMotion = 3,
    .seatProp = kSeatProp,
};
// clang-format on

struct Outing {
    int step;
    int frame;
    int newStep;
    int place;
    int x;
    int y;
    int facing;
};
// Example: at step 0 on frame 9000 it goes to step 1 at once, walks to (13, 21) in place 13 and
// reaches step 2 on arrival. The frame must match exactly, so an outing missed while busy waits
// for the next day.
constexpr Outing kOutings[] = {
    {0, 9000, 1, 13, 13, 21, 0},
    {2, 27000, 3, 11, 16, 31, 0},
    {4, 42000, 5, 4, 11, 29, 1},
};

} // namespace

void RTChara037::BeginDay(int dayIndex) {
    const int step = mState.step;
    // Steps up to 6 restart from home at step 0, so an outing cut short is lost. Steps above 9 are
    // left untouched.
    if (dayIndex == 0 || step <= 6) {
        ApplyPlacement(*this, kHome);
    } else if (step == 7) {
        PlaceNow(0);
    } else if (step == 8 || step == 9) {
        PlaceNow(11);
        TileNow(11, 43);
        StepNow(9);
        if (EveningParam()) {
            PoseNow(3, 3);
            IconNow(0);
        } else {
            PoseNow(2, 3);
            // Only taken in the non-evening branch. Icon 7 appears exactly when TalkEvent would
            // answer 1053.
            mGroupFive = GroupCount(2, 1) > 4;
            IconNow(mGroupFive && Param(68) == 0 ? 7 : 0);
        }
    }
}

void RTChara037::Think() {
    if (!IsIdle()) {
        return;
    }
    const int step = mState.step;
    const int frame = Frame();
    for (const Outing& outing : kOutings) {
        if (outing.step != step || outing.frame != frame) {
            continue;
        }
        // The step 4 outing needs one of the ADVs 281-283, which TalkEvent offers at steps 0, 2
        // and 4. A refused outing is not retried that day.
        const bool allowed = step == 0   ? Param(45) != 2
                             : step == 4 ? Param(9) == 3 && (AdvPlayed(281) || AdvPlayed(282) || AdvPlayed(283))
                                         : true;
        if (!allowed) {
            return;
        }
        IconNow(0);
        // The step changes now, so TalkEvent answers -1 on the odd walking steps.
        StepNow(outing.newStep);
        GoToPlace(outing.place, 1);
        WalkTo(outing.x, outing.y, 1);
        SetMotion(0);
        SetDirection(outing.facing);
        SetIcon(5);
        SetStep(outing.newStep + 1);
        return;
    }
}

int RTChara037::TalkEvent() {
    const int step = mState.step;
    switch (step) {
    case 0:
    case 2:
    case 4: {
        if (step == 0 && Param(45) == 2) {
            return 280;
        }
        if (Param(9) == 3) {
            // Step 0 gives 281, step 2 gives 282, step 4 gives 283.
            return 281 + step / 2;
        }
        // Written whenever it answers 280 here, also when only the cursor rests on it: the value depends
        // on nothing but the place it stands in.
        const int place = mState.place;
        if (place >= 1 && place <= 19) {
            const bool listed = place == 1 || place == 4 || place == 7 || place == 9 || place == 10 || place == 13;
            SetParamNow(1000, listed ? 0 : 1);
        }
        return 280;
    }
    case 6:
        return 285;
    case 9:
        if (EveningParam()) {
            return 910;
        }
        return !mGroupFive || Param(68) != 0 ? 1033 : 1053;
    case 10:
        return 575;
    default:
        return -1;
    }
}

void RTChara037::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 285:
        ClearActions();
        // Step 7 is kept by BeginDay, so it stays in place 0 on later days.
        MoveToPlace(0);
        StepNow(7);
        Wait(argument);
        break;
    case 287:
        ClearActions();
        StepNow(8);
        IconNow(0);
        Wait(argument);
        GoToSeatProp({.prop = kSeatProp, .iconOffset = TilePoint{10, 75}, .endStep = 9});
        break;
    case 1053:
        // Clears the icon 7 that was set for this ADV.
        IconNow(0);
        break;
    default:
        break;
    }
}
