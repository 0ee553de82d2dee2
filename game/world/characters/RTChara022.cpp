/*
 * Drives classmate 22. BeginDay places it by step, and Think runs the step-2 and step-3 moves at
 * set frames, the random walk of step 6 and the following of step 19. TalkEvent picks the ADV for
 * the step, and OnMessage moves it once an ADV ends. Every message first goes to
 * HandleSharedMessage with kMessages, and only those it does not take reach the switch. mHeroChara
 * is refreshed at the top of every message for Think's step 19.
 */
#include "game/world/characters/RTChara022.h"

namespace {

// Compared with parameter 28: when they are equal, step 6 can start its evening moves and talks
// with 785 rather than 784.
constexpr int kOwnType = 22;

// clang-format off
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 0, .place = 0, .x = 8, .y = 6, .pose = Pose(0, 2)},
    {.firstStep = 1, .lastStep = 4, .place = 19, .x = 15, .y = 6, .pose = Pose(0, 0), .icon = 1, .newStep = 2},
    {.firstStep = 9, .lastStep = 10, .place = 17, .x = 3, .y = 16, .pose = Pose(0, 0), .speed = 24, .newStep = 10},
    {.firstStep = 11, .lastStep = 12, .place = 19, .x = 1, .y = 13, .pose = Pose(6, 1), .icon = 0, .newStep = 6},
    {.firstStep = 13, .lastStep = 13, .place = 11, .x = 7, .y = 35, .pose = Pose(7, 3), .icon = 0, .newStep = 13},
    {.firstStep = 15, .lastStep = 15, .place = 11, .x = 7, .y = 35, .pose = Pose(7, 3), .icon = 0, .newStep = 13},
    {.firstStep = 14, .lastStep = 14, .place = 17, .x = 3, .y = 16, .pose = Pose(0, 0), .icon = 6, .newStep = 14},
    {.firstStep = 20, .lastStep = 20, .speed = 24},
};
// Steps 5-6, and steps 7-8 while parameter 43 is below 5, start the day at this place-19 spot as
// step 6; from 5 on, steps 7-8 start at kEveningSpot as step 8.
constexpr Placement kWalkAbout = {.place = 19, .x = 1, .y = 13, .pose = Pose(6, 1), .newStep = 6};
constexpr Placement kEveningSpot = {.place = 7, .x = 32, .y = 24, .pose = Pose(7, 0), .newStep = 8};

struct Tile {
    int x;
    int y;
};
// Nine tiles of place 19 on a 3x3 grid, x 1, 5 or 9 by y 7, 10 or 13; (1,13) is also the
// walk-about spot.
constexpr Tile kSpots[] = {{1, 7}, {5, 7}, {9, 7}, {1, 10}, {5, 10}, {9, 10}, {1, 13}, {5, 13}, {9, 13}};

// Message 815 is left out on purpose: the character has no answer to it.
const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 2, .x = 15, .y = 9, .motion = 0, .direction = 1, .icon = 5, .step = 16},
    .poseMotion = 6,
};
// clang-format on

} // namespace

// With EveningParam() set, the step 5/6 start moves to (1,17) facing 1, the same spot and pose
// message 917 sets.
void RTChara022::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        PlaceNow(0);
        SpeedNow(24);
        PoseNow(0, 2);
        TileNow(8, 6);
        StepNow(0);
        return;
    }
    const int step = mState.step;
    if (step == 5 || step == 6) {
        ApplyPlacement(*this, kWalkAbout);
        if (EveningParam()) {
            TileNow(1, 17);
            PoseNow(0, 1);
        }
    } else if (step == 7 || step == 8) {
        ApplyPlacement(*this, Param(43) < 5 ? kWalkAbout : kEveningSpot);
    } else {
        PlaceByStep(kLaterDays);
    }
}

