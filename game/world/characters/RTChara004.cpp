/*
 * Runs classmate 4 by its step: step 0 in place 1, step 2 seated in place 11 and step 5 in place
 * 19. Shared messages are tried in the kit table before its own. Messages 166 and 169 both send it
 * to its seat.
 */
#include "game/world/characters/RTChara004.h"

namespace {

// clang-format off
constexpr Placement kHome =
    {.firstStep = 0, .lastStep = 0, .place = 1, .x = 62, .y = 13, .pose = Pose(2, 0), .speed = 24, .newStep = 0};
constexpr Placement kLaterDays[] = {
    kHome,
    {.firstStep = 1, .lastStep = 2, .place = 11, .x = 9, .y = 35, .pose = SeatPose(3), .speed = 24, .newStep = 2},
    {.firstStep = 4, .lastStep = 5, .place = 19, .x = 11, .y = 22, .pose = Pose(0, 0), .icon = 5, .newStep = 5},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 62, .y = 13, .motion = 2, .direction = 0, .icon = 5, .step = 3},
    .back = SpotMove{.place = 11, .x = 9, .y = 35, .motion = 2, .direction = 3, .icon = 0, .step = 2},
    .poseMotion = 2,
    .restMotion = 0,
    .gather = GatherSpec{.step = 4, .x = 11, .y = 22, .motion = 0, .direction = 0, .endStep = 5},
    .gatherEndStep = 2,
    .chainIcons = true,
};
// clang-format on

} // namespace

void RTChara004::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(1);
        return;
    }
    PlaceByStep(kLaterDays);
}

std::string RTChara004::SpriteFile() {
    return mState.place == 1 ? "cs062bt.txt" : "";
}

void RTChara004::Think() {}

int RTChara004::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (AdvPlayed(167)) {
            // After ADV 167 the choice depends on Param(60): 5 or more gives 169, and 4 gives 168.
            return Param(60) >= 5 ? 169 : 168;
        }
        return AdvPlayed(160) ? 162 : 160;
    case 2:
        if (EveningParam()) {
            return 887;
        }
        return Partner() == 1 ? ChainEvent() : 1003;
    case 3:
        return 552;
    case 5:
        return AdvPlayed(850) ? 851 : 850;
    default:
        return -1;
    }
}

void RTChara004::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    // Step 1 covers the queued walk. SetStep(2) sits at the end of the queue, so the seated step
    // is reached only on arrival.
    if (message == 166 || message == 169) {
        StepNow(1);
        IconNow(0);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(9, 35, 1);
        SetMotion(2);
        SetDirection(3);
        SetStep(2);
    }
}
