/*
 * Classmate 28 walks up and down place 6 at step 0, and at the frames in kOutAt it steps out to
 * (35, 13) as step 1, coming back at the matching kBackAt frame. From the seat in place 11 (step
 * 4), Think can make it the partner with code kPartnerCode at 16:00 by mail or at 17:00 by
 * meeting, and ends the meeting at 17:15. TalkEvent, through TalkAtStep4, chooses among many ADVs
 * by parameters and by whether the type 21 object is at step 1. OnMessage then runs the resulting
 * walks, and Poll reports the 652 case.
 */
#include "game/world/characters/RTChara028.h"

#include "game/world/CharacterNames.h"
#include "game/world/GameState.h"
#include "game/world/characters/RTChara021.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr Placement kClubRoom = {.place = 6, .x = 24, .y = 10, .pose = Pose(0, 3), .speed = 24, .newStep = 0};
constexpr Placement kPlace2 = {.place = 2, .x = 26, .y = 47, .pose = Pose(0, 3), .speed = 24, .icon = 6, .newStep = 2};
constexpr Placement kSeat = {.place = 11, .x = 3, .y = 33, .pose = EveningPose(0, 2, 3), .speed = 24, .newStep = 4};
constexpr Placement kLaterDays[] = {
    {.firstStep = 5, .lastStep = 5, .place = 11, .x = 3, .y = 33, .pose = Pose(0, 3), .speed = 24, .icon = 6, .newStep = 5},
    {.firstStep = 9, .lastStep = 9, .speed = 24},
    {.firstStep = 14, .lastStep = 15, .place = 19, .x = 9, .y = 22, .pose = Pose(0, 2), .icon = 5, .newStep = 15},
    {.firstStep = 16, .lastStep = 17, .place = 6, .x = 16, .y = 6, .pose = Pose(0, 1), .icon = 1, .newStep = 17},
};

const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 6, .x = 35, .y = 13, .motion = 0, .direction = 0, .icon = 5, .step = 13},
    .poseMotion = 2,
    .gather = GatherSpec{.step = 14, .x = 9, .y = 22, .motion = 0, .direction = 2, .endStep = 15},
};
// clang-format on

constexpr int kOwnType = 28;
constexpr int kPartnerCode = 3;
constexpr int kMailSender = 2;
// The club-room walk is appended to at these frames (every 40 minutes from 14:30, and 17:30).
constexpr std::array<int, 6> kOutAt = {9000, 21000, 33000, 45000, 57000, 63000};
// Each return comes 3000 frames (10 minutes) after the matching kOutAt frame. 36000 is 16:00,
// 54000 is 17:00 and 58500 is 17:15.
constexpr std::array<int, 6> kBackAt = {12000, 24000, 36000, 48000, 60000, 66000};
constexpr int kMailAt = 36000;
constexpr int kMeetAt = 54000;
constexpr int kPartingAt = 58500;
// Shift-JIS "が何か調子出ないみたい。\n何とかしといてね、大将♪\n".
constexpr const char* kMailText = "\x82\xaa\x89\xbd\x82\xa9\x92\xb2\x8e\x71\x8f\x6f\x82\xc8\x82\xa2\x82\xdd\x82\xbd"
                                  "\x82\xa2\x81\x42\x0a\x89\xbd\x82\xc6\x82\xa9\x82\xb5\x82\xc6\x82\xa2\x82\xc4\x82"
                                  "\xcb\x81\x41\x91\xe5\x8f\xab\x81\xf4\x0a";

// The frame must match exactly, so each time triggers on a single tick only.
bool IsOneOf(const std::array<int, 6>& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

} // namespace

// The byte string is appended as it is, with no conversion, between the two names.
std::string RTChara028::MailText() {
    return CharacterNames::Given(kOwnType) + kMailText + CharacterNames::Given(kMailSender);
}

void RTChara028::BeginDay(int dayIndex) {
    // The object is looked up again every day start. Type21AtStep1 looks it up on demand if this
    // returns null.
    mType21Chara = FindObject(21);
    const int step = mState.step;
    if (dayIndex == 0) {
        ApplyPlacement(*this, kClubRoom);
    } else if (step <= 2 || step == 10 || step == 11) {
        // Place 2 is used only between ADV 635 and ADV 652.
        ApplyPlacement(*this, !AdvPlayed(635) || AdvPlayed(652) ? kClubRoom : kPlace2);
    } else if (step == 3 || step == 4 || step == 6 || step == 18) {
        if (step == 18) {
            // Parameter 52 at 1 selects the alternative place-6 sprite in SpriteFile.
            SetParamNow(52, 1);
            IconNow(0);
        } else if (step == 6) {
            ClearPartnerNow();
            IconNow(0);
        }
        ApplyPlacement(*this, kSeat);
        // Icon 2 marks the pending talk 650, and message 650 resets the icon.
        if (Param(33) == 2 && !AdvPlayed(650)) {
            IconNow(2);
        }
    } else {
        PlaceByStep(kLaterDays);
    }
    mGroupsComplete = GroupComplete(3, 2);
}

