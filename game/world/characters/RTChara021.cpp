/*
 * Drives classmate 21 through its story. BeginDay places it by the step left from the day before,
 * with the seated steps on the bench at (7,37) in place 11, and Think starts its afternoon tour.
 * TalkEvent picks the ADV for the current step, and OnMessage reacts to each finished ADV by
 * moving it, changing its step and advancing the stage held in parameter kStageParam. The step
 * chooses among placements and talks, while the stage chooses among step-1 talks and bench icons.
 * Most moving handlers clear pending actions, set an in-between step at once, wait the argument,
 * then walk and set the final step.
 */
#include "game/world/characters/RTChara021.h"

#include "game/world/CharacterNames.h"

namespace {

// clang-format off
constexpr Placement kSeated = {.firstStep = 1, .lastStep = 1, .place = 11, .x = 7, .y = 37, .pose = Pose(2, 1), .newStep = 1};
// Rows for steps outside IsSeatedStep: step 0 stands at (8,34) in place 11, steps 4-5 stand in
// place 3 as step 5 (where the 844 detour ends), and steps 10-11 stand in place 6 as step 11
// (where the 869 walk ends).
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 0, .place = 11, .x = 8, .y = 34, .pose = Pose(0, 3)},
    {.firstStep = 4, .lastStep = 5, .place = 3, .x = 17, .y = 25, .pose = Pose(0, 1), .icon = 5, .newStep = 5},
    {.firstStep = 10, .lastStep = 11, .place = 6, .x = 16, .y = 5, .pose = Pose(0, 2), .icon = 1, .newStep = 11},
};
// clang-format on

constexpr int kTourAt = 18000;
// Shift-JIS "が怪我しました" ("... got hurt").
constexpr const char* kHurtMail = "\x82\xaa\x89\xf6\x89\xe4\x82\xb5\x82\xdc\x82\xb5\x82\xbd";

// Steps that begin the next day on the bench as step 1: the tour steps 2-3, the walking-back steps
// 6 and 7, the step-8 and step-9 waits and the step 12 return of 867. Example: step 9, left in
// place 12 by the second play of 863, starts the next day seated.
bool IsSeatedStep(int step) {
    return (step >= 1 && step <= 3) || (step >= 6 && step <= 9) || step == 12;
}

} // namespace

// Day 0 sets the first position outright. Later days choose kLaterDays or kSeated by step, and on
// the bench the stage picks the icon: stage 50 gives 6, stage 100 gives 5 only when Partner() is
// 4, stage 5000 gives 0, and any other stage keeps what ApplyPlacement set.
void RTChara021::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        PlaceNow(11);
        SpeedNow(24);
        PoseNow(0, 3);
        IconNow(1);
        TileNow(8, 34);
        StepNow(0);
        return;
    }
    if (!IsSeatedStep(mState.step)) {
        PlaceByStep(kLaterDays);
        return;
    }
    ApplyPlacement(*this, kSeated);
    const int stage = Param(kStageParam);
    if (stage == 50) {
        IconNow(6);
    } else if (stage == 100 && Partner() == 4) {
        IconNow(5);
    } else if (stage == 5000) {
        IconNow(0);
    }
}

// One stop of the tour: a straight walk to the coordinate, then as step 3 and inactive it leaves
// the object showing icon 6 and motion 1 through Wait(3000), and comes back out as step 2 heading
// for nextPlace. A talk in step 3 gives ADV 844, whose handler resets that object if the wait is
// cut short.
void RTChara021::Visit(int coordinate, bool alongX, int object, int nextPlace) {
    WalkStraight(coordinate, 1, alongX);
    SetMotion(-1);
    SetIcon(0);
    SetStep(3);
    SetActive(false);
    SetIconOf(object, 6);
    SetMotionOf(object, 1);
    Wait(3000);
    SetMotionOf(object, 0);
    SetIconOf(object, 0);
    SetActive(true);
    SetIcon(6);
    SetStep(2);
    GoToPlace(nextPlace, 1);
}

// Ends on the bench tile (7,37) of place 11 with motion 2 and direction 1, the same pose kSeated
// uses; callers set the step after it.
void RTChara021::WayBack() {
    GoToPlace(11, 1);
    WalkTo(7, 37, 1);
    SetMotion(2);
    SetDirection(1);
}

