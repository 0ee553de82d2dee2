/*
 * Runs classmate 6 through a day in place 2. It sits down at set frames, goes on an outing to
 * place 7 once ADVs 181 and 182 allow, and walks home at later frames. On step 2 it runs from the
 * hero when he comes within 3 tiles. Later steps seat it in place 11, send it wandering in place
 * 13 or 7, or keep it in place 19. Step 12 marks a walk in progress, and a queued SetStep hands
 * over to the next step.
 */
#include "game/world/characters/RTChara006.h"

#include "engine/util/TovRandom.h"

#include <cstdlib>

namespace {

// clang-format off
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 3, .place = 2, .x = 15, .y = 4, .pose = Pose(0, 3), .speed = 24, .icon = 1, .newStep = 0},
    {.firstStep = 12, .lastStep = 12, .place = 2, .x = 15, .y = 4, .pose = Pose(0, 3), .speed = 24, .icon = 1, .newStep = 0},
    {.firstStep = 4, .lastStep = 5, .place = 11, .x = 7, .y = 33, .pose = SeatPose(3), .speed = 24, .newStep = 5},
    {.firstStep = 7, .lastStep = 7, .place = 13, .x = 10, .y = 10, .pose = Pose(0, 3), .speed = 24},
    {.firstStep = 8, .lastStep = 9, .place = 7, .x = 10, .y = 10, .pose = Pose(0, 3), .speed = 24, .newStep = 9},
    {.firstStep = 10, .lastStep = 11, .place = 19, .x = 11, .y = 23, .pose = Pose(0, 0), .icon = 5, .newStep = 11},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.clearFirst = true, .place = 0, .step = 6},
    .back = SpotMove{.clearFirst = true, .place = 11, .x = 7, .y = 33, .motion = 2, .direction = 3, .icon = 0, .step = 5},
    .poseMotion = 2,
    .restMotion = 0,
    .gather = GatherSpec{.step = 10, .extraWait = 24, .x = 11, .y = 23, .motion = 0, .direction = 0, .endStep = 11},
    .gatherEndStep = 5,
    .chainIcons = true,
};
// clang-format on

constexpr int kFleeDistance = 3;
constexpr int kFleeSpeed = 4;

} // namespace

// Falls back to a fresh Hero() lookup when BeginDay did not store the hero, which happens on steps
// other than 0 to 3 and 12.
RTChara* RTChara006::HeroChara() const {
    return mHeroChara != nullptr ? mHeroChara : Hero();
}

void RTChara006::BeginDay(int /*dayIndex*/) {
    const int step = mState.step;
    PlaceByStep(kLaterDays);
    if ((step >= 0 && step <= 3) || step == 12) {
        mHeroChara = Hero();
    }
}

void RTChara006::SitDown() {
    ClearActions();
    IconNow(0);
    SpeedNow(24);
    StepNow(12);
    WalkTo(29, 50, 1);
    SetMotion(3);
    SetDirection(0);
    SetStep(1);
    SetHitRect({-20, -100, 20, 10});
}

void RTChara006::Outing() {
    ClearActions();
    StepNow(12);
    GoToPlace(7, 1);
    WalkTo(11, 8, 1);
    SetStep(2);
    SetMotion(0);
    SetIcon(2);
    for (int i = 0; i < 3; ++i) {
        SetDirection(2);
        Wait(60);
        SetDirection(0);
        Wait(60);
    }
    SetIcon(0);
    SetMotion(3);
    SetDirection(1);
    SetStep(3);
}

void RTChara006::WayHome() {
    StepNow(12);
    IconNow(0);
    if (mState.place != 2) {
        GoToPlace(2, 1);
    }
    WalkTo(15, 4, 1);
    SetMotion(0);
    SetDirection(3);
    SetStep(0);
    SetIcon(1);
}