std::string RTChara028::SpriteFile() {
    // Night mode takes precedence over every place.
    if (mOwner != nullptr && mOwner->IsNightMode()) {
        return "cs104ct.txt";
    }
    switch (mState.place) {
    case 2:
        return IsCompanion(kOwnType) ? "cs104at.txt" : "cs104dt.txt";
    case 6:
        return Param(52) == 1 ? "cs104at.txt" : "cs104bt.txt";
    case 11:
        return "cs104at.txt";
    default:
        return "";
    }
}

void RTChara028::Think() {
    const int frame = Frame();
    const int step = mState.step;
    // The out-walk check runs before the idle test because step 0 is normally busy with its
    // up-and-down walk. The walk out is therefore queued behind that walk.
    if (!IsIdle()) {
        // Busy with the club-room walk: the walk out to (35, 13) goes behind it.
        if (step == 0 && IsOneOf(kOutAt, frame)) {
            WalkStraight(9, 2, false);
            SetTile(24, 8);
            SetStep(1);
            SetIcon(1);
            WalkTo(35, 13, 1);
            SetMotion(0);
            SetDirection(0);
        }
        return;
    }
    switch (step) {
    case 0:
        WalkTo(24, 32, 2);
        WalkTo(24, 10, 2);
        break;
    case 1:
        if (IsOneOf(kBackAt, frame)) {
            WalkTo(24, 7, 1);
            SetIcon(0);
            WalkStraight(8, 1, false);
            SetTile(24, 10);
            SetStep(0);
        }
        break;
    case 4:
        if (HasPartner()) {
            break;
        }
        // Setting parameter 31 to 3 keeps the mail from being sent again and is later read by
        // message 852.
        if (frame == kMailAt && Param(31) == 2) {
            SetParamNow(31, 3);
            SetPartnerNow(kPartnerCode);
            SetMotion(0);
            SetStep(5);
            SetIcon(6);
            PostMessage(MailText());
        } else if (frame == kMeetAt && Param(33) == 2 && !AdvPlayed(649) && !AdvPlayed(652)) {
            SetPartnerNow(kPartnerCode);
            SetStep(12);
            WalkTo(23, 6, 1);
            SetMotion(0);
            SetDirection(1);
            SetStep(7);
            SetIcon(4);
        }
        break;
    case 7:
        // The partner is cleared at once, while step 4 is set only after the walk back to the
        // seat.
        if (frame == kPartingAt) {
            ClearPartnerNow();
            StepNow(12);
            SetIcon(0);
            WalkTo(3, 33, 1);
            SetMotion(2);
            SetDirection(3);
            SetStep(4);
        }
        break;
    default:
        break;
    }
}

bool RTChara028::Type21AtStep1() const {
    const RTChara* type21 = mType21Chara != nullptr ? mType21Chara : FindObject(21);
    return type21 != nullptr && RTChara021::IsStep1(*type21);
}

// The checks run in priority order: the evening event, then 872, then the parameter-500 branch,
// then 652, then 650 or 651, and finally 1022.
int RTChara028::TalkAtStep4() const {
    if (EveningParam()) {
        return 901;
    }
    if (AdvPlayed(870) && !AdvPlayed(917)) {
        return 872;
    }
    if (Param(500) == 4) {
        if (!AdvPlayed(663)) {
            return 663;
        }
        // After ADV 663, ADV 664 also needs parameter 35 at 1 and parameters 88 to 91 and 37 at 0.
        if (Param(35) != 1 || Param(88) != 0 || Param(89) != 0 || Param(90) != 0 || Param(91) != 0 || Param(37) != 0) {
            return 667;
        }
        return Param(28) != 0 && mGroupsComplete && !HasPartner() ? 664 : 667;
    }
    if (Type21AtStep1() && Param(34) == 2 && !AdvPlayed(652)) {
        // If the hero already has a different partner, 652 is withheld and 1022 is offered
        // instead.
        return !HasPartner() || Partner() == kPartnerCode ? 652 : 1022;
    }
    if (Param(33) == 2) {
        return AdvPlayed(650) ? 651 : 650;
    }
    return 1022;
}

