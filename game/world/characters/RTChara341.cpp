/*
 * The story drives it through the two statics, which check the class at run time and log instead
 * of acting on another type. BeginDay restores the step's placement each morning, and Think
 * shuffles only while idle at step 1.
 */
#include "game/world/characters/RTChara341.h"

#include "engine/log/TovLog.h"

namespace {

constexpr int kHomePlace = 9;
constexpr int kHomeX = 10;
constexpr int kHomeY = 10;

struct Tile {
    int x;
    int y;
};
constexpr Tile kNeighbours[] = {{11, 10}, {9, 10}, {10, 11}, {10, 9}};

// clang-format off
constexpr Placement kByStep[] = {
    {.firstStep = 0, .lastStep = 0, .place = 0},
    {.firstStep = 1, .lastStep = 1, .place = kHomePlace, .x = kHomeX, .y = kHomeY, .pose = Pose(0, 2), .speed = 8},
};
// clang-format on

RTChara341* Of(RTChara* object, const char* what) {
    // A null object also fails the cast and is logged with id -1.
    auto* self = dynamic_cast<RTChara341*>(object);
    if (self == nullptr) {
        TovLog::Printf("RTChara341::%s: object %d is not of this class; nothing done", what,
                       object != nullptr ? object->GetId() : -1);
    }
    return self;
}

} // namespace

void RTChara341::MoveToPlace9(RTChara* object) {
    if (RTChara341* self = Of(object, "MoveToPlace9")) {
        self->StepNow(1);
        self->MoveToPlace(kHomePlace);
        self->TileNow(kHomeX, kHomeY);
    }
}

void RTChara341::Remove(RTChara* object) {
    if (RTChara341* self = Of(object, "Remove")) {
        self->StepNow(0);
        self->MoveToPlace(0);
    }
}

void RTChara341::BeginDay(int /*dayIndex*/) {
    PlaceByStep(kByStep);
}

void RTChara341::Think() {
    if (!IsIdle() || mState.step != 1) {
        return;
    }
    // One to three steps, each to a neighbour of (10, 10), so every target stays beside home; then
    // a 10-frame rest.
    const int shuffles = 1 + RandBelow(3);
    for (int i = 0; i < shuffles; ++i) {
        const Tile& tile = kNeighbours[RandBelow(4)];
        WalkTo(tile.x, tile.y, 1);
        SetMotion(0);
        Wait(5);
    }
    SetMotion(0);
    Wait(10);
}

int RTChara341::TalkEvent() {
    return 779;
}
