/*
 * BeginDay picks the day's mode: step 1 and active, or step 0 and off the maps. Think does nothing
 * except at step 1, where it appends a place change on each exact frame listed in kMoves. Once
 * idle, it queues a walk to a random tile of its current place.
 */
#include "game/world/characters/RTChara326.h"

#include "game/world/Place.h"

namespace {

struct Move {
    int frame;
    int place;
};
constexpr Move kMoves[] = {{18000, 9}, {36000, 13}, {54000, 18}};

} // namespace

void RTChara326::BeginDay(int /*dayIndex*/) {
    if (Param(9) == 3 && Param(45) != 2) {
        PlaceNow(4);
        SpeedNow(24);
        PoseNow(0, 1);
        TileNow(10, 11);
        StepNow(1);
    } else {
        PlaceNow(0);
        StepNow(0);
    }
}

void RTChara326::Think() {
    if (mState.step != 1) {
        return;
    }
    const int frame = Frame();
    for (const Move& move : kMoves) {
        // The test is an exact match, so a move is queued only if Think runs on that very frame.
        if (frame == move.frame) {
            GoToPlace(move.place, 1);
        }
    }
    if (!IsIdle()) {
        return;
    }
    const Place* place = GetPlace();
    const int height = place != nullptr ? place->GetHeight() : 0;
    const int width = place != nullptr ? place->GetWidth() : 0;
    const int y = RandBelow(height);
    const int x = RandBelow(width);
    WalkTo(x, y, 1);
}

int RTChara326::TalkEvent() {
    return Param(45) == 2 || IsCompanion(8) ? 341 : 335;
}
