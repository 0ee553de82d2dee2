/*
 * A character of place 12 whose step says where it is: 0 home at (6, 52), 1 at the seat, 2–3 going
 * to or at the post in place 6. Messages 171, 877 and 917 queue the moves between these spots.
 * BeginDay places it by step from kByStep, except on day 0, when kFirstDay puts it home at step 0
 * whatever its step.
 */
#include "game/world/characters/RTChara280.h"

namespace {

constexpr int kSeatX = 12;
constexpr int kSeatY = 52;
constexpr int kPostX = 16;
constexpr int kPostY = 5;

// clang-format off
constexpr Placement kFirstDay[] = {
    {.firstStep = INT_MIN, .lastStep = INT_MAX, .place = 12, .x = 6, .y = 52, .pose = Pose(0, 0), .speed = 24,
     .newStep = 0},
};
constexpr Placement kByStep[] = {
    {.firstStep = 0, .lastStep = 0, .place = 12, .x = 6, .y = 52, .pose = Pose(0, 0), .speed = 24},
    {.firstStep = 1, .lastStep = 1, .place = 12, .x = kSeatX, .y = kSeatY, .pose = Pose(0, 3), .speed = 24},
    {.firstStep = 2, .lastStep = 3, .place = 6, .x = kPostX, .y = kPostY, .pose = Pose(0, 2), .speed = 24,
     .newStep = 3},
};
// clang-format on

} // namespace

void RTChara280::BeginDay(int dayIndex) {
    // Both tables are wrapped as spans of one type, so the conditional has a single result type.
    PlaceByStep(dayIndex == 0 ? std::span<const Placement>(kFirstDay) : std::span<const Placement>(kByStep));
}

void RTChara280::Think() {}

int RTChara280::TalkEvent() {
    switch (mState.step) {
    case 0:
    case 1:
        return (AdvPlayed(873) || AdvPlayed(872)) && !AdvPlayed(917) ? 877 : -1;
    case 3:
        return 917;
    default:
        return -1;
    }
}

void RTChara280::OnMessage(int message, int argument) {
    switch (message) {
    case 171:
        WalkTo(kSeatX, kSeatY, 1);
        SetMotion(0);
        SetDirection(3);
        StepNow(1);
        break;
    case 877:
        // Step 2 comes before the wait, so TalkEvent gives -1 for the whole trip; step 3, and with
        // it event 917, is reached only on arrival at the post.
        SetStep(2);
        Wait(argument);
        GoToPlace(6, 1);
        WalkTo(kPostX, kPostY, 1);
        SetMotion(0);
        SetDirection(2);
        SetIcon(1);
        SetStep(3);
        break;
    case 917:
        // Step 1 is set before the wait, so during the way back the talk and the next morning's
        // kByStep row are those of the seat.
        SetStep(1);
        Wait(argument);
        SetIcon(0);
        GoToPlace(12, 1);
        WalkTo(kSeatX, kSeatY, 1);
        SetMotion(0);
        SetDirection(3);
        break;
    default:
        break;
    }
}
