/*
 * A character of place 1, reset each morning to (57, 14), with its icon off when parameter 83 is
 * 1. Whenever idle, Think queues the whole four-stop round, each stop after a 600-frame wait.
 * TalkEvent picks its event from the story flags in priority order. OnMessage turns the icon off
 * on 809 or 1083 and back on at 815 if a talk is available then.
 */
#include "game/world/characters/RTChara301.h"

#include "game/world/StateBlock.h"

namespace {

struct Stop {
    int x;
    int y;
    int motion;
    int direction;
};
constexpr Stop kRound[] = {{60, 18, 2, 1}, {55, 17, 0, 0}, {54, 12, 0, 0}, {57, 14, 0, 0}};
constexpr int kStopWait = 600;

} // namespace

void RTChara301::BeginDay(int /*dayIndex*/) {
    PlaceNow(1);
    SpeedNow(24);
    PoseNow(0, 1);
    TileNow(57, 14);
    IconNow(Param(83) == 1 ? 0 : 1);
}

void RTChara301::Think() {
    if (!IsIdle()) {
        return;
    }
    for (const Stop& stop : kRound) {
        Wait(kStopWait);
        WalkTo(stop.x, stop.y, 1);
        SetMotion(stop.motion);
        SetDirection(stop.direction);
    }
}

int RTChara301::TalkEvent() {
    // Between ADV 809 and 815 it offers no talk at all.
    if (AdvPlayed(809) && !AdvPlayed(815)) {
        return -1;
    }
    const StateBlock* block = Block();
    if (block != nullptr && block->IsGroupComplete(3, 2)) {
        if (!AdvPlayed(1082)) {
            return 1082;
        }
        return AdvPlayed(1083) ? -1 : 1085;
    }
    if (IsCompanion(4)) {
        return 170;
    }
    if (AdvPlayed(167)) {
        return Param(60) >= 5 ? 169 : 168;
    }
    if (AdvPlayed(164)) {
        return 165;
    }
    if (AdvPlayed(160)) {
        return 163;
    }
    return 57;
}

void RTChara301::OnMessage(int message, int /*argument*/) {
    if (message == 809 || message == 1083) {
        IconNow(0);
    } else if (message == 815 && TalkEvent() != -1) {
        IconNow(1);
    }
}
