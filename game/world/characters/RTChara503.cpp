/*
 * Runs a character homed on (8, 12) of place 16 through numbered steps. Think switches between
 * steps 0 and 1 at two exact frames. OnMessage moves it among steps 2 to 5, and TalkEvent turns
 * step, clock and played ADVs into the ADV to start, with -1 for none.
 */
#include "game/world/characters/RTChara503.h"

#include "game/world/StateBlock.h"

namespace {

constexpr int kHomePlace = 16;
constexpr int kHomeX = 8;
constexpr int kHomeY = 12;
constexpr int kStartTime = 9000; // 14:30
constexpr int kEndTime = 18000;  // 15:00

} // namespace

void RTChara503::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        PlaceNow(kHomePlace);
        SpeedNow(24);
        PoseNow(0, 2);
        TileNow(kHomeX, kHomeY);
        return;
    }
    // Step 4 lasts only until the next day start, which turns it into 0 or 2. Steps 1, 2, 3 and 5
    // carry over unchanged.
    if (mState.step != 0 && mState.step != 4) {
        return;
    }
    PlaceNow(kHomePlace);
    SpeedNow(24);
    TileNow(kHomeX, kHomeY);
    if (AdvPlayed(957)) {
        PoseNow(2, 2);
        StepNow(2);
    } else {
        PoseNow(0, 2);
        StepNow(0);
    }
}

void RTChara503::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    // Frames are compared with ==, so each switch happens only if the object is idle in that one
    // frame; otherwise the day passes without it.
    if (mState.step == 0 && Param(56) == 2 && frame == kStartTime && Param(28) == 20 && !AdvPlayed(948)) {
        SetStep(1);
        SetMotion(1);
    } else if (mState.step == 1 && !AdvPlayed(943) && frame == kEndTime) {
        SetStep(0);
        SetMotion(0);
    }
}

int RTChara503::Step2Event() const {
    // Checked in order, and the first match wins. For example, with 982 and 961 both played (and
    // not 987 without 988), the result is 986.
    if (AdvPlayed(987) && !AdvPlayed(988)) {
        return -1;
    }
    if (AdvPlayed(982)) {
        return 986;
    }
    if (AdvPlayed(960) && !AdvPlayed(961)) {
        return 961;
    }
    const StateBlock* block = Block();
    const bool item37 = block != nullptr && block->HasItem(37);
    if (AdvPlayed(961) && Param(58) == 0 && !item37) {
        return 962;
    }
    return 958;
}

int RTChara503::TalkEvent() {
    // Strictly after kEndTime, so at frame 18000 itself neither 946 nor 947 is offered.
    const bool late = Frame() > kEndTime;
    switch (mState.step) {
    case 1:
        if (AdvPlayed(946)) {
            return late ? 947 : -1;
        }
        return AdvPlayed(943) && late ? 946 : -1;
    case 2:
        return Step2Event();
    default:
        return -1;
    }
}

void RTChara503::OnMessage(int message, int /*argument*/) {
    switch (message) {
    case 943:
    case 944:
    case 946:
    case 947:
    case 958:
        PoseNow(0, 2);
        StepNow(4);
        break;
    case 963:
        PoseNow(0, 2);
        StepNow(3);
        break;
    case 982:
    case 985:
        PoseNow(2, 2);
        StepNow(2);
        break;
    case 983:
        PoseNow(0, 2);
        StepNow(5);
        break;
    default:
        break;
    }
}
