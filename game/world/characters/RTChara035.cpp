/*
 * Moves classmate 35 through a long story. It paces in place 11, sits at 11,33 where its ADVs
 * depend on parameters and played ADVs, wanders through places 16, 4 and 9, and gathers in place
 * 19. After day 0, BeginDay places it by step from kLaterDays. Think paces at step 0 and wanders
 * at steps 4 to 6, moving on to place 4 and then place 9 once the frame reaches the set values.
 * Most messages only change its icon, pose or step at once.
 */
#include "game/world/characters/RTChara035.h"

namespace {

// clang-format off
constexpr Placement kFirstDay = {.place = 11, .x = 3, .y = 47, .pose = Pose(0, 3), .speed = 24, .icon = 3};
// Steps 7 and 10 have no row here.
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 0, .place = 11, .x = 3, .y = 47, .pose = Pose(0, 3)},
    {.firstStep = 1, .lastStep = 1, .place = 11, .x = 11, .y = 33, .pose = EveningPose(0, 2, 3)},
    {.firstStep = 2, .lastStep = 2, .place = 11, .x = 11, .y = 33, .pose = Pose(2, 3), .icon = 6},
    {.firstStep = 3, .lastStep = 3, .place = 11, .x = 11, .y = 33, .pose = Pose(2, 0), .icon = 2},
    {.firstStep = 4, .lastStep = 6, .place = 16, .x = 10, .y = 10, .pose = Pose(0, 0), .icon = 6, .newStep = 4},
    {.firstStep = 8, .lastStep = 9, .place = 19, .x = 10, .y = 21, .pose = Pose(0, 3), .icon = 5, .newStep = 9},
};

// The gather move takes it to tile 10,21 as step 9, the same spot the 8–9 row restores.
const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 15, .x = 17, .y = 67, .motion = 0, .direction = 0, .step = 7},
    .back = SpotMove{.place = 11, .x = 11, .y = 33, .motion = 2, .direction = 3, .step = 1},
    .poseMotion = 2,
    .restMotion = 0,
    .gather = GatherSpec{.step = 8, .x = 10, .y = 21, .motion = 0, .direction = 3, .endStep = 9},
};
// clang-format on

constexpr int kToPlace4At = 27000;
// These are lower bounds, so a busy queue delays the move to the next place rather than skipping
// it.
constexpr int kToPlace9At = 51000;

} // namespace

void RTChara035::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
        return;
    }
    PlaceByStep(kLaterDays);
}

void RTChara035::Wander() {
    // Picks a random tile anywhere on the current map.
    const int x = RandBelow(MapWidth());
    const int y = RandBelow(MapHeight());
    WanderTo(x, y);
}

void RTChara035::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 0:
        // Back and forth.
        WalkTo(12, 47, 1);
        WalkTo(3, 47, 1);
        break;
    case 4:
        // Example: at frame 30000 in step 4 it heads to place 4, and becomes step 5 once the trip
        // finishes.
        if (frame >= kToPlace4At) {
            GoToPlace(4, 1);
            SetStep(5);
        } else {
            Wander();
        }
        break;
    case 5:
        if (frame >= kToPlace9At) {
            GoToPlace(9, 1);
            SetStep(6);
        } else {
            Wander();
        }
        break;
    case 6:
        Wander();
        break;
    default:
        break;
    }
}

int RTChara035::TalkEvent() {
    switch (mState.step) {
    case 0:
        // Checked newest first: 28 played gives 33, otherwise 27 played gives 28, otherwise 7 once
        // 6 has played, else 6.
        if (AdvPlayed(28)) {
            return 33;
        }
        if (AdvPlayed(27)) {
            return 28;
        }
        return AdvPlayed(6) ? 7 : 6;
    case 1: {
        // The order matters: evening first, then parameter 17 with 296 unplayed, parameters 40 and
        // 37, the 717/732 pair, the partner chain, and last the position of the object of type 25.
        if (EveningParam()) {
            return 908;
        }
        if (Param(17) == 2 && !AdvPlayed(296)) {
            return 296;
        }
        if (Param(40) == 1) {
            return 738;
        }
        if (Param(37) == 1 && Param(40) == 0) {
            return 737;
        }
        if (AdvPlayed(717) && !AdvPlayed(732)) {
            return 719;
        }
        if (Partner() == 1) {
            return ChainEvent();
        }
        const RTChara* type25 = FindObject(25);
        // Gives 1030 only when the object of type 25 stands on tile 9,33.
        if (type25 != nullptr && type25->GetState().TileX() == 9 && type25->GetState().TileY() == 33) {
            return 1030;
        }
        return 1029;
    }
    case 4:
    case 5:
    case 6:
        return 730;
    case 7:
        return 573;
    case 9:
        return AdvPlayed(850) ? 851 : 850;
    default:
        return -1;
    }
}

void RTChara035::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 33:
        // 33 walks it from the pacing row to the seat, holding step 10 until it arrives as step 1.
        IconNow(0);
        StepNow(10);
        ClearActions();
        Wait(argument);
        WalkTo(11, 33, 1);
        SetMotion(2);
        SetDirection(3);
        SetStep(1);
        break;
    case 295:
        IconNow(2);
        break;
    case 296:
    case 733:
    case 737:
        IconNow(0);
        break;
    case 714:
        IconNow(6);
        StepNow(2);
        break;
    case 716:
        IconNow(7);
        PoseNow(2, 0);
        StepNow(3);
        break;
    case 717:
        IconNow(6);
        PoseNow(2, 3);
        StepNow(1);
        break;
    case 722:
        StepNow(4);
        IconNow(6);
        break;
    case 732:
        // 732 returns it to step 1 at once, which ends the 717/732 check in TalkEvent.
        ClearActions();
        StepNow(1);
        IconNow(0);
        break;
    case 736:
        IconNow(5);
        break;
    case 852:
        StepNow(1);
        break;
    default:
        break;
    }
}
