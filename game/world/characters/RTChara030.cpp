/*
 * Drives classmate 30 through a daily walking loop and its story states. BeginDay places it from
 * the step it ended on: home on day 0, a table row for steps 6 to 8, otherwise home. Steps above 8
 * leave it where it is. Think queues one leg of the loop each time the queue is idle, moving from
 * step 0 through 5 and back to 0. TalkEvent maps the current step to an ADV number. OnMessage
 * first offers each message to the shared handler, then handles 258, 262 and 516 itself.
 */
#include "game/world/characters/RTChara030.h"

namespace {

// clang-format off
constexpr Placement kHome = {.place = 15, .x = 8, .y = 6, .pose = Pose(0, 2), .speed = 8, .newStep = 0};
// PlaceByStep matches these rows against the current step. Step 6 keeps its spot in place 15.
// Steps 7 and 8 both land seated in place 19 as step 8.
constexpr Placement kLaterDays[] = {
    {.firstStep = 6, .lastStep = 6, .place = 15, .x = 10, .y = 4, .pose = Pose(0, 0), .speed = 24, .newStep = 6},
    {.firstStep = 7, .lastStep = 8, .place = 19, .x = 10, .y = 13, .pose = EveningPose(0, 4, 1), .speed = 24, .newStep = 8},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 15, .x = 8, .y = 6, .motion = 0, .direction = 2, .icon = 1, .step = 9},
    .back = SpotMove{.place = 19, .x = 10, .y = 13, .motion = 4, .direction = 1, .icon = 0, .step = 8},
    .poseMotion = 4,
    .restMotion = 0,
};
// clang-format on

} // namespace

bool RTChara030::IsStep4(const RTChara& object) {
    return object.GetState().step == 4;
}

void RTChara030::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(2);
        return;
    }
    const int step = mState.step;
    // Steps above 8 keep the state from the previous day, and no placement is applied.
    if (step > 8) {
        return;
    }
    // Steps 0 to 5, the loop, match no row, so they restart at home as step 0.
    if (!PlaceByStep(kLaterDays)) {
        ApplyPlacement(*this, kHome);
    }
}

void RTChara030::Think() {
    if (!IsIdle()) {
        return;
    }
    // One leg per step; each SetTile after a GoToPlace replaces the place's entry tile.
    switch (mState.step) {
    case 0:
        WalkTo(13, 4, 1);
        // SetStep is queued after the walk, so Think sees the next step only when this leg is done
        // and the queue is idle again.
        SetStep(1);
        break;
    case 1:
        WalkTo(2, 15, 1);
        GoToPlace(11, 1);
        SetTile(25, 7);
        WalkTo(17, 73, 1);
        GoToPlace(12, 1);
        WalkTo(15, 42, 1);
        SetStep(2);
        break;
    case 2:
        WalkTo(9, 42, 1);
        SetStep(3);
        break;
    case 3:
        WalkTo(16, 42, 3);
        SetStep(4);
        break;
    case 4:
        WalkTo(21, 73, 3);
        GoToPlace(11, 3);
        SetTile(17, 73);
        WalkTo(25, 7, 3);
        GoToPlace(15, 3);
        SetTile(3, 14);
        WalkTo(13, 4, 3);
        SetStep(5);
        break;
    case 5:
        // The last leg returns to the home tile 8,6, closing the loop at step 0.
        WalkTo(8, 6, 3);
        SetStep(0);
        break;
    default:
        break;
    }
}

int RTChara030::TalkEvent() {
    switch (mState.step) {
    case 0:
        return 252;
    case 1:
        return 251;
    case 2:
        return 253;
    case 3:
        return 256;
    case 4:
        return 254;
    case 5:
        return 255;
    case 6:
        // The first talk in step 6 plays 259; after that it gives 508.
        return AdvPlayed(259) ? 508 : 259;
    case 8:
        if (EveningParam()) {
            return 903;
        }
        if (LateProgress()) {
            return 794;
        }
        // Example: parameter 74 at 0 with item 42 held gives 1071. If either condition fails, the
        // result is 1024.
        return Param(74) != 0 || !HasItem(42) ? 1024 : 1071;
    case 9:
        return 568;
    default:
        return -1;
    }
}

void RTChara030::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 258:
        ClearActions();
        // 258 puts it at once on tile 10,4 of place 15 as step 6, the same spot BeginDay's step-6
        // row restores.
        MoveToPlace(15);
        TileNow(10, 4);
        PoseNow(0, 0);
        StepNow(6);
        IconNow(0);
        break;
    case 262:
    case 516:
        ClearActions();
        // StepNow(7) holds step 7 during the trip, so BeginDay's 7–8 row seats it in place 19 if
        // the day ends mid-way. The queued SetStep(8) marks arrival.
        StepNow(7);
        Wait(argument);
        SetSpeed(24);
        GoToPlace(19, 1);
        SetTile(10, 13);
        SetMotion(4);
        SetDirection(1);
        SetStep(8);
        ClearPhaseOf({489, 490, 491});
        break;
    default:
        break;
    }
}
