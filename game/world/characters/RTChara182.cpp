/*
 * Character of place 2. BeginDay places it from a step table: on day 0 always at home with icon 1
 * and step 0, on later days by the rows for steps 0 and 2. ADVs move it through steps 0-3: 725,
 * 727 and 729 to place 7 at step 1, 732 and 815 to step 0, PlaceAt17 to place 17 at step 2, 804
 * home, and 809 to step 3.
 */
#include "game/world/characters/RTChara182.h"

#include "engine/log/TovLog.h"

namespace {

constexpr int kHomePlace = 2;
constexpr int kHomeX = 15;
constexpr int kHomeY = 8;

// clang-format off
constexpr Placement kFirstDay[] = {
    {.firstStep = INT_MIN, .lastStep = INT_MAX, .place = kHomePlace, .x = kHomeX, .y = kHomeY, .pose = Pose(0, 0),
     .speed = 24, .icon = 1, .newStep = 0},
};
// The step 2 row sets no speed and shows icon 4 at (2, 16) of place 17.
constexpr Placement kByStep[] = {
    {.firstStep = 0, .lastStep = 0, .place = kHomePlace, .x = kHomeX, .y = kHomeY, .pose = Pose(0, 0), .speed = 24},
    {.firstStep = 2, .lastStep = 2, .place = 17, .x = 2, .y = 16, .pose = Pose(0, 2), .icon = 4},
};
// clang-format on

} // namespace

void RTChara182::PlaceAt17(RTChara* object) {
    auto* self = dynamic_cast<RTChara182*>(object);
    if (self == nullptr) {
        // A null pointer is logged with id -1.
        TovLog::Printf("RTChara182::PlaceAt17: object %d is not of this class; nothing done",
                       object != nullptr ? object->GetId() : -1);
        return;
    }
    self->ClearActions();
    self->StepNow(2);
    self->PlaceNow(17);
    self->PoseNow(0, 0);
    // Tile (4, 16), while a later day at step 2 begins at (2, 16).
    self->TileNow(4, 16);
    self->IconNow(0);
}

void RTChara182::BeginDay(int dayIndex) {
    PlaceByStep(dayIndex == 0 ? std::span<const Placement>(kFirstDay) : std::span<const Placement>(kByStep));
}

void RTChara182::Think() {}

int RTChara182::TalkEvent() {
    switch (mState.step) {
    case 0:
        // At step 0 nothing is offered once 733 is played. While type 6 accompanies the hero it
        // offers 184 once. Otherwise it offers 66, then 67, then nothing.
        if (AdvPlayed(733)) {
            return -1;
        }
        if (IsCompanion(6)) {
            return AdvPlayed(184) ? -1 : 184;
        }
        if (!AdvPlayed(66)) {
            return 66;
        }
        return AdvPlayed(67) ? -1 : 67;
    case 1:
        return 732;
    case 2:
        return 804;
    case 3:
        // 811 comes first, then 828 on every later talk.
        return AdvPlayed(811) ? 828 : 811;
    default:
        return -1;
    }
}

void RTChara182::OnMessage(int message, int /*argument*/) {
    switch (message) {
    case 67:
    // Both end their chains in TalkEvent, so the icon goes off.
    case 184:
        IconNow(0);
        break;
    case 183:
        IconNow(5);
        break;
    case 725:
    case 727:
    case 729:
        MoveToPlace(7);
        IconNow(4);
        TileNow(58, 9);
        StepNow(1);
        break;
    case 732:
        ClearActions();
        StepNow(0);
        IconNow(0);
        break;
    case 804:
        ClearActions();
        MoveToPlace(kHomePlace);
        IconNow(0);
        TileNow(kHomeX, kHomeY);
        StepNow(0);
        break;
    case 809:
        StepNow(3);
        PoseNow(0, 3);
        break;
    case 815:
        // Only the step changes, so it stays wherever it was.
        StepNow(0);
        break;
    default:
        break;
    }
}