// The tour starts only on the exact frame kTourAt, so if the character is busy or not at step 1 on
// that frame there is no tour that day. It also needs ADV 140 played and 845 unplayed. The route
// visits object 505 in place 7, 528 in place 2 and 529 in place 13, then sits again as step 1.
void RTChara021::Think() {
    if (!IsIdle() || mState.step != 1 || Frame() != kTourAt) {
        return;
    }
    if (!AdvPlayed(140) || AdvPlayed(845)) {
        return;
    }
    SetStep(2);
    GoToPlace(7, 1);
    WalkTo(63, 24, 1);
    Visit(25, false, 505, 2);
    WalkTo(4, 3, 1);
    Visit(2, false, 528, 13);
    WalkTo(15, 15, 1);
    Visit(16, true, 529, 11);
    WalkTo(7, 37, 1);
    SetMotion(2);
    SetDirection(1);
    SetStep(1);
}

// Returns -1 for rows that end the search with no talk, and nullopt to let TalkAtStep1 go on to
// its general rows. Example: at stage 0, not companion 35 and with ADV 32 played, it gives -1, so
// the fallback 1014 is never reached; with only ADV 22 played it gives 24.
std::optional<int> RTChara021::TalkByStage() const {
    const bool all3 = IsCompanion(8) && IsCompanion(11) && IsCompanion(1);
    switch (Param(kStageParam)) {
    case 0:
    case 50:
        if (IsCompanion(35)) {
            if (AdvPlayed(140)) {
                return IsCompanion(10) && IsCompanion(37) && IsCompanion(24) ? 925 : 843;
            }
            if (!AdvPlayed(501)) {
                return 501;
            }
            return std::nullopt;
        }
        if (AdvPlayed(32)) {
            return -1;
        }
        if (AdvPlayed(28)) {
            return 30;
        }
        if (AdvPlayed(27)) {
            return -1;
        }
        if (AdvPlayed(22)) {
            return 24;
        }
        return std::nullopt;
    case 100:
        if (Partner() == 4 && AdvPlayed(847) && !AdvPlayed(848)) {
            return 848;
        }
        return std::nullopt;
    case 200:
        if (AdvPlayed(848)) {
            return 849;
        }
        return std::nullopt;
    case 400:
        if (HasPartner()) {
            return std::nullopt;
        }
        if (AdvPlayed(171) && Param(50) == 1) {
            return 855;
        }
        if (Param(28) == 0) {
            return 854;
        }
        return std::nullopt;
    case 500:
        if (HasPartner()) {
            return std::nullopt;
        }
        // From frame 54000 on, stage 500 offers 856 no matter which of ADVs 857-863 have played.
        if (Frame() >= 54000) {
            return 856;
        }
        if (AdvPlayed(859)) {
            if (Param(51) == 2) {
                return 863;
            }
            return AdvPlayed(860) ? 861 : 860;
        }
        // Before 859 the chain is 857 then 858; after 859 it is 860, then 861, or 863 whenever
        // parameter 51 is 2.
        return AdvPlayed(857) ? 858 : 857;
    case 700:
        return 869;
    case 800:
        return 871;
    case 900:
        return all3 ? 878 : 879;
    case 1000:
        return 882;
    case 1100:
        return all3 ? 881 : 880;
    default:
        return std::nullopt;
    }
}

// Priority order: the four parameter checks, then the 952/953/991 chain, then the stage rows, then
// general rows. The general rows repeat the stage-0 chain for stages with no row of their own,
// such as 300, 600, 1200 and 5000, and also accept ADV 23 for 24. When 952 and 953 have played but
// item 36 is held or parameter 57 is nonzero, it falls through to the stage rows.
int RTChara021::TalkAtStep1() const {
    if (Param(8) == 2) {
        return 136;
    }
    if (Param(9) == 2) {
        return 140;
    }
    if (Param(10) == 2 && AdvPlayed(847)) {
        return 142;
    }
    if (Param(27) == 3) {
        return 612;
    }
    if (AdvPlayed(952)) {
        if (!AdvPlayed(953)) {
            return 953;
        }
        if (!HasItem(36) && Param(57) == 0) {
            return 991;
        }
    }
    if (const std::optional<int> byStage = TalkByStage()) {
        return *byStage;
    }
    // Reached when TalkByStage gives nullopt. Example: at stage 0 as companion 35, with 501 played
    // but 140 not, the talk lands here on 1014.
    if (AdvPlayed(501)) {
        return 1014;
    }
    if (IsCompanion(35)) {
        return 501;
    }
    if (AdvPlayed(32)) {
        return -1;
    }
    if (AdvPlayed(28)) {
        return 30;
    }
    if (AdvPlayed(27)) {
        return -1;
    }
    if (AdvPlayed(22) || AdvPlayed(23)) {
        return 24;
    }
    return 1014;
}

