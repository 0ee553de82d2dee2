/*
 * Runs classmate 20 from its step value, mostly around the bench object of type 454 in place 11.
 * BeginDay places it by step, with steps 1 and 17 going to the bench with its hit rect. Think
 * handles timed trips, roaming and following the hero. TalkEvent picks an ADV by step, parameters
 * and played ADVs, and OnMessage turns each finished ADV into a new step, often by teleport.
 * Transitions usually set step 18 first and queue the real step after the walk, so TalkEvent
 * offers nothing mid-walk.
 */
#include "game/world/characters/RTChara020.h"

#include "engine/util/TovRandom.h"
#include "game/world/characters/RTChara454.h"
#include "game/world/characters/RTChara465.h"

#include <cstdlib>

namespace {

constexpr int kBench = 454;
// Compared with parameter 28 in TalkEvent: a nonzero value other than this one sends step 1 to
// 1012.
constexpr int kOwnType = 20;
// Hit rect used while seated on the bench; BeginDay restores it for steps 1 and 17, and leaving
// the bench resets it.
constexpr CharacterState::Rect kBenchRect{0, -60, 40, 10};

// clang-format off
constexpr Placement kHome =
    {.firstStep = 0, .lastStep = 0, .place = 11, .x = 9, .y = 34, .pose = Pose(0, 3), .speed = 24};
constexpr Placement kOnBench = {.firstStep = 1, .lastStep = 1, .place = 11, .x = 7, .y = 40, .pose = Pose(2, 3)};
// Steps 4, 7, 9 and 16 resume as 5, 8, 10 and 15; steps 1 and 17 return before this table is used.
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 0, .place = 11, .x = 9, .y = 34, .pose = Pose(0, 3)},
    kOnBench,
    {.firstStep = 4, .lastStep = 5, .place = 11, .x = 7, .y = 35, .pose = Pose(3, 3), .newStep = 5},
    {.firstStep = 7, .lastStep = 8, .place = 16, .x = 8, .y = 11, .pose = Pose(0, 3), .newStep = 8},
    {.firstStep = 9, .lastStep = 10, .place = 18, .x = 21, .y = 5, .pose = Pose(0, 3), .icon = 6, .newStep = 10},
    {.firstStep = 16, .lastStep = 16, .place = 11, .x = 7, .y = 35, .pose = Pose(3, 0), .newStep = 15},
};
// clang-format on

} // namespace

// Falls back to Hero() when the pointer cached by BeginDay is null.
RTChara* RTChara020::HeroChara() const {
    return mHeroChara != nullptr ? mHeroChara : Hero();
}

// Makes no place change: callers are either in place 11 already or queue GoToPlace(11) first, as
// StopAccompanying does. The walk ends at (7,40), kOnBench's tile.
void RTChara020::TakeSeat() {
    RTChara454::SetDayMotion1(FindObject(kBench));
    WalkTo(8, 40, 1);
    WalkStraight(7, 1, true);
    SetHitRect(kBenchRect);
    SetIconOffset(10, 75);
    SetMotionOf(kBench, 1);
    SetMotion(2);
    SetDirection(3);
}

// Queued return to tile (7,35) of place 11 as step 5, the spot kLaterDays gives steps 4 and 5.
void RTChara020::Tail() {
    SetIcon(0);
    GoToPlace(11, 1);
    WalkTo(7, 35, 1);
    SetMotion(3);
    SetDirection(3);
    SetStep(5);
}

void RTChara020::BeginDay(int dayIndex) {
    mHeroChara = Hero();
    if (dayIndex == 0) {
        ApplyPlacement(*this, kHome);
        IconNow(1);
        return;
    }
    const int step = mState.step;
    // Step 17 comes from StopAccompanying; both steps resume seated as step 1.
    if (step == 1 || step == 17) {
        ApplyPlacement(*this, kOnBench);
        mState.hitRect = kBenchRect;
        StepNow(1);
        return;
    }
    PlaceByStep(kLaterDays);
}