// Does nothing in the evening state. From frame 54000, with parameter 28 equal to kOwnType, it
// goes to place 17 as step 12 (798 and 800 played, 802 not, parameter 101 above 0) or to place 7
// as step 8 (798 unplayed, parameter 43 above 2). Failing both, it walks to a random spot and
// pauses.
void RTChara022::ThinkAtStep6() {
    if (EveningParam()) {
        return;
    }
    const bool evening = Param(28) == kOwnType && Frame() >= 54000;
    if (evening && AdvPlayed(798) && !AdvPlayed(802) && AdvPlayed(800) && Param(101) > 0) {
        SetStep(11);
        SetIcon(0);
        GoToPlace(17, 1);
        WalkTo(3, 16, 1);
        SetMotion(7);
        SetDirection(0);
        SetIcon(4);
        SetStep(12);
        return;
    }
    if (evening && !AdvPlayed(798) && Param(43) > 2) {
        SetStep(7);
        SetIcon(0);
        GoToPlace(7, 1);
        WalkTo(32, 24, 1);
        SetMotion(7);
        SetDirection(0);
        SetIcon(0);
        SetStep(8);
        return;
    }
    const Tile& tile = kSpots[RandBelow(static_cast<int>(std::size(kSpots)))];
    WalkTo(tile.x, tile.y, 1);
    SetMotion(6);
    SetDirection(1);
    Wait(300 + RandBelow(100));
}

// Step 2 leaves only on the exact frame 18000, step 3 on any frame from 54000. Both use step 21,
// which has no talk, during the walk and end as steps 3 and 4.
void RTChara022::Think() {
    if (!IsIdle()) {
        return;
    }
    switch (mState.step) {
    case 2:
        if (Frame() == 18000) {
            SetStep(21);
            SetIcon(0);
            GoToPlace(11, 1);
            WalkTo(19, 39, 1);
            SetMotion(0);
            SetDirection(3);
            SetIcon(1);
            SetStep(3);
        }
        break;
    case 3:
        if (Frame() >= 54000) {
            SetStep(21);
            SetIcon(0);
            GoToPlace(17, 1);
            WalkTo(3, 16, 3);
            SetMotion(2);
            SetDirection(0);
            SetIcon(1);
            SetStep(4);
        }
        break;
    case 6:
        ThinkAtStep6();
        break;
    case 19:
        // After a load the member is unset until the next message; the registry still has the hero.
        if (RTChara* hero = mHeroChara != nullptr ? mHeroChara : Hero()) {
            Approach(hero, 5);
            SetMotion(4);
        }
        break;
    default:
        break;
    }
}

// Step 6 order: evening 918, then 801 after 800, 800 after 799, otherwise 785 or 784 by parameter
// 28. Step 12 offers 802 until it has played, then 803.
int RTChara022::TalkEvent() {
    switch (mState.step) {
    case 2:
        return 781;
    case 3:
        return 782;
    case 4:
        return 783;
    case 6:
        if (EveningParam()) {
            return 918;
        }
        if (AdvPlayed(800)) {
            return 801;
        }
        if (AdvPlayed(799)) {
            return 800;
        }
        return Param(28) == kOwnType ? 785 : 784;
    case 8:
        return 798;
    case 10:
        return 799;
    case 12:
        return AdvPlayed(802) ? 803 : 802;
    case 13:
        return 1016;
    case 14:
        return 804;
    case 16:
        return 811;
    case 18:
        return 812;
    default:
        return -1;
    }
}

