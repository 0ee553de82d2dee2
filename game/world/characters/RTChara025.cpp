/*
 * Classmate 25 is driven by the step kept in mState.step. BeginDay picks a placement from the
 * step, Think queues walks while the character is idle, TalkEvent turns the step and the played
 * ADVs into an event number, and OnMessage answers those events with move sequences that end by
 * setting a new step. Messages go to HandleSharedMessage with kMessages first, and only the rest
 * are handled here. The excursion messages 964 to 971 stash the step in parameter kStashParam. It
 * is restored either when message 970 or 971 arrives or at the next day start while the step is
 * 21.
 */
#include "game/world/characters/RTChara025.h"

#include "engine/util/TovRandom.h"

namespace {

// clang-format off
constexpr Placement kFirstDay =
    {.firstStep = 0, .lastStep = 0, .place = 8, .x = 2, .y = 11, .pose = Pose(2, 3), .speed = 24, .icon = 1, .newStep = 0};
// kHome and kAtPlace10 have no step range. BeginDay chooses between them directly for steps 0, 1
// and 22, taking kAtPlace10 once ADV 702 has been played.
constexpr Placement kHome = {.place = 8, .x = 2, .y = 11, .pose = Pose(2, 3), .speed = 24, .newStep = 0};
constexpr Placement kAtPlace10 = {.place = 10, .x = 17, .y = 12, .pose = Pose(0, 3), .speed = 24, .newStep = 2};
// These are step ranges for PlaceByStep. Steps 7, 8, 16, 19 and 20 fall in no range.
constexpr Placement kLaterDays[] = {
    {.firstStep = 3, .lastStep = 4, .place = 11, .x = 9, .y = 33, .pose = EveningPose(0, 3, 3), .speed = 24, .newStep = 4},
    {.firstStep = 6, .lastStep = 6, .place = 11, .x = 9, .y = 33, .pose = EveningPose(0, 3, 3), .speed = 24, .newStep = 4},
    {.firstStep = 9, .lastStep = 11, .place = 9, .x = 10, .y = 10, .pose = Pose(0, 3), .speed = 24, .icon = 6, .newStep = 9},
    {.firstStep = 12, .lastStep = 13, .place = 18, .x = 10, .y = 10, .pose = Pose(0, 3), .speed = 24, .icon = 6, .newStep = 13},
    {.firstStep = 14, .lastStep = 14, .place = 11, .x = 9, .y = 33, .pose = EveningPose(0, 3, 3), .speed = 24, .newStep = 14},
    {.firstStep = 15, .lastStep = 15, .place = 10, .x = 17, .y = 12, .pose = Pose(0, 3), .speed = 24},
    {.firstStep = 17, .lastStep = 18, .place = 19, .x = 9, .y = 21, .pose = Pose(0, 0), .icon = 1, .newStep = 18},
    {.firstStep = 21, .lastStep = 21, .place = 11, .x = 9, .y = 33, .pose = Pose(3, 3), .speed = 24},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 10, .x = 17, .y = 12, .motion = 0, .direction = 3, .icon = 1, .step = 16},
    .back = SpotMove{.place = 11, .x = 9, .y = 33, .motion = 3, .direction = 3, .icon = 0, .step = 14},
    .poseMotion = 3,
    .restMotion = 0,
    .gatherEndStep = 4,
};
// clang-format on

// Keeps the step while the excursion of message 964 lasts; saved with the state block.
constexpr int kStashParam = 403;
// This is a half hour in frames, so with frame 0 at 14:00 frame 36000 is 16:00, 54000 is 17:00 and
// 27000 is 15:30.
constexpr int kHalfHour = 9000;

// WanderInRoom draws x from left plus RandBelow(right - left) and y the same way from top and
// bottom.
struct Rectangle {
    int left, top, right, bottom;
};
// kRoom2 is used while in place 2, and kOtherRoom in any other place, which in practice is place
// 13.
constexpr Rectangle kRoom2 = {21, 6, 28, 35};
constexpr Rectangle kOtherRoom = {8, 8, 14, 28};

} // namespace

// frame / kHalfHour numbers the half hours from 0. Even numbers below 8 give place 2. For example,
// frame 20000 is half hour 2, which gives place 2; 30000 is half hour 3, which gives 13; and 72000
// is past the range, which gives 13. A negative frame also gives 13.
int RTChara025::WhichRoom(int frame) {
    // The first half of each hour from 14:00 to 17:00; place 13 otherwise, also once the day is up.
    const bool firstHalf = frame >= 0 && frame < 8 * kHalfHour && (frame / kHalfHour) % 2 == 0;
    return firstHalf ? 2 : 13;
}