void RTChara020::QueueWalkAndPause(int x, int y) {
    WalkTo(x, y, 1);
    SetMotion(0);
    Wait(RandBelow(60));
}

// Cycles places by frame: from 16 it leaves for 13 between 18000 and 53999, from 13 for 18 outside
// 18000..35999, and from 18 for 16 outside 36000..53999. Example: at frame 40000 in 13 it heads to
// 18 and roams there until 54000.
void RTChara020::Wander() {
    const int frame = Frame();
    switch (mState.place) {
    case 13:
        if (frame < 18000 || frame > 35999) {
            GoToPlace(18, 1);
        } else {
            const int r1 = RandBelow(18);
            const int r2 = RandBelow(7);
            QueueWalkAndPause(8 + r2, 11 + r1);
        }
        break;
    case 16:
        if (frame >= 18000 && frame <= 53999) {
            GoToPlace(13, 1);
        } else {
            // The mask keeps the offset in 0..3, so y runs from 7 to 10.
            const int r1 = static_cast<int>(TovRandom::Next() & 3U);
            const int r2 = RandBelow(20);
            QueueWalkAndPause(1 + r2, 7 + r1);
        }
        break;
    case 18:
        if (frame < 36000 || frame > 53999) {
            GoToPlace(16, 1);
        } else {
            const int r1 = static_cast<int>(TovRandom::Next() & 7U);
            const int r2 = RandBelow(20);
            QueueWalkAndPause(2 + r2, 4 + r1);
        }
        break;
    default:
        break;
    }
}

void RTChara020::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 1:
        // Matches TalkEvent step 1, which offers 942 under the same parameter up to frame 4500;
        // the icon is 6 once ADV 948 has been played.
        if (frame == 4500 && Param(56) == 2) {
            SetStep(18);
            SetMotionOf(kBench, 0);
            ResetHitRect();
            ResetIconOffset();
            GoToPlace(16, 1);
            WalkTo(8, 11, 1);
            SetStep(2);
            SetMotion(0);
            SetDirection(3);
            SetIcon(AdvPlayed(948) ? 6 : 4);
        }
        break;
    case 2:
        if (frame == 18000) {
            SetStep(18);
            SetIcon(0);
            GoToPlace(11, 1);
            WalkTo(8, 40, 1);
            WalkStraight(7, 1, true);
            SetMotionOf(kBench, 1);
            SetMotion(2);
            SetHitRect(kBenchRect);
            SetDirection(3);
            SetStep(1);
        }
        break;
    case 3:
        Wander();
        break;
    case 5:
        if (frame == 15000 && !AdvPlayed(957) && (Param(57) == 2 || Param(57) == 5)) {
            SetStep(18);
            GoToPlace(13, 1);
            WalkTo(7, 9, 1);
            SetMotion(0);
            SetDirection(3);
            SetIcon(1);
            SetStep(6);
        }
        break;
    case 6:
        // Parameter 57 at 2 returns it to (7,35) and sets 3, so step 5 then offers 956. At 5 it
        // goes back to the bench and sets 6, so step 1 offers 1012.
        if (frame == 36000 && Param(57) == 2) {
            SetStep(18);
            SetIcon(0);
            GoToPlace(11, 1);
            WalkTo(7, 35, 1);
            SetMotion(3);
            SetDirection(3);
            SetStep(5);
            SetParamNow(57, 3);
        } else if (frame == 36000 && Param(57) == 5) {
            RTChara454::SetDayMotion1(FindObject(kBench));
            SetStep(18);
            SetIcon(0);
            GoToPlace(11, 1);
            WalkTo(8, 40, 1);
            WalkStraight(7, 1, true);
            SetMotion(2);
            SetDirection(3);
            SetMotionOf(kBench, 1);
            SetStep(1);
            SetParamNow(57, 6);
        }
        break;
    case 10: {
        const int r1 = RandBelow(5);
        const int r2 = RandBelow(3);
        QueueWalkAndPause(21 + r2, 5 + r1);
        break;
    }
    // Follows the hero by Manhattan distance: the hero at (11,6) and itself at (9,5) give 3, so it
    // approaches; at distance 1 it stays put.
    case 12: {
        RTChara* hero = HeroChara();
        if (hero == nullptr) {
            break;
        }
        const CharacterState& h = hero->GetState();
        if (std::abs(h.TileX() - mState.TileX()) + std::abs(h.TileY() - mState.TileY()) >= 2) {
            Approach(hero, 1);
            SetMotion(0);
        }
        break;
    }
    default:
        break;
    }
}