// Step 0 is the first-meeting chain: 2 at first, 3 after ADV 2 or 4, 8 after 6, 9 after 8, and 22
// once 20 has played. Steps 3, 5, 8, 9, 11 and 14 each have one ADV; steps 2, 4, 6, 7, 10, 12 and
// 13 return -1.
int RTChara021::TalkEvent() {
    switch (mState.step) {
    case 0:
        if (AdvPlayed(20)) {
            return 22;
        }
        if (AdvPlayed(2) || AdvPlayed(4)) {
            if (AdvPlayed(8)) {
                return 9;
            }
            return AdvPlayed(6) ? 8 : 3;
        }
        return 2;
    case 1:
        return TalkAtStep1();
    case 3:
        return 844;
    case 5:
        return 845;
    case 8:
        return 864;
    case 9:
        return 867;
    case 11:
        return 870;
    case 14:
        return 915;
    default:
        return -1;
    }
}

// Each case runs at the end of the ADV with that number. The stage cases only set parameter
// kStageParam and sometimes the icon; the moving cases clear pending actions, set the in-between
// step at once, wait for the argument and walk to the end spot before setting the final step.
void RTChara021::OnMessage(int message, int argument) {
    switch (message) {
    case 22:
    case 23:
        WalkTo(7, 37, 1);
        SetMotion(2);
        SetDirection(1);
        StepNow(1);
        break;
    case 27:
    case 32:
    case 501:
        IconNow(0);
        break;
    case 28:
    case 33:
        IconNow(1);
        break;
    case 140:
        IconNow(6);
        break;
    // Talked to in step 3, inside an object: clearing the actions drops the rest of the tour, so
    // the Visit's SetActive(true) will not run and the active flag is set back here directly.
    case 844: {
        ClearActions();
        mState.active = 1;
        StepNow(4);
        // Cut short inside an object: that object stops showing the visit.
        const int object = mState.place == 2 ? 528 : mState.place == 7 ? 505 : mState.place == 13 ? 529 : 0;
        if (object != 0) {
            SetIconOf(object, 0);
            SetMotionOf(object, 0);
        }
        Wait(argument);
        GoToPlace(3, 1);
        WalkTo(17, 25, 1);
        SetMotion(0);
        SetDirection(1);
        SetStep(5);
        SetIcon(5);
        break;
    }
    // Step 5 talk: WayBack to the bench, icon 6 and stage 50. Having ADV 845 played also keeps
    // Think from starting any further tour.
    case 845:
        ClearActions();
        StepNow(6);
        Wait(argument);
        WayBack();
        SetStep(1);
        SetIcon(6);
        SetParamNow(kStageParam, 50);
        break;
    case 847:
        SetIcon(0);
        SetParamNow(kStageParam, 100);
        break;
    case 848:
        IconNow(6);
        SetParamNow(kStageParam, 200);
        break;
    case 852:
        IconNow(0);
        SetParamNow(kStageParam, 300);
        break;
    case 853:
    case 854:
        SetParamNow(kStageParam, 400);
        break;
    // Role 1 and stage 500 open the stage-500 chain of step-1 talks.
    case 855:
        mState.role = 1;
        IconNow(0);
        SetParamNow(kStageParam, 500);
        break;
    case 863: {
        // The story rules count the ADV as played only after this message: a first play finds it unplayed.
        const bool secondPlay = AdvPlayed(863);
        ClearActions();
        StepNow(7);
        Wait(argument);
        SetSpeed(10);
        WalkTo(18, 31, 1);
        WalkTo(4, 6, 1);
        SetStep(8);
        SetMotion(0);
        SetDirection(0);
        SetIcon(1);
        SetSpeed(24);
        Wait(3000);
        // On the second play it is moved to place 12 at (3,54) as step 9, sets parameter 54 to 1
        // and posts the mail; the step-9 talk 867 later walks it back. A first play returns it to
        // the bench as step 1 and clears the partner.
        if (secondPlay) {
            SetIcon(0);
            SetStep(13);
            TransferToPlace(12);
            WalkTo(3, 54, 1);
            SetIcon(6);
            SetMotion(0);
            SetDirection(3);
            SetStep(9);
            SetParam(54, 1);
            PostMessage(CharacterNames::Given(21) + kHurtMail);
        } else {
            SetIcon(0);
            SetStep(7);
            WalkTo(7, 37, 1);
            SetStep(1);
            SetMotion(2);
            SetDirection(1);
            ClearPartner();
        }
        break;
    }
    // Step 8 talk: put at once in place 12 at (3,54) as step 13, then after the wait it walks to
    // the bench and the stage becomes 600.
    case 864:
        ClearActions();
        MoveToPlace(12);
        TileNow(3, 54);
        StepNow(13);
        SetIcon(0);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(7, 37, 1);
        SetStep(1);
        SetMotion(2);
        SetDirection(1);
        SetParamNow(kStageParam, 600);
        break;
    case 866:
        SetParamNow(kStageParam, 700);
        break;
    case 867:
        ClearActions();
        StepNow(12);
        Wait(argument);
        SetIcon(0);
        WayBack();
        SetStep(1);
        SetParamNow(kStageParam, 5000);
        break;
    case 868:
        StepNow(1);
        SetParamNow(kStageParam, 5000);
        break;
    // Step-1 talk at stage 700 sends it to place 6 at (16,5) as step 11, whose talk 870 brings it
    // back with stage 800.
    case 869:
        ClearActions();
        StepNow(10);
        Wait(argument);
        GoToPlace(6, 1);
        WalkTo(16, 5, 1);
        SetMotion(0);
        SetDirection(2);
        SetIcon(1);
        SetStep(11);
        break;
    case 870:
        ClearActions();
        StepNow(6);
        IconNow(0);
        SetParamNow(kStageParam, 800);
        Wait(argument);
        WayBack();
        SetIcon(6);
        SetStep(1);
        break;
    case 878:
    case 881:
        SetParamNow(kStageParam, 1000);
        break;
    case 879:
        SetParamNow(kStageParam, 1100);
        break;
    // Put at once in place 13 at (10,10) as step 14, whose talk is 915.
    case 914:
        MoveToPlace(13);
        StepNow(14);
        IconNow(6);
        TileNow(10, 10);
        PoseNow(0, 3);
        break;
    case 917:
        IconNow(1);
        SetParamNow(kStageParam, 900);
        break;
    case 919:
        IconNow(0);
        SetParamNow(kStageParam, 1200);
        break;
    default:
        break;
    }
}

