/*
 * A character of place 12 with four steps: 0 home, 1 at the seat (12, 53), 2 away in place 11, 3
 * while walking. BeginDay clears the two home flags and places it by day and step. Think first
 * handles a pending return home; at step 0 it then alternates motions or goes to the seat after
 * ADV 171. Messages 863, 970 and 971 queue the return home.
 */
#include "game/world/characters/RTChara320.h"

#include "game/world/StateBlock.h"

namespace {

constexpr int kHomePlace = 12;
constexpr int kHomeX = 15;
constexpr int kHomeY = 10;
constexpr int kSeatFrom = 18000;  // exclusive
constexpr int kSeatUntil = 27000; // exclusive

// clang-format off
constexpr Placement kHome = {.place = kHomePlace, .x = kHomeX, .y = kHomeY, .pose = Pose(0, 3), .speed = 24,
                             .icon = 1, .newStep = 0};
constexpr Placement kAway = {.place = 11, .x = 13, .y = 40, .pose = Pose(0, 0), .newStep = 2};
// clang-format on

} // namespace

bool RTChara320::GroupComplete() const {
    const StateBlock* block = Block();
    return block != nullptr && block->IsGroupComplete(3, 2);
}

void RTChara320::IconByRound() {
    // The icon is 7 only when parameter 77 is 0 and parameters 82–87 are all 1; the loop stops at
    // the first that is not.
    bool all = Param(77) == 0;
    for (int i = 82; i <= 87 && all; ++i) {
        all = Param(i) == 1;
    }
    IconNow(all ? 7 : 0);
}

void RTChara320::BeginDay(int dayIndex) {
    mHomeCalled = 0;
    mHomeDone = 0;
    const int step = mState.step;
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
    } else if (step == 0 || step == 1) {
        if (GroupComplete()) {
            ApplyPlacement(*this, kAway);
            IconByRound();
        } else {
            ApplyPlacement(*this, kHome);
        }
    } else if (step == 2) {
        IconByRound();
    }
}

void RTChara320::QueueReturnHome() {
    // Outside place 12 it queues nothing, so a return called while away has no effect.
    if (mState.place != kHomePlace) {
        return;
    }
    SetStep(3);
    SetIcon(0);
    WalkTo(kHomeX, kHomeY, 1);
    SetMotion(0);
    SetDirection(3);
    SetIcon(1);
    SetStep(0);
}

void RTChara320::Think() {
    // Once message 863 has set mHomeCalled, the first Think that sees step 3 queues the return
    // again. mHomeDone keeps this to once a day, and BeginDay clears both flags.
    if (mHomeDone == 0 && mState.step == 3 && mHomeCalled == 1) {
        QueueReturnHome();
        mHomeDone = 1;
    }
    if (!IsIdle() || mState.step != 0) {
        return;
    }
    const int frame = Frame();
    const bool inWindow = AdvPlayed(171) && frame > kSeatFrom && frame < kSeatUntil;
    // After ADV 866 the seat walk waits for ADV 912; before that, it is allowed until message 863
    // arrives that day.
    const bool free = AdvPlayed(866) ? AdvPlayed(912) : mHomeCalled == 0;
    if (inWindow && free) {
        SetStep(3);
        SetIcon(0);
        WalkTo(12, 53, 1);
        SetMotion(0);
        SetDirection(1);
        SetIcon(7);
        SetStep(1);
        return;
    }
    SetMotion(2);
    Wait(60);
    SetMotion(0);
    Wait(120);
}

int RTChara320::TalkEvent() {
    const StateBlock* block = Block();
    const bool item9 = block != nullptr && block->HasItem(9);
    switch (mState.step) {
    case 0:
        return Param(4) == 1 && !IsCompanion(5) && !item9 ? 518 : 172;
    case 1:
        if (Param(4) != 1 || IsCompanion(5)) {
            return 175;
        }
        if (!AdvPlayed(176)) {
            return 176;
        }
        return item9 ? 175 : 504;
    case 2:
        return Param(77) != 0 ? 1088 : 1077;
    default:
        return -1;
    }
}

void RTChara320::OnMessage(int message, int /*argument*/) {
    switch (message) {
    case 863:
        if (mState.place == kHomePlace) {
            QueueReturnHome();
            mHomeCalled = 1;
        }
        break;
    case 970:
    case 971:
        QueueReturnHome();
        break;
    case 1077:
        IconNow(0);
        break;
    default:
        break;
    }
}