int RTChara020::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (AdvPlayed(20)) {
            return 23;
        }
        if (AdvPlayed(2) || AdvPlayed(4)) {
            return AdvPlayed(6) ? 10 : 5;
        }
        return 4;
    // Order matters: evening first, then parameter 57 at 6 or ADV 973, then the chain after ADV
    // 501, and last the chain of 22, 23, 27, 28 and 32.
    case 1: {
        if (EveningParam()) {
            return 883;
        }
        if (Param(57) == 6 || AdvPlayed(973)) {
            return 1012;
        }
        if (AdvPlayed(501)) {
            const int accompanying = Param(28);
            if (accompanying != 0 && accompanying != kOwnType) {
                return 1012;
            }
            if (!AdvPlayed(940)) {
                return 940;
            }
            if (AdvPlayed(946)) {
                return 948;
            }
            if (AdvPlayed(943)) {
                return 945;
            }
            if (Param(56) == 0) {
                return 941;
            }
            if (Param(56) == 2 && Frame() <= 4500) {
                return 942;
            }
            return 1012;
        }
        if (AdvPlayed(32)) {
            return -1;
        }
        if (AdvPlayed(28)) {
            return 31;
        }
        if (AdvPlayed(27)) {
            return -1;
        }
        if (AdvPlayed(22) || AdvPlayed(23)) {
            return 25;
        }
        return 1012;
    }
    case 2:
        if (AdvPlayed(948)) {
            return 949;
        }
        return AdvPlayed(943) ? 944 : 943;
    case 3:
        return 950;
    case 5: {
        if (AdvPlayed(982) || AdvPlayed(970)) {
            return 1013;
        }
        if (AdvPlayed(957)) {
            if (AdvPlayed(960)) {
                return 963;
            }
            if (!HasPartner()) {
                return GroupCount(2, 2) > 4 ? 960 : 959;
            }
            return 1013;
        }
        const int p57 = Param(57);
        if (p57 == 1 || p57 == 2 || p57 == 4 || p57 == 5) {
            return 955;
        }
        if (p57 == 3) {
            return 956;
        }
        if (AdvPlayed(952)) {
            return 954;
        }
        return GroupComplete(0, 2) ? 952 : 1013;
    }
    case 6:
        return 957;
    case 8:
        return 964;
    case 10:
        return 965;
    case 11:
        return Param(59) == 5 ? 971 : 969;
    case 14:
        return 988;
    case 15:
        return 989;
    default:
        return -1;
    }
}

