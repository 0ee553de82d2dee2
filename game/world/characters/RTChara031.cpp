/*
 * Moves classmate 31 between four things: its post in place 1, an evening visit through the
 * place-2 door, a trip off the maps, and a seat in place 11. BeginDay restores a position by step
 * and records whether this weekday lets it leave the seat. Think acts only at set frames. From
 * step 0 it may head out in the evening; from step 5 it leaves the seat at kOutAt and comes back
 * through EveningSeat at kBackAt. It sets the motion of the object of type 512 to 0 when it goes
 * to tile 25,53 of place 2, and to 1 when it takes its post or seat.
 */
#include "game/world/characters/RTChara031.h"

namespace {

// clang-format off
constexpr Placement kFirstDay = {.place = 1, .x = 32, .y = 14, .pose = Pose(1, 0), .speed = 24, .icon = 1, .newStep = 0};
constexpr Placement kHome = {.place = 1, .x = 32, .y = 14, .pose = Pose(1, 0), .newStep = 0};
constexpr Placement kLaterDays[] = {
    {.firstStep = 4, .lastStep = 5, .place = 11, .x = 7, .y = 46, .pose = EveningPose(3, 2, 1), .newStep = 5},
    {.firstStep = 8, .lastStep = 9, .place = 1, .x = 32, .y = 14, .pose = Pose(1, 0), .speed = 24, .icon = 1, .newStep = 8},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 32, .y = 14, .motion = 1, .direction = 0, .icon = 1, .step = 8},
    .back = SpotMove{.place = 11, .x = 7, .y = 46, .motion = 2, .direction = 1, .icon = 0, .step = 5},
    .poseMotion = 2,
    .restMotion = 3,
};
// clang-format on

constexpr int kOwnType = 31;
// Stands in for the character at its place-1 post while it is seated elsewhere.
constexpr int kStandIn = 512;
// These frame values are compared with Frame(). kOutAt and kBackAt are matched exactly, so each
// fires on a single frame.
constexpr int kEveningAfter = 60000;
constexpr int kOutAt = 18000;
constexpr int kBackAt = 27000;
// The number of frames it waits in place 0 before returning to its post.
constexpr int kAway = 9000;

} // namespace

void RTChara031::BeginDay(int dayIndex) {
    const int step = mState.step;
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
    } else if (step <= 3) {
        ApplyPlacement(*this, kHome);
        // On a later day at home, the object of type 512 is put back to motion 1.
        SetMotionOf(kStandIn, 1);
    } else {
        PlaceByStep(kLaterDays);
    }
    // Example: dayIndex 8 gives weekday 1, so mWeekdayFree is true if parameter 70 is 0. dayIndex
    // 9 gives weekday 2, so it is false.
    const int weekday = dayIndex % 7;
    mWeekdayFree = (weekday == 1 || weekday == 3 || weekday == 5) && Param(70) == 0;
}

std::string RTChara031::SpriteFile() {
    const int place = mState.place;
    // A sprite file is named only in place 1, or in place 2 while type 31 is not a companion.
    // Everywhere else the name is empty.
    return place == 1 || (place == 2 && !IsCompanion(kOwnType)) ? "cs090bt.txt" : "";
}

void RTChara031::EveningSeat() {
    // Crosses the door with the arguments in the reverse order of the outward passage in Think. It
    // then ends on tile 7,46 of place 11 as step 5, the seat used by kLaterDays and the back move.
    DoorPassage(56, 3, 58, 1);
    GoToPlace(11, 1);
    WalkTo(6, 46, 1);
    WalkStraight(7, 1, true);
    SetMotion(2);
    SetDirection(1);
    SetStep(5);
}

void RTChara031::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 0:
        // It leaves only if parameter 9 is 3, parameter 45 is not 2 and the frame is past
        // kEveningAfter. Step 2 covers the trip, and step 3 marks arrival.
        if (Param(9) == 3 && Param(45) != 2 && frame > kEveningAfter) {
            IconNow(0);
            SetStep(2);
            GoToPlace(2, 1);
            DoorPassage(58, 1, 56, 3);
            WalkTo(25, 53, 1);
            SetStep(3);
            SetMotion(0);
            SetDirection(1);
            SetIcon(1);
            SetMotionOf(kStandIn, 0);
        }
        break;
    case 5:
        // The frame must equal kOutAt exactly. If the queue is busy on that frame, Think returns
        // early and the outing does not happen that day.
        if (frame == kOutAt && IsOutsideEvent917() && mWeekdayFree) {
            SetStep(6);
            GoToPlace(2, 1);
            DoorPassage(58, 1, 56, 3);
            WalkTo(25, 53, 1);
            SetIcon(6);
            SetMotion(0);
            SetDirection(1);
            SetStep(7);
            SetMotionOf(kStandIn, 0);
        }
        break;
    case 7:
        // This is also an exact match, so the return depends on the queue being idle at kBackAt.
        if (frame == kBackAt) {
            SetStep(6);
            SetIcon(0);
            SetStep(6);
            SetMotionOf(kStandIn, 1);
            EveningSeat();
        }
        break;
    default:
        break;
    }
}

int RTChara031::TalkEvent() {
    switch (mState.step) {
    case 0:
        return Param(9) == 3 ? 265 : 264;
    case 5:
        return EveningParam() ? 904 : 1025;
    case 8:
        return 569;
    default:
        return -1;
    }
}

void RTChara031::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    // 264 and 265 wait the given frames, then go slowly to place 0. After kAway frames there, it
    // returns to tile 32,14 of place 1 as step 0.
    case 264:
    case 265:
        ClearActions();
        StepNow(1);
        Wait(argument);
        SetSpeed(4);
        GoToPlace(0, 1);
        Wait(kAway);
        SetSpeed(24);
        GoToPlace(1, 1);
        WalkTo(32, 14, 1);
        SetMotion(1);
        SetDirection(0);
        SetStep(0);
        break;
    case 266:
        StepNow(4);
        Wait(argument);
        SetMotionOf(kStandIn, 1);
        EveningSeat();
        SpeedNow(24);
        IconNow(0);
        break;
    // TalkEvent returns 569 in step 8. It holds step 9 through the trip off the maps and back, and
    // BeginDay's 8–9 row resets it to step 8.
    case 569:
        StepNow(9);
        SpeedNow(4);
        IconNow(6);
        Wait(argument);
        GoToPlace(0, 1);
        Wait(kAway);
        GoToPlace(1, 1);
        SetSpeed(24);
        WalkTo(32, 14, 1);
        SetIcon(1);
        SetMotion(0);
        SetDirection(0);
        break;
    case 1058:
        ClearActions();
        IconNow(0);
        StepNow(6);
        Wait(argument);
        SetMotionOf(kStandIn, 1);
        EveningSeat();
        break;
    default:
        break;
    }
}
