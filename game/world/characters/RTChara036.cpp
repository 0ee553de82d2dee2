/*
 * Moves classmate 36 through its story across places 1, 19, 11, 16, 4 and 0. BeginDay restores a
 * position by step from kLaterDays. Think strolls within small random areas at steps 3, 7, 8 and
 * 13 and turns about at step 18. At step 5 it may pair with the hero on one of two exact frames,
 * the first by posting a mail and going off the maps. TalkEvent maps each step to an ADV, and
 * OnMessage moves it between steps, mostly clearing the queue first. StartAccompanying and
 * ReturnToPlace19 are static entry points that act on an object only if it is an RTChara036.
 */
#include "game/world/characters/RTChara036.h"

#include "engine/util/TovRandom.h"
#include "game/world/CharacterNames.h"

namespace {

// clang-format off
constexpr Placement kFirstDay = {.place = 1, .x = 20, .y = 15, .pose = Pose(0, 0), .speed = 24, .icon = 1, .newStep = 0};
// The rows are not in step order. Step 6 restores place 0 with no tile or pose, and steps 10, 11,
// 15, 16, 18 and 19 have no row.
constexpr Placement kLaterDays[] = {
    {.firstStep = 0, .lastStep = 1, .place = 1, .x = 20, .y = 15, .pose = Pose(0, 0), .newStep = 0},
    {.firstStep = 2, .lastStep = 3, .place = 19, .x = 3, .y = 15, .pose = Pose(0, 0), .newStep = 3},
    {.firstStep = 4, .lastStep = 5, .place = 11, .x = 7, .y = 35, .pose = Pose(3, 3), .icon = 0, .newStep = 5},
    {.firstStep = 9, .lastStep = 9, .place = 11, .x = 7, .y = 35, .pose = Pose(3, 3), .icon = 0, .newStep = 5},
    {.firstStep = 6, .lastStep = 6, .place = 0},
    {.firstStep = 7, .lastStep = 7, .place = 19, .x = 10, .y = 18, .pose = Pose(0, 3), .speed = 24},
    {.firstStep = 8, .lastStep = 8, .place = 16, .x = 10, .y = 10, .pose = Pose(0, 3), .speed = 24},
    {.firstStep = 12, .lastStep = 13, .place = 4, .x = 8, .y = 12, .pose = Pose(0, 3), .speed = 24, .newStep = 13},
    {.firstStep = 14, .lastStep = 14, .place = 11, .x = 7, .y = 35, .pose = Pose(3, 3), .icon = 8, .newStep = 14},
    {.firstStep = 17, .lastStep = 17, .place = 11, .x = 7, .y = 35, .pose = Pose(3, 3), .icon = 0},
};

// The eve move ends as step 19, which TalkEvent answers with 574.
const ClassmateMessages kMessages = {
    .eve = SpotMove{.place = 1, .x = 20, .y = 15, .motion = 0, .direction = 0, .icon = 1, .step = 19},
    .back = SpotMove{.place = 19, .x = 3, .y = 15, .motion = 0, .direction = 0, .icon = 0, .step = 3},
    .poseMotion = 3,
    .restMotion = 0,
};
// clang-format on

constexpr int kOwnType = 36;
// SetPartnerNow writes this code, and TalkEvent compares it with Partner().
constexpr int kPartnerCode = 6;
// Both times are matched exactly in Think's step 5.
constexpr int kMailAt = 16500;
constexpr int kMeetAt = 18000;
// The number of frames spent in place 0 by message 52.
constexpr int kAway = 9000;
// Shift-JIS "が逃げちゃったの\n急いでさがしてきて".
constexpr const char* kMailText = "\x82\xaa\x93\xa6\x82\xb0\x82\xbf\x82\xe1\x82\xc1\x82\xbd\x82\xcc\x0a\x8b\x7d\x82"
                                  "\xa2\x82\xc5\x82\xb3\x82\xaa\x82\xb5\x82\xc4\x82\xab\x82\xc4";

// Masks TovRandom::Next(): mask 3 gives 0 to 3, and mask 15 gives 0 to 15.
int Masked(unsigned mask) {
    return static_cast<int>(TovRandom::Next() & mask);
}

} // namespace