void RTChara020::OnMessage(int message, int argument) {
    switch (message) {
    case 22:
    case 23:
        TakeSeat();
        StepNow(1);
        break;
    case 27:
    case 32:
    case 940:
    case 941:
        IconNow(0);
        break;
    case 28:
    case 501:
        IconNow(1);
        break;
    case 943:
    case 944:
        // Step 18 holds through the wait and the slow walk at speed 4; speed goes back to 24
        // before the queued step 1.
        StepNow(18);
        Wait(argument);
        SetSpeed(4);
        SetIcon(0);
        GoToPlace(11, 1);
        TakeSeat();
        SetSpeed(24);
        SetStep(1);
        break;
    case 949:
        StepNow(3);
        Wait(argument);
        // Step 3 is set at once, so Think's Wander starts roaming as soon as the wait ends.
        RTChara465::ClearPhase(FindObject(kBench));
        break;
    case 951:
        ClearActions();
        MoveToPlace(16);
        TileNow(8, 11);
        StepNow(4);
        mState.role = 1;
        Wait(argument);
        Tail();
        break;
    case 957:
        ClearActions();
        MoveToPlace(11);
        TileNow(7, 35);
        StepNow(4);
        Wait(argument);
        SetIcon(0);
        SetMotion(3);
        SetDirection(3);
        SetStep(5);
        break;
    case 963:
        StepNow(7);
        Wait(argument);
        SetSpeed(4);
        GoToPlace(16, 1);
        WalkTo(8, 11, 1);
        SetStep(8);
        SetMotion(0);
        SetDirection(3);
        SetIcon(2);
        break;
    case 964:
        StepNow(9);
        SetIcon(6);
        Wait(argument);
        SetSpeed(24);
        GoToPlace(18, 1);
        WalkTo(21, 5, 1);
        SetStep(10);
        break;
    case 967:
        ClearActions();
        MoveToPlace(13);
        TileNow(9, 10);
        StepNow(11);
        PoseNow(0, 0);
        Wait(argument);
        break;
    case 970:
    case 971:
        ClearActions();
        MoveToPlace(12);
        PoseNow(0, 0);
        TileNow(5, 52);
        StepNow(4);
        Wait(argument);
        Tail();
        break;
    case 972:
        ClearActions();
        MoveToPlace(0);
        StepNow(12);
        PoseNow(0, 0);
        IconNow(0);
        break;
    case 973:
        ClearActions();
        // Returns to step 1 without the seat walk or the hit rect, though the bench gets day
        // motion 1.
        RTChara454::SetDayMotion1(FindObject(kBench));
        PoseNow(0, 3);
        StepNow(1);
        break;
    case 975:
    case 976:
    case 978:
    case 979:
    case 980:
    case 992:
    case 996: {
        struct Spot {
            int message, place, x, y, direction;
        };
        static constexpr Spot kSpots[] = {
            {975, 1, 37, 28, 3},  {976, 12, 18, 33, 3}, {978, 14, 17, 41, 3}, {979, 15, 15, 53, 3},
            {980, 11, 13, 39, 3}, {992, 16, 5, 9, 3},   {996, 12, 7, 63, 2},
        };
        // Each message in the table moves it without changing its step; the messages are distinct,
        // so at most one row matches.
        for (const Spot& spot : kSpots) {
            if (spot.message == message) {
                ClearActions();
                MoveToPlace(spot.place);
                PoseNow(0, spot.direction);
                TileNow(spot.x, spot.y);
            }
        }
        break;
    }
    case 981:
        ClearActions();
        PoseNow(0, 3);
        StepNow(5);
        break;
    case 987:
        ClearActions();
        StepNow(13);
        SetIcon(5);
        SetSpeed(4);
        GoToPlace(16, 1);
        WalkTo(8, 11, 1);
        SetMotion(0);
        SetDirection(3);
        // Speed 24 is queued after the walk, so only this walk runs at speed 4.
        SetStep(14);
        SetSpeed(24);
        break;
    case 988:
        // Step 16 during the walk, then 15 at (7,35) facing 0, the same spot and pose kLaterDays
        // gives step 16.
        StepNow(16);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(7, 35, 1);
        SetMotion(3);
        SetDirection(0);
        SetStep(15);
        break;
    default:
        break;
    }
}

void RTChara020::OnAdvFinished() {
    // Clears the icon once the step's next ADV would be 1012.
    if (TalkEvent() == 1012) {
        IconNow(0);
    }
}

void RTChara020::StopAccompanying(RTChara& object) {
    // Returns without effect for any other class. Otherwise step 17 and role 4 are set at once and
    // the seat walk is queued, with GoToPlace(11) added only when it is elsewhere.
    auto* self = dynamic_cast<RTChara020*>(&object);
    if (self == nullptr) {
        return;
    }
    self->StepNow(17);
    self->mState.role = 4;
    if (self->mState.place != 11) {
        self->GoToPlace(11, 1);
    }
    self->TakeSeat();
}