// Only stage 100 answers true and sets icon 5; every other stage leaves the icon alone and answers
// false.
bool RTChara021::Poll() {
    if (Param(kStageParam) != 100) {
        return false;
    }
    SetIcon(5);
    return true;
}

// Checks the talk again once the ADV's effects are in: icon 1 when the next talk would be 855,
// icon 0 when it would be the default 1014, otherwise no change.
void RTChara021::OnAdvFinished() {
    const int talk = TalkEvent();
    if (talk == 855) {
        IconNow(1);
    } else if (talk == 1014) {
        IconNow(0);
    }
}

// Acts only on an RTChara021 and does nothing for any other object. Role 5 and stage 5000 are set
// at once. The place change is skipped when it is already in place 11, and the walk when it is
// already on (7,37); the bench pose is set either way.
void RTChara021::StopAccompanying(RTChara& object) {
    auto* self = dynamic_cast<RTChara021*>(&object);
    if (self == nullptr) {
        return;
    }
    self->IconNow(0);
    self->mState.role = 5;
    self->SetParamNow(kStageParam, 5000);
    if (self->mState.place != 11) {
        self->GoToPlace(11, 1);
    }
    const CharacterState& s = self->mState;
    if (s.TileX() != 7 || s.TileY() != 37) {
        self->WalkTo(7, 37, 1);
    }
    self->SetMotion(2);
    self->SetDirection(1);
}

bool RTChara021::IsStep1(const RTChara& object) {
    return object.GetState().step == 1;
}