// The given name of type 36 followed by the fixed text.
std::string RTChara036::MailText() {
    return CharacterNames::Given(kOwnType) + kMailText;
}

bool RTChara036::IsMeetReady() const {
    // Needs parameter 9 at 3, ADV 616 played, and a positive count from both GroupCount calls.
    return Param(9) == 3 && AdvPlayed(616) && GroupCount(1, 2) > 0 && GroupCount(2, 2) > 0;
}

void RTChara036::StartAccompanying(RTChara& object) {
    auto* self = dynamic_cast<RTChara036*>(&object);
    // Objects of any other class are left untouched.
    if (self == nullptr) {
        return;
    }
    self->ClearActions();
    self->StepNow(4);
    // Role 1 while it walks to tile 7,35 of place 11 and sits there, ending as step 5.
    self->mState.role = 1;
    self->IconNow(0);
    self->GoToPlace(11, 1);
    self->WalkTo(7, 35, 1);
    self->SetMotion(3);
    self->SetDirection(3);
    self->SetStep(5);
}

void RTChara036::ReturnToPlace19(RTChara& object, int frames) {
    auto* self = dynamic_cast<RTChara036*>(&object);
    if (self == nullptr) {
        return;
    }
    self->ClearActions();
    self->StepNow(2);
    self->SpeedNow(24);
    // Role 3 marks the trip back. The step is 2 until it reaches 3,15 of place 19 as step 3.
    self->mState.role = 3;
    self->Wait(frames);
    self->GoToPlace(19, 1);
    self->WalkTo(3, 15, 1);
    self->SetMotion(0);
    self->SetDirection(3);
    self->SetStep(3);
}

void RTChara036::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        ApplyPlacement(*this, kFirstDay);
        return;
    }
    PlaceByStep(kLaterDays);
}

std::string RTChara036::SpriteFile() {
    return mState.place == 1 ? "cs106bt.txt" : "";
}

void RTChara036::Stroll(int x, int y) {
    WalkTo(x, y, 1);
    SetMotion(0);
    // The random pause staggers when the next stroll starts.
    Wait(10 + RandBelow(90));
}

void RTChara036::Think() {
    if (!IsIdle()) {
        return;
    }
    const int frame = Frame();
    switch (mState.step) {
    case 3: {
        // Example: r1 3 and r2 1 stroll to tile 5,17 of place 19.
        const int r1 = RandBelow(7);
        const int r2 = RandBelow(3);
        Stroll(2 + r1, 16 + r2);
        break;
    }
    case 5:
        // Paired with the hero without an ADV, and only while no one else is the partner.
        if (frame == kMailAt && Param(27) == 2 && !HasPartner()) {
            // SetStep(6) is queued ahead of the trip, so step 6 holds while it is away, and
            // BeginDay's step-6 row keeps it in place 0. Parameter 27 and the partner are written
            // at once.
            SetStep(6);
            SetSpeed(4);
            GoToPlace(0, 1);
            SetSpeed(24);
            PostMessage(MailText());
            SetParamNow(27, 3);
            SetPartnerNow(kPartnerCode);
        } else if (frame == kMeetAt && Param(27) == 5 && IsMeetReady() && !HasPartner()) {
            // This path needs parameter 27 at 5 and IsMeetReady on frame kMeetAt. It only sets the
            // icon and the partner, leaving it seated.
            IconNow(6);
            SetPartnerNow(kPartnerCode);
        }
        break;
    case 7: {
        const int r1 = Masked(3);
        const int r2 = Masked(3);
        // Example: both masks are 3, so it stays within x 8 to 11 and y 20 to 23.
        Stroll(8 + r1, 20 + r2);
        break;
    }
    case 8:
    case 13: {
        const int r1 = Masked(15);
        const int r2 = Masked(3);
        // Mask 15 spans 16 columns: x 3 to 18, y 7 to 10.
        Stroll(3 + r1, 7 + r2);
        break;
    }
    case 18:
        // Step 18 turns between directions 0 and 1 every 300 frames.
        SetDirection(0);
        Wait(300);
        SetDirection(1);
        Wait(300);
        break;
    default:
        break;
    }
}

