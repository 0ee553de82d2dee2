/*
 * Runs classmate 3 by its step: steps 0 and 1 at its desk in place 8, step 3 seated in place 11
 * and step 6 in place 19. Shared messages go through the kit table first. Message 154 queues a
 * fast walk through kTour, a stay in place 0 and a walk home, and message 158 moves it to place 2
 * and queues the walk to its seat.
 */
#include "game/world/characters/RTChara003.h"

namespace {

// clang-format off
constexpr Placement kHome = {.firstStep = 0, .lastStep = 1, .place = 8, .x = 6, .y = 34, .pose = Pose(3, 3),
                             .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 7, .lastStep = 8, .place = 8, .x = 6, .y = 34, .pose = Pose(3, 3), .speed = 24, .icon = 1, .newStep = 0},
    {.firstStep = 2, .lastStep = 3, .place = 11, .x = 5, .y = 33, .pose = SeatPose(3), .speed = 24, .newStep = 3},
    {.firstStep = 5, .lastStep = 6, .place = 19, .x = 9, .y = 23, .pose = Pose(0, 2), .icon = 5, .newStep = 6},
};

struct Tile {
    int x;
    int y;
};
// The tiles are walked in array order at speed 10 before the move to place 0, so reordering the
// array changes the route.
constexpr Tile kTour[] = {{1, 18}, {20, 11}, {13, 25}, {11, 28}, {20, 40}, {14, 37}, {4, 20}, {13, 32}, {21, 18}};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 8, .x = 6, .y = 34, .motion = 0, .direction = 0, .step = 4},
    .back = SpotMove{.place = 11, .x = 5, .y = 33, .motion = 2, .direction = 3, .step = 3},
    .poseMotion = 2,
    .restMotion = 0,
    .gather = GatherSpec{.step = 5, .x = 9, .y = 23, .motion = 0, .direction = 2, .endStep = 6},
    .gatherEndStep = 3,
    .chainIcons = true,
};
// clang-format on

constexpr int kDesk = 348;

} // namespace

void RTChara003::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        StepNow(0);
        return;
    }
    PlaceByStep(kLaterDays);
}

std::string RTChara003::SpriteFile() {
    // Only places 8 and 2 name a sprite file; every other place returns the empty string.
    return mState.place == 8 || mState.place == 2 ? "cs061bt.txt" : "";
}

void RTChara003::Think() {}

int RTChara003::TalkEvent() {
    switch (mState.step) {
    case 0:
        return AdvPlayed(155) ? 158 : 154;
    case 1:
        return 155;
    case 3:
        if (EveningParam()) {
            return 886;
        }
        return Partner() == 1 ? ChainEvent() : 1002;
    case 4:
        return 551;
    case 6:
        return AdvPlayed(850) ? 851 : 850;
    default:
        return -1;
    }
}

void RTChara003::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 154:
        SpeedNow(10);
        StepNow(1);
        IconNow(6);
        ClearActions();
        SetMotionOf(kDesk, 0);
        Wait(argument);
        for (const Tile& tile : kTour) {
            WalkTo(tile.x, tile.y, 1);
        }
        // The 18000-frame wait is queued behind the whole tour, so the speed reset and the move
        // home start only after it ends.
        GoToPlace(0, 1);
        Wait(18000);
        SetSpeed(24);
        GoToPlace(8, 1);
        SetIcon(0);
        // Step 7 marks the walk back to the desk. It shares a home placement with steps 0 and 1,
        // so a day that starts during the return puts it straight at the desk on step 0.
        SetStep(7);
        WalkTo(6, 33, 1);
        WalkTo(6, 34, 1);
        SetDirection(3);
        SetMotion(3);
        SetMotionOf(kDesk, -1);
        SetIcon(6);
        SetStep(0);
        SetIcon(1);
        break;
    case 155:
        ClearActions();
        SetSpeed(24);
        WalkTo(6, 33, 1);
        WalkTo(6, 34, 1);
        SetDirection(3);
        SetMotion(3);
        SetMotionOf(kDesk, -1);
        SetStep(0);
        SetIcon(1);
        break;
    case 158:
        ClearActions();
        MoveToPlace(2);
        TileNow(21, 60);
        PoseNow(0, 3);
        IconNow(0);
        StepNow(2);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(5, 33, 1);
        SetDirection(3);
        SetMotion(2);
        SetStep(3);
        break;
    default:
        break;
    }
}