int RTChara028::TalkEvent() {
    switch (mState.step) {
    case 1:
        if (Param(500) == 5) {
            return 665;
        }
        if (AdvPlayed(652)) {
            return 656;
        }
        return AdvPlayed(635) ? 636 : 635;
    case 4:
        return TalkAtStep4();
    case 5:
        return AdvPlayed(642) ? 647 : 642;
    case 6:
        return 648;
    case 7:
        return 649;
    case 10:
        return 658;
    case 11:
        return 660;
    case 13:
        return 566;
    case 15:
        return AdvPlayed(850) ? 851 : 850;
    case 17:
        return 870;
    default:
        return -1;
    }
}

void RTChara028::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 639:
        ClearActions();
        StepNow(3);
        SetIcon(0);
        Wait(argument);
        DoorPassage(56, 3, 58, 1);
        GoToPlace(11, 1);
        WalkTo(3, 33, 1);
        SetMotion(2);
        SetDirection(3);
        SetStep(4);
        break;
    case 647:
        ClearActions();
        StepNow(6);
        Wait(argument);
        SetIcon(0);
        WalkTo(2, 39, 1);
        SetMotion(0);
        SetDirection(0);
        SetIcon(1);
        break;
    case 649:
        ClearActions();
        ClearPartnerNow();
        StepNow(12);
        Wait(argument);
        // Speed 4 applies only to the walk back, and speed 24 is restored before step 4.
        SetSpeed(4);
        SetIcon(0);
        WalkTo(3, 33, 1);
        SetMotion(2);
        SetDirection(3);
        SetSpeed(24);
        SetStep(4);
        break;
    case 650:
        IconNow(0);
        break;
    case 652:
        ClearActions();
        // The speed, tile and step change at once. Speed 24 comes back only after reaching place
        // 6.
        SpeedNow(6);
        TileNow(18, 28);
        StepNow(1);
        IconNow(0);
        Wait(argument);
        WalkTo(6, 7, 1);
        GoToPlace(6, 1);
        SetSpeed(24);
        WalkTo(35, 13, 1);
        SetMotion(0);
        SetDirection(0);
        break;
    case 656:
        ClearActions();
        SpeedNow(6);
        StepNow(9);
        IconNow(0);
        Wait(argument);
        GoToPlace(0, 1);
        SetSpeed(24);
        break;
    case 657:
        ClearActions();
        PlaceNow(14);
        TileNow(1, 52);
        PoseNow(0, 3);
        IconNow(6);
        StepNow(10);
        break;
    case 658:
        ClearActions();
        SpeedNow(6);
        IconNow(0);
        StepNow(9);
        Wait(argument);
        GoToPlace(6, 1);
        WalkTo(24, 35, 1);
        SetSpeed(24);
        SetIcon(6);
        SetMotion(0);
        SetDirection(3);
        SetStep(11);
        break;
    case 660:
        StepNow(4);
        IconNow(0);
        break;
    case 662:
        StepNow(0);
        break;
    case 815:
        if (!AdvPlayed(662)) {
            // Once ADV 662 has been played, this message leaves the character where it is.
            ApplySpot({.place = 11, .x = 3, .y = 33, .motion = 2, .direction = 3, .icon = 0, .step = 4});
        }
        break;
    case 852:
        // Step 5 with icon 6 is chosen only when parameter 33 is not 2 and parameter 31 is 3,
        // meaning the mail was sent.
        if (Param(33) == 2 || Param(31) != 3) {
            IconNow(0);
            StepNow(4);
        } else {
            IconNow(6);
            StepNow(5);
        }
        break;
    case 869:
        SetParamNow(52, 1);
        StepNow(16);
        Wait(argument);
        // A further 24-tick wait follows the argument's wait.
        Wait(24);
        GoToPlace(6, 1);
        WalkTo(16, 6, 1);
        SetMotion(0);
        SetDirection(1);
        SetIcon(1);
        SetStep(17);
        break;
    case 870:
        ClearActions();
        StepNow(18);
        Wait(argument);
        SetIcon(0);
        GoToPlace(11, 1);
        // Parameter 52 goes back to 0 after the move to place 11, while the step-18 day start sets
        // it to 1.
        SetParam(52, 0);
        WalkTo(3, 33, 1);
        SetMotion(2);
        SetDirection(3);
        SetIcon(1);
        SetStep(4);
        break;
    case 917:
        MotionNow(0);
        IconNow(0);
        break;
    default:
        break;
    }
}

// Poll answers true, with icon 5 set, only when the current talk event is 652.
bool RTChara028::Poll() {
    if (TalkEvent() != 652) {
        return false;
    }
    SetIcon(5);
    return true;
}
