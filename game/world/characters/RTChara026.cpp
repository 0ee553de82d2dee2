/*
 * Classmate 26 runs laps of place 1 along one of three tile routes at steps 0 to 2 and at step 6,
 * and is seated in place 19 from step 3. BeginDay computes mFriendsReady for the seated steps,
 * Think reads it on the first tick at step 4 to walk out toward the door, and message 1052 walks
 * the character back and clears the flag. Shared messages are handled first through kMessages, and
 * the character-specific ones change the speed, the step or the seat.
 */
#include "game/world/characters/RTChara026.h"

namespace {

// clang-format off
constexpr Placement kHome =
    {.firstStep = 0, .lastStep = 2, .place = 1, .x = 70, .y = 67, .pose = Pose(0, 3), .speed = 13, .newStep = 0};
constexpr Placement kSeated =
    {.firstStep = 3, .lastStep = 4, .place = 19, .x = 10, .y = 7, .pose = EveningPose(0, 2, 1), .speed = 24, .newStep = 4};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 70, .y = 67, .motion = 0, .direction = 3, .icon = 4, .step = 6},
    .back = SpotMove{.place = 19, .x = 10, .y = 7, .motion = 2, .direction = 1, .icon = 0, .step = 4},
    .poseMotion = 2,
};

// Route queues one walk per tile in table order. Think starts the same route again each time the
// queue empties, so the laps repeat. A repeated tile such as (60, 66) in kLongLap adds a walk to
// the tile it already stands on.
constexpr TilePoint kLap[] = {{70, 68}, {70, 6}, {4, 6}, {4, 68}};
constexpr TilePoint kLongLap[] = {
    {70, 67}, {68, 67}, {68, 68}, {59, 68}, {59, 66}, {60, 66}, {60, 66}, {60, 57}, {49, 58}, {49, 66},
    {36, 66}, {36, 64}, {32, 64}, {32, 68}, {12, 68}, {12, 66}, {6, 66},  {6, 62},  {7, 62},  {7, 54},
    {9, 53},  {8, 48},  {5, 48},  {5, 30},  {9, 6},   {17, 6},  {25, 7},  {37, 6},  {37, 7},  {47, 7},
    {48, 5},  {58, 6},  {70, 5},  {70, 21}, {70, 21}, {71, 45}, {68, 45}, {68, 56},
};
constexpr TilePoint kCrossLap[] = {
    {56, 55}, {49, 65}, {48, 38}, {38, 57}, {29, 62}, {18, 55}, {12, 66}, {6, 67},  {9, 53},  {16, 48}, {8, 43},
    {20, 26}, {7, 22},  {24, 6},  {43, 18}, {56, 5},  {68, 8},  {62, 22}, {70, 34}, {61, 47}, {69, 66},
};
// clang-format on

constexpr int kRouteGait = 0;

} // namespace

// Steps above 4 (5 and 6) get no placement here and keep where they were.
void RTChara026::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(4);
        return;
    }
    const int step = mState.step;
    if (step <= 2) {
        ApplyPlacement(*this, kHome);
    } else if (step <= 4) {
        ApplyPlacement(*this, kSeated);
        mFriendsReady =
            IsCompanion(1) && IsCompanion(5) && IsCompanion(8) && IsCompanion(9) && IsCompanion(12) && !AdvPlayed(1052);
    }
}

// There is a sprite file only in place 1; every other place gets an empty name.
std::string RTChara026::SpriteFile() {
    return mState.place == 1 ? "cs081bt.txt" : "";
}

void RTChara026::Route(std::span<const TilePoint> tiles) {
    for (const TilePoint& tile : tiles) {
        WalkTo(tile.x, tile.y, kRouteGait);
    }
}

void RTChara026::Think() {
    if (!IsIdle()) {
        return;
    }
    switch (mState.step) {
    case 0:
    case 6:
        Route(kLap);
        break;
    case 1:
        Route(kLongLap);
        break;
    case 2:
        Route(kCrossLap);
        break;
    case 4:
        // Only on the first tick of the day: the clock shows 0 then and never again.
        if (Frame() == 0 && IsOutsideEvent917() && mFriendsReady && !HasPartner()) {
            WalkTo(12, 6, 1);
            WalkStraight(11, 1, true);
            SetMotion(3);
            SetIcon(1);
            SetStep(5);
        }
        break;
    case 5:
        // 18000 frames is two half hours after 14:00, which is 15:00. The walk back mirrors the
        // one at message 1052.
        if (Frame() == 18000) {
            SetStep(4);
            SetIcon(0);
            WalkStraight(12, 1, true);
            WalkTo(10, 7, 1);
            SetMotion(2);
            SetDirection(1);
        }
        break;
    default:
        break;
    }
}

int RTChara026::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 408;
        }
        return Param(9) == 3 ? 236 : 235;
    case 1:
        return 237;
    case 2:
        return 238;
    case 4:
        if (EveningParam()) {
            return 899;
        }
        return LateProgress() ? 790 : 1020;
    case 5:
        return 1052;
    case 6:
        return 564;
    default:
        return -1;
    }
}

void RTChara026::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    // Clearing drops the current lap, so the next idle tick starts the route for the new step at
    // the new speed.
    case 236:
        StepNow(1);
        SpeedNow(12);
        ClearActions();
        break;
    case 237:
        StepNow(2);
        SpeedNow(10);
        ClearActions();
        break;
    case 238:
        ClearActions();
        StepNow(3);
        IconNow(0);
        Wait(argument);
        GoToPlace(19, 0);
        SetSpeed(24);
        WalkTo(10, 7, 1);
        SetMotion(2);
        SetDirection(1);
        SetStep(4);
        ClearPhaseOf({471, 472, 473});
        break;
    case 917:
        PoseNow(0, 1);
        TileNow(10, 7);
        StepNow(4);
        break;
    // The flag is cleared so the step-4 walk out does not repeat before the next day start
    // computes it again.
    case 1052:
        StepNow(4);
        Wait(argument);
        SetIcon(0);
        WalkStraight(12, 1, true);
        WalkTo(10, 7, 1);
        SetMotion(2);
        SetDirection(1);
        mFriendsReady = false;
        break;
    default:
        break;
    }
}
