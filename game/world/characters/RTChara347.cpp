/*
 * BeginDay always starts the day off the maps. OnMessage handles 972 (start following), 973 and
 * 981 (send it away), then looks any other message up in kScenes to set place, tile and facing.
 * Think follows the leader only at step 1 while idle.
 */
#include "game/world/characters/RTChara347.h"

namespace {

constexpr int kLeaderType = 20;

struct Scene {
    int message;
    int place;
    int direction;
    int x;
    int y;
};
// clang-format off
constexpr Scene kScenes[] = {
    {975, 1, 3, 61, 10},
    {976, 12, 3, 19, 63},
    {978, 14, 3, 17, 5},
    {979, 15, 3, 18, 29},
    {980, 11, 3, 18, 7},
    {992, 16, 3, 18, 9},
    {996, 12, 0, 21, 62},
};
// clang-format on

} // namespace

void RTChara347::BeginDay(int /*dayIndex*/) {
    mLeaderChara = FindObject(kLeaderType);
    PlaceNow(0);
    SpeedNow(32);
    PoseNow(0, 1);
    TileNow(10, 11);
}

void RTChara347::Think() {
    if (IsIdle() && mState.step == 1) {
        Approach(mLeaderChara, 1);
    }
}

void RTChara347::PlaceFor(int place, int direction, int x, int y) {
    ClearActions();
    MoveToPlace(place);
    PoseNow(0, direction);
    TileNow(x, y);
}

void RTChara347::OnMessage(int message, int /*argument*/) {
    switch (message) {
    case 972:
        ClearActions();
        StepNow(1);
        return;
    case 973:
    case 981:
        ClearActions();
        MoveToPlace(0);
        StepNow(0);
        return;
    default:
        break;
    }
    // An unknown message matches no scene and changes nothing; a scene keeps the current step.
    for (const Scene& scene : kScenes) {
        if (scene.message == message) {
            PlaceFor(scene.place, scene.direction, scene.x, scene.y);
            return;
        }
    }
}