// Uses the Manhattan distance. With the hero at (10, 8) and itself at (12, 9) the distance is 3,
// and since the hero is to the west it runs to (33, 8). At a distance of 4 or more nothing changes
// and false is returned.
bool RTChara006::FleeFromHero() {
    const RTChara* hero = HeroChara();
    if (hero == nullptr) {
        return false;
    }
    const CharacterState& h = hero->GetState();
    const int heroX = h.TileX();
    const int ownX = mState.TileX();
    if (std::abs(heroX - ownX) + std::abs(h.TileY() - mState.TileY()) > kFleeDistance) {
        return false;
    }
    ClearActions();
    SpeedNow(kFleeSpeed);
    IconNow(0);
    if (heroX < ownX) {
        WalkTo(33, 8, 1);
    } else {
        WalkTo(4, 8, 1);
    }
    WayHome();
    // The flee speed stays in force for the whole run home; the normal speed 24 comes back only
    // after WayHome's queued steps.
    SetSpeed(24);
    return true;
}

void RTChara006::QueueWideWalk() {
    const int y = 11 + RandBelow(14);
    const int x = 6 + RandBelow(54);
    WalkTo(x, y, 1);
    SetMotion(0);
    Wait(60 + RandBelow(60));
}

void RTChara006::Think() {
    const int step = mState.step;
    // Step 2 checks the hero on every frame, even with a full queue, and never reaches the idle
    // schedule below.
    if (step == 2) {
        (void)FleeFromHero();
        return;
    }
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (step) {
    case 0:
        // The frames must match exactly. If the queue is busy on frame 3000, the sit-down waits
        // until 51000.
        if (frame == 3000 || frame == 51000) {
            SitDown();
        } else if (frame == 27000 && (AdvPlayed(181) || AdvPlayed(182))) {
            Outing();
        }
        break;
    case 1:
        if (frame == 66000) {
            // Pushed on an empty queue, the reset takes effect before the clear.
            ResetHitRect();
            ClearActions();
            WayHome();
        } else if (frame == 12000) {
            ResetHitRect();
            if (AdvPlayed(181) && AdvPlayed(182)) {
                Outing();
            } else {
                ClearActions();
                WayHome();
            }
        }
        break;
    case 3:
        if (frame == 18000 || frame == 33000) {
            ClearActions();
            WayHome();
        }
        break;
    case 7: {
        // Masking with 15 gives 0 to 15, so y runs from 8 to 23. A wider walk is queued behind
        // this one, and nothing more is added until both are done.
        const int y = 8 + static_cast<int>(TovRandom::Next() & 15U);
        const int x = 9 + RandBelow(5);
        WalkTo(x, y, 1);
        SetMotion(0);
        Wait(60 + RandBelow(60));
        QueueWideWalk();
        break;
    }
    case 9:
        QueueWideWalk();
        break;
    default:
        break;
    }
}

int RTChara006::TalkEvent() {
    switch (mState.step) {
    case 0:
        return 181;
    case 1:
        return 182;
    case 3:
        return 183;
    case 5:
        if (EveningParam()) {
            return 889;
        }
        return Partner() == 1 ? ChainEvent() : 1005;
    case 7:
        return 813;
    case 9:
        return 814;
    case 11:
        return AdvPlayed(850) ? 851 : 850;
    default:
        return -1;
    }
}

void RTChara006::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 183:
        StepNow(4);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(7, 33, 1);
        SetMotion(2);
        SetDirection(3);
        SetStep(5);
        break;
    case 814:
        // Message 814 moves it like the eve message does: the queue is cleared, it goes off to
        // place 0, and its step becomes 6.
        ApplySpot(*kMessages.eve);
        break;
    case 811:
        ClearActions();
        MoveToPlace(13);
        StepNow(7);
        IconNow(4);
        break;
    // Message 813 queues the trip to place 7 at speed 6 and restores speed 24 only after the move.
    // Step 9 then wanders in place 7.
    case 813:
        ClearActions();
        StepNow(8);
        SpeedNow(6);
        IconNow(6);
        GoToPlace(7, 1);
        SetStep(9);
        SetSpeed(24);
        break;
    default:
        break;
    }
}
