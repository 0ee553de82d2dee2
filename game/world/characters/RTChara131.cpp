/*
 * Character of place 1 that answers the story's rounds. BeginDay sends it home at step 0 and sets
 * its icon from TalkEvent. TalkEvent only reads the step and the played ADVs, so IconBySay and
 * message 815 may call it freely. OnMessage clears the icon after ADVs that end a round, lights it
 * after ADVs that open one, and walks it home after ADV 608.
 */
#include "game/world/characters/RTChara131.h"

#include "game/world/StateBlock.h"

namespace {

constexpr int kHomePlace = 1;
constexpr int kHomeX = 19;
constexpr int kHomeY = 9;
// Sent by the story when character 36 joins.
constexpr int kJoinMessage = -1;

// ADV 53 is the answer for a round already played.
int RoundEvent(bool answered, int round) {
    return answered ? 53 : round;
}

} // namespace

void RTChara131::IconBySay() {
    IconNow(TalkEvent() != -1 ? 1 : 0);
}

void RTChara131::BeginDay(int /*dayIndex*/) {
    TileNow(kHomeX, kHomeY);
    PoseNow(0, 3);
    PlaceNow(kHomePlace);
    SpeedNow(24);
    StepNow(0);
    IconBySay();
}

void RTChara131::Think() {}

int RTChara131::TalkEvent() {
    if (mState.step != 0) {
        return -1;
    }
    // The rounds are checked in order and the first open one wins: opened by 614 (closed by 616),
    // 618 (619) and 619 (622).
    if (!AdvPlayed(616) && AdvPlayed(614)) {
        return RoundEvent(AdvPlayed(615), 615);
    }
    if (!AdvPlayed(619) && AdvPlayed(618)) {
        return RoundEvent(AdvPlayed(620), 620);
    }
    if (!AdvPlayed(622) && AdvPlayed(619)) {
        return RoundEvent(AdvPlayed(621), 621);
    }
    // Offered before ADV 809 or after ADV 815: 53 until group (3, 2) is complete, then 1078, then
    // 1081 until 1079 is played. Between 809 and 815 it has nothing.
    if (!AdvPlayed(809) || AdvPlayed(815)) {
        const StateBlock* block = Block();
        if (block == nullptr || !block->IsGroupComplete(3, 2)) {
            return 53;
        }
        if (!AdvPlayed(1078)) {
            return 1078;
        }
        return AdvPlayed(1079) ? -1 : 1081;
    }
    return -1;
}

void RTChara131::OnMessage(int message, int argument) {
    switch (message) {
    case 607:
    case 615:
    case 616:
    case 620:
    case 621:
    case 622:
    case 809:
    case 1079:
        IconNow(0);
        break;
    case 608: {
        MoveToPlace(19);
        // Without a hero it keeps its tile in place 19.
        if (const RTChara* hero = FindObject(0)) {
            TileNow(hero->GetState().TileX() + 1, hero->GetState().TileY());
        }
        PoseNow(0, 3);
        // Step 1 during the walk makes TalkEvent answer -1. Icon 1 and step 0 come back on
        // arrival.
        StepNow(1);
        IconNow(0);
        Wait(argument);
        GoToPlace(kHomePlace, 1);
        WalkTo(kHomeX, kHomeY, 1);
        SetIcon(1);
        SetStep(0);
        SetMotion(0);
        SetDirection(3);
        break;
    }
    case 815:
        if (TalkEvent() != -1) {
            IconNow(1);
        }
        break;
    case 614:
    case 618:
    case 619:
    case kJoinMessage:
        IconNow(1);
        break;
    default:
        break;
    }
}