void RTChara022::OnMessage(int message, int argument) {
    // Set before the shared handler returns, so shared messages also refresh the hero used by step
    // 19.
    mHeroChara = Hero();
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    // Stands in place 13 at (12,10) as step 20, then leaves for place 0 at speed 8 and returns to
    // speed 24; the kLaterDays row for step 20 only sets speed.
    case 776:
        StepNow(20);
        MoveToPlace(13);
        TileNow(12, 10);
        Wait(argument);
        SetSpeed(8);
        GoToPlace(0, 3);
        SetSpeed(24);
        break;
    // Put in place 17 at (16,10), set to step 1 and sent to place 0; the next day, steps 1-4 start
    // in place 19 as step 2.
    case 780:
        MoveToPlace(17);
        TileNow(16, 10);
        SetStep(1);
        GoToPlace(0, 3);
        break;
    // Step 3 talk: step 21, which has no talk, holds during the walk out to (19,68) and place 0,
    // and step 3 follows.
    case 782:
        StepNow(21);
        IconNow(0);
        Wait(argument);
        WalkTo(19, 68, 1);
        GoToPlace(0, 1);
        SetStep(3);
        break;
    // Step 4 talk: step 5 is set at once, so the next day starts at the walk-about spot.
    case 783:
        StepNow(5);
        SpeedNow(24);
        Wait(argument);
        SetIcon(0);
        GoToPlace(0, 1);
        break;
    case 798:
        StepNow(9);
        SpeedNow(8);
        Wait(argument);
        GoToPlace(17, 1);
        SetSpeed(24);
        WalkTo(3, 16, 1);
        SetMotion(0);
        SetDirection(0);
        SetIcon(1);
        SetStep(10);
        break;
    case 799:
        StepNow(5);
        SetIcon(0);
        Wait(argument);
        GoToPlace(19, 1);
        WalkTo(1, 13, 1);
        SetMotion(0);
        SetDirection(3);
        SetStep(6);
        break;
    // Unlike 799, returns it to the step-6 spot at once, with no walk.
    case 802:
        MoveToPlace(19);
        PoseNow(6, 1);
        TileNow(1, 13);
        StepNow(6);
        IconNow(0);
        break;
    // Role 1 and a walk to place 11 at (7,35) as step 13, the spot kLaterDays uses for steps 13
    // and 15.
    case 804:
        IconNow(0);
        StepNow(15);
        mState.role = 1;
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(7, 35, 1);
        SetMotion(7);
        SetDirection(3);
        SetStep(13);
        break;
    case 811:
        StepNow(17);
        IconNow(0);
        PoseNow(0, 3);
        TileNow(4, 13);
        Wait(argument);
        GoToPlace(17, 1);
        WalkTo(2, 4, 1);
        SetMotion(0);
        SetDirection(0);
        SetIcon(1);
        SetStep(18);
        break;
    case 814:
        ClearActions();
        MoveToPlace(11);
        PoseNow(7, 3);
        TileNow(7, 35);
        IconNow(0);
        StepNow(15);
        break;
    // Put in place 14 at (2,49) as step 19 at speed 10, the step on which Think follows the hero.
    case 817:
        MoveToPlace(14);
        TileNow(2, 49);
        StepNow(19);
        PoseNow(4, 1);
        SpeedNow(10);
        break;
    // After the wait it is set back on (2,49) with pose (4,1).
    case 818:
    case 819:
    case 820:
        ClearActions();
        Wait(argument);
        TileNow(2, 49);
        PoseNow(4, 1);
        break;
    case 917:
        ClearActions();
        TileNow(1, 17);
        PoseNow(0, 1);
        break;
    default:
        break;
    }
}

// Takes any RTChara with no type check. Step 5 and role 3 are written straight into its state,
// then it walks back to the place-19 spot and ends as step 6.
void RTChara022::StopAccompanying(RTChara& object) {
    object.GetState().step = 5;
    object.GetState().role = 3;
    object.GoToPlace(19, 1);
    object.WalkTo(1, 13, 1);
    object.SetMotion(0);
    object.SetDirection(3);
    object.SetStep(6);
}

// Does nothing unless the object is an RTCharaKit. Places it at once in place 17 at (3,16) as step
// 14 with icon 6, as the kLaterDays row for step 14 does; for this class, step 14 talks with 804.
void RTChara022::PlaceAt17(RTChara& object) {
    auto* kit = dynamic_cast<RTCharaKit*>(&object);
    if (kit == nullptr) {
        return;
    }
    kit->PlaceNow(17);
    kit->PoseNow(0, 0);
    kit->TileNow(3, 16);
    kit->IconNow(6);
    kit->StepNow(14);
}