// The object passed in that is not an RTChara025 is left untouched. Otherwise the place, speed,
// pose, tile and step 15 are set at once, matching the step-15 entry of kLaterDays.
void RTChara025::PlaceAt10(RTChara& object) {
    auto* self = dynamic_cast<RTChara025*>(&object);
    if (self == nullptr) {
        return;
    }
    self->PlaceNow(10);
    self->SpeedNow(24);
    self->PoseNow(0, 3);
    self->TileNow(17, 12);
    self->StepNow(15);
}

// This works like PlaceAt10 but sets place 11 at (9, 33) with step 14, using pose (3, 3) rather
// than the evening pose of the table entry.
void RTChara025::PlaceAt11(RTChara& object) {
    auto* self = dynamic_cast<RTChara025*>(&object);
    if (self == nullptr) {
        return;
    }
    self->PlaceNow(11);
    self->SpeedNow(24);
    self->PoseNow(3, 3);
    self->TileNow(9, 33);
    self->StepNow(14);
}

void RTChara025::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
        return;
    }
    const int step = mState.step;
    // Step 22 exists only around the walk to place 16 queued in Think, so a day start that finds
    // it is treated like steps 0 and 1.
    if (step == 0 || step == 1 || step == 22) {
        ApplyPlacement(*this, AdvPlayed(702) ? kAtPlace10 : kHome);
        return;
    }
    if (PlaceByStep(kLaterDays) && step == 21) {
        // Back from the excursion: the step it had before (also after a load).
        StepNow(Param(kStashParam));
    }
}

// This picks any tile of the current map, with no room bounds.
void RTChara025::Wander() {
    const int x = RandBelow(MapWidth());
    const int y = RandBelow(MapHeight());
    WanderTo(x, y);
}

// Outside the room of the hour it only queues the walk there, and the random wander begins on a
// later idle tick.
void RTChara025::WanderInRoom() {
    const int room = WhichRoom(Frame());
    if (room != mState.place) {
        GoToPlace(room, 1);
        return;
    }
    const Rectangle& r = mState.place == 2 ? kRoom2 : kOtherRoom;
    const int y = r.top + RandBelow(r.bottom - r.top);
    const int x = r.left + RandBelow(r.right - r.left);
    WanderTo(x, y);
}

// Nothing is done while actions are still pending, so every branch queues a whole sequence that
// runs over the following ticks.
void RTChara025::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 0:
        // This requires exactly frame 36000 (16:00). If the character is busy on that tick,
        // nothing happens that day.
        if (frame == 36000 && AdvPlayed(136)) {
            SetStep(22);
            GoToPlace(16, 1);
            SetStep(1);
        }
        break;
    case 4:
    case 5:
    case 6:
        // This applies from 17:00 onward, after ADV 717 and before ADV 733; ADV 733 is the step-14
        // talk.
        if (frame >= 54000 && AdvPlayed(717) && !AdvPlayed(733)) {
            SetIcon(0);
            SetStep(7);
            GoToPlace(15, 1);
            WalkTo(7, 52, 1);
            SetMotion(0);
            SetDirection(2);
            SetStep(8);
            SetIcon(1);
        }
        break;
    case 9:
        // 27000 is 15:30, so the move to place 16 starts on the first idle tick from then.
        if (frame > 26999) {
            GoToPlace(16, 1);
            SetStep(10);
        } else {
            Wander();
        }
        break;
    case 1:
    case 2:
    case 11:
    case 13:
    case 15:
        Wander();
        break;
    case 10:
        // 51000 frames is 170 minutes after 14:00, which is 16:50.
        if (frame > 50999) {
            GoToPlace(4, 1);
            SetStep(11);
        } else {
            // x spans 3 to 19 and y spans 7 to 10, with y taken from the low two bits of
            // TovRandom::Next.
            const int x = 3 + RandBelow(17);
            const int y = 7 + static_cast<int>(TovRandom::Next() & 3U);
            WanderTo(x, y);
        }
        break;
    case 19:
        WanderInRoom();
        break;
    default:
        break;
    }
}

