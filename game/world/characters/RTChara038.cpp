/*
 * Classmate 38 walks its route in place 5 at steps 0, 4 and 5. ADV 289 or 1054 takes it to the
 * seat (2, 13) of place 19 at step 2, and ADV 1086 sends it back to place 5, where it reaches step
 * 4. BeginDay places it by step, and TalkEvent picks the ADV from step and story state.
 */
#include "game/world/characters/RTChara038.h"

namespace {

// clang-format off
constexpr Placement kHome = {.place = 5, .x = 23, .y = 17, .pose = Pose(3, 3), .speed = 24, .icon = 1, .newStep = 0};
// The same spot as home, but with icon 5 and step 4, for a day that begins after ADV 1086.
constexpr Placement kHomeLater = {.place = 5, .x = 23, .y = 17, .pose = Pose(3, 3), .speed = 24, .icon = 5, .newStep = 4};
// Steps 1 and 2 both begin the day already seated, at step 2.
constexpr Placement kSeat =
    {.place = 19, .x = 2, .y = 13, .pose = EveningPose(0, 2, 1), .speed = 24, .icon = 0, .newStep = 2};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 5, .x = 23, .y = 17, .motion = 3, .direction = 3, .icon = 1, .step = 5},
    .back = SpotMove{.place = 19, .x = 2, .y = 13, .motion = 2, .direction = 1, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 0,
};

// The list starts at the home tile. After ending at (3, 17), the next idle pass walks back to (23,
// 17) first, so it goes to and fro along the line.
constexpr TilePoint kRoute[] = {{23, 17}, {20, 17}, {20, 18}, {11, 18}, {11, 17}, {3, 17}};
// clang-format on

constexpr int kRouteGait = 3;

} // namespace

void RTChara038::BeginDay(int dayIndex) {
    const int step = mState.step;
    if (dayIndex == 0 || step == 0) {
        ApplyPlacement(*this, kHome);
    } else if (step == 3 || step == 4) {
        ApplyPlacement(*this, kHomeLater);
    } else if (step == 1 || step == 2) {
        ApplyPlacement(*this, kSeat);
    }
}

std::string RTChara038::SpriteFile() {
    return mState.place == 5 ? "cs080bt.txt" : "";
}

void RTChara038::Think() {
    const int step = mState.step;
    // Steps 1-3 are walks or the seat, so they queue nothing.
    if (!IsIdle() || (step != 0 && step != 4 && step != 5)) {
        return;
    }
    for (const TilePoint& tile : kRoute) {
        WalkTo(tile.x, tile.y, kRouteGait);
    }
}

int RTChara038::TalkEvent() {
    switch (mState.step) {
    case 0: {
        if (Param(45) == 2) {
            return 416;
        }
        if (IsCompanion(5)) {
            return 289;
        }
        const RTChara* type5 = FindObject(5);
        // At step 0: 416 when Param 45 is 2, 289 when type 5 accompanies the hero, 288 when object
        // 5 stands in place 5, and 416 otherwise, also when object 5 is missing.
        return type5 != nullptr && type5->GetState().place == 5 ? 288 : 416;
    }
    case 2:
        if (EveningParam()) {
            return 911;
        }
        if (LateProgress()) {
            return 789;
        }
        return !IsOutsideEvent917() || AdvPlayed(1086) ? 1034 : 1086;
    case 4:
        return 1054;
    case 5:
        return 576;
    default:
        return -1;
    }
}

void RTChara038::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 289:
        // Walks from where it stands to the seat. It stays at step 1 until it arrives.
        ClearPhaseOf({483, 484, 485});
        IconNow(0);
        StepNow(1);
        ClearActions();
        SetMotion(0);
        Wait(argument);
        GoToPlace(19, 1);
        WalkTo(2, 13, 1);
        SetMotion(2);
        SetDirection(1);
        SetStep(2);
        break;
    case 1054: {
        // The final motion is fixed now, as the story stands when the message comes.
        const int finalMotion = IsOutsideEvent917() ? 2 : 0;
        ClearActions();
        MoveToPlace(19);
        // Starts it at once at (17, 15) of place 19, so its walk to the seat is always short.
        TileNow(17, 15);
        StepNow(1);
        IconNow(0);
        PoseNow(0, 1);
        Wait(argument);
        WalkTo(2, 13, 1);
        SetMotion(finalMotion);
        SetDirection(1);
        SetStep(2);
        break;
    }
    case 1086:
        StepNow(3);
        Wait(argument);
        SetIcon(5);
        GoToPlace(5, 1);
        WalkTo(13, 25, 1);
        SetMotion(0);
        SetDirection(0);
        // After the walk it waits 30 more before step 4. At step 4 Think restarts the route from
        // (23, 17).
        Wait(30);
        SetStep(4);
        break;
    default:
        break;
    }
}