int RTChara036::TalkEvent() {
    const int frame = Frame();
    switch (mState.step) {
    case 0:
        if (Param(45) == 2) {
            return 574;
        }
        return AdvPlayed(603) ? 604 : 601;
    case 19:
        return 574;
    case 3:
        return EveningParam() ? 909 : 608;
    case 5:
        if (LateProgress()) {
            return 793;
        }
        // frame > 17999 means kMeetAt onward, so 618 is offered once the step-5 meet has set the
        // partner code.
        if (frame > 17999 && IsMeetReady() && Partner() == kPartnerCode) {
            return 618;
        }
        return AdvPlayed(616) ? 617 : 1032;
    case 7:
        return 614;
    case 8:
        return 616;
    case 11:
        return 619;
    case 13:
        return 622;
    case 14:
        // Gives 627 only between frames 36000 and 54000 inclusive, once ADV 624 has played;
        // otherwise 623.
        return AdvPlayed(624) && frame >= 36000 && frame <= 54000 ? 627 : 623;
    case 16:
        return 632;
    case 17:
        return 634;
    case 18:
        return 630;
    default:
        return -1;
    }
}

void RTChara036::OnMessage(int message, int argument) {
    if (HandleSharedMessage(kMessages, message, argument)) {
        return;
    }
    switch (message) {
    case 52:
        // 52 goes slowly to place 0, waits kAway frames and returns to tile 20,15 of place 1 as
        // step 0.
        StepNow(1);
        SetSpeed(4);
        GoToPlace(0, 1);
        Wait(kAway);
        SetSpeed(24);
        GoToPlace(1, 1);
        WalkTo(20, 15, 1);
        SetMotion(0);
        SetDirection(0);
        SetStep(0);
        SetIcon(1);
        break;
    case 612:
        ClearActions();
        StepNow(6);
        Wait(argument);
        GoToPlace(19, 1);
        WalkTo(3, 15, 1);
        SetMotion(0);
        SetDirection(3);
        SetStep(7);
        break;
    case 614:
        ClearActions();
        StepNow(7);
        Wait(argument);
        SetSpeed(4);
        GoToPlace(16, 1);
        SetSpeed(24);
        SetStep(8);
        break;
    case 616:
        ClearActions();
        // 616 first moves it at once to place 17. After the wait it walks into place 11 and sits
        // as step 5. Meanwhile it holds step 9, which BeginDay restores at the seat.
        MoveToPlace(17);
        StepNow(9);
        Wait(argument);
        GoToPlace(11, 1);
        WalkTo(7, 35, 1);
        SetMotion(3);
        SetDirection(3);
        SetStep(5);
        break;
    case 618:
        ClearActions();
        // No place change here, only a jump to tile 16,36 as step 11.
        TileNow(16, 36);
        StepNow(11);
        PoseNow(0, 0);
        IconNow(6);
        break;
    case 619:
        ClearActions();
        StepNow(12);
        IconNow(6);
        Wait(argument);
        SetSpeed(4);
        // Walks to 19,33 first, then into place 4 to tile 16,1 as step 13, the step whose strolls
        // use x 3 to 18.
        WalkTo(19, 33, 1);
        GoToPlace(4, 1);
        WalkTo(16, 1, 1);
        SetSpeed(24);
        SetStep(13);
        break;
    case 620:
        IconNow(6);
        break;
    case 622:
        ClearActions();
        MoveToPlace(11);
        StepNow(14);
        TileNow(7, 35);
        PoseNow(3, 3);
        IconNow(8);
        break;
    case 627:
        ClearActions();
        // 627 leaves for place 0 as step 15, which has no row in kLaterDays and no talk event.
        StepNow(15);
        Wait(argument);
        SetSpeed(4);
        GoToPlace(0, 1);
        SetSpeed(24);
        break;
    case 629:
        ClearActions();
        // 629 jumps to tile 9,3 of place 4 as step 18, the step where Think turns it about.
        MoveToPlace(4);
        StepNow(18);
        TileNow(9, 3);
        IconNow(6);
        PoseNow(0, 0);
        break;
    case 631:
        ClearActions();
        MoveToPlace(15);
        StepNow(16);
        TileNow(10, 67);
        PoseNow(0, 3);
        break;
    case 632:
        // 632 keeps the position from 631 and only moves to step 17, whose kLaterDays row is the
        // seat in place 11.
        StepNow(17);
        IconNow(0);
        break;
    default:
        break;
    }
}