// -1 means no event. For example, at step 0 it returns 700 until ADV 700 is played and 701 after
// that.
int RTChara025::TalkEvent() {
    // n + 1 when ADV n was played, else n.
    const auto orNext = [this](int n) { return AdvPlayed(n) ? n + 1 : n; };
    switch (mState.step) {
    case 0:
        return orNext(700);
    case 1:
        return orNext(702);
    case 2:
        return orNext(707);
    case 4:
        if (EveningParam()) {
            return 898;
        }
        if (AdvPlayed(717)) {
            return 720;
        }
        return AdvPlayed(715) ? orNext(716) : orNext(712);
    case 6:
        return 718;
    case 8:
        return 721;
    case 9:
        // Steps 9, 10 and 11 offer 726, 728 and 724 first, and switch to 727, 729 and 725 once any
        // of the other two ADVs has been played.
        return AdvPlayed(724) || AdvPlayed(728) ? 727 : 726;
    case 10:
        return AdvPlayed(724) || AdvPlayed(726) ? 729 : 728;
    case 11:
        return AdvPlayed(726) || AdvPlayed(728) ? 725 : 724;
    case 13:
        return 731;
    case 14:
        if (EveningParam()) {
            return 898;
        }
        if (!AdvPlayed(733)) {
            return 733;
        }
        // ADV 734 needs parameter 37 at 1, parameters 35, 88, 89, 90 and 91 at 0, parameter 28
        // non-zero, the group complete and no partner. Every other case falls back to 1019.
        if (AdvPlayed(734) || Param(37) != 1 || Param(35) != 0 || Param(88) != 0) {
            return 1019;
        }
        if (Param(89) == 0 && Param(90) == 0 && Param(91) == 0 && Param(28) != 0 && mGroupsComplete && !HasPartner()) {
            return 734;
        }
        return 1019;
    case 15:
        // Once ADV 736 has been played, step 15 offers no event.
        return AdvPlayed(736) ? -1 : 736;
    case 16:
        return 563;
    case 18:
        return orNext(850);
    case 19:
        return mState.place == 2 ? 966 : 967;
    case 20:
        return Param(59) == 5 ? 971 : 969;
    default:
        return -1;
    }
}

// The group flag at the end is refreshed after every message, including the shared ones that
// return true.
void RTChara025::OnMessage(int message, int argument) {
    if (!HandleSharedMessage(kMessages, message, argument)) {
        switch (message) {
        case 709:
        case 710:
        case 711:
            // Clearing first drops any queued wander. StepNow(3) takes effect at once, while step
            // 4 is set only at the end of the walk to place 11.
            ClearActions();
            StepNow(3);
            IconNow(0);
            Wait(argument);
            GoToPlace(11, 1);
            WalkTo(9, 33, 1);
            SetDirection(3);
            SetMotion(3);
            SetStep(4);
            break;
        case 715:
            IconNow(2);
            break;
        case 717:
            ClearActions();
            StepNow(5);
            IconNow(0);
            Wait(argument);
            WalkTo(19, 62, 1);
            SetDirection(3);
            SetMotion(0);
            SetIcon(1);
            SetStep(6);
            break;
        case 722:
            StepNow(9);
            break;
        case 725:
        case 727:
        case 729:
            ClearActions();
            // Step 12 is set both at once and after the wait, and step 13 only when place 18 is
            // reached.
            StepNow(12);
            Wait(argument);
            SetStep(12);
            GoToPlace(18, 1);
            SetStep(13);
            break;
        case 732:
            ClearActions();
            StepNow(14);
            IconNow(0);
            break;
        case 733:
            IconNow(Param(37) != 0 ? 1 : 0);
            break;
        case 848:
            // Its own gathering: the icon stays as it is on the way and becomes 1 once there.
            StepNow(17);
            Wait(argument);
            GoToPlace(19, 1);
            WalkTo(9, 21, 1);
            SetMotion(0);
            SetDirection(0);
            SetIcon(1);
            SetStep(18);
            break;
        // The step is stashed before anything changes so that 970 or 971, or BeginDay at step 21,
        // can restore it. The tile depends on the room: (10, 10) in place 13 and (22, 20) in place
        // 2.
        case 964: {
            SetParamNow(kStashParam, mState.step);
            const int room = WhichRoom(Frame());
            MoveToPlace(room);
            if (room == 13) {
                TileNow(10, 10);
            } else {
                TileNow(22, 20);
            }
            StepNow(19);
            IconNow(1);
            break;
        }
        // Step 20 makes TalkEvent offer 971 when parameter 59 is 5 and 969 otherwise.
        case 967:
            ClearActions();
            MoveToPlace(13);
            TileNow(10, 10);
            StepNow(20);
            PoseNow(0, 0);
            break;
        // Step 21 covers the walk back. If the day ends before the final SetStep, BeginDay
        // restores the stashed step instead.
        case 970:
        case 971:
            StepNow(21);
            IconNow(0);
            GoToPlace(11, 1);
            WalkTo(9, 33, 1);
            SetDirection(3);
            SetMotion(3);
            SetStep(Param(kStashParam));
            break;
        default:
            break;
        }
    }
    mGroupsComplete = GroupComplete(3, 2);
}
