#include "game/world/characters/RTChara422.h"

#include "game/world/CharacterNames.h"
#include "game/world/GameState.h"

namespace {

// The milestone mails (Shift-JIS).
// "男の役者がそろったみたいだから\nいったん教室に戻ってきなさい"
constexpr const char* kM1 = "\x92\x6a\x82\xcc\x96\xf0\x8e\xd2\x82\xaa\x82\xbb\x82\xeb\x82\xc1\x82\xbd\x82\xdd\x82\xbd"
                            "\x82\xa2\x82\xbe\x82\xa9\x82\xe7\n\x82\xa2\x82\xc1\x82\xbd\x82\xf1\x8b\xb3\x8e\xba\x82\xc9"
                            "\x96\xdf\x82\xc1\x82\xc4\x82\xab\x82\xc8\x82\xb3\x82\xa2";
// "役者が全員そろったみたいだから\nいったん教室に戻ってきなさい"
constexpr const char* kM2 = "\x96\xf0\x8e\xd2\x82\xaa\x91\x53\x88\xf5\x82\xbb\x82\xeb\x82\xc1\x82\xbd\x82\xdd\x82\xbd"
                            "\x82\xa2\x82\xbe\x82\xa9\x82\xe7\n\x82\xa2\x82\xc1\x82\xbd\x82\xf1\x8b\xb3\x8e\xba\x82\xc9"
                            "\x96\xdf\x82\xc1\x82\xc4\x82\xab\x82\xc8\x82\xb3\x82\xa2";
// "三人ともそろったみたいだね\nキャプテンに報告しにいったら？"
constexpr const char* kM3 =
    "\x8e\x4f\x90\x6c\x82\xc6\x82\xe0\x82\xbb\x82\xeb\x82\xc1\x82\xbd\x82\xdd\x82\xbd\x82\xa2\x82\xbe\x82\xcb\n\x83\x4c"
    "\x83\x83\x83\x76\x83\x65\x83\x93\x82\xc9\x95\xf1\x8d\x90\x82\xb5\x82\xc9\x82\xa2\x82\xc1\x82\xbd\x82\xe7\x81\x48";
// The last three are signed by the class teacher; M6 asks after a missing classmate.
constexpr int kTeacher = 320;
constexpr int kMissing = 21;
// "：明日の放課後は体育館で通し稽古です"
constexpr const char* kM4Text = "\x81\x46\x96\xbe\x93\xfa\x82\xcc\x95\xfa\x89\xdb\x8c\xe3\x82\xcd\x91\xcc\x88\xe7\x8a"
                                "\xd9\x82\xc5\x92\xca\x82\xb5\x8c\x6d\x8c\xc3\x82\xc5\x82\xb7";
// "クラスのみんながそろったみたいね！\n２Ｂ担任　"
constexpr const char* kM5Text =
    "\x83\x4e\x83\x89\x83\x58\x82\xcc\x82\xdd\x82\xf1\x82\xc8\x82\xaa\x82\xbb\x82\xeb\x82\xc1\x82\xbd\x82\xdd\x82\xbd"
    "\x82\xa2\x82\xcb\x81\x49\n\x82\x51\x82\x61\x92\x53\x94\x43\x81\x40";
// "さんが朝から見当たらないの\n見かけたら教室に来るように伝えて\n２Ｂ担任　"
constexpr const char* kM6Text =
    "\x82\xb3\x82\xf1\x82\xaa\x92\xa9\x82\xa9\x82\xe7\x8c\xa9\x93\x96\x82\xbd\x82\xe7\x82\xc8\x82\xa2\x82\xcc\n\x8c\xa9"
    "\x82\xa9\x82\xaf\x82\xbd\x82\xe7\x8b\xb3\x8e\xba\x82\xc9\x97\x88\x82\xe9\x82\xe6\x82\xa4\x82\xc9\x93\x60\x82\xa6"
    "\x82\xc4\n\x82\x51\x82\x61\x92\x53\x94\x43\x81\x40";

constexpr int kMailWait = 3000;
constexpr int kDelivered = 2;
constexpr int kQueued = 1;
constexpr int kSearchFrame = 60000;

struct Milestone {
    int step;
    int param;
};
// By step 1-5 (step 4 is only ever delivered by a day start).
constexpr Milestone kMilestones[] = {{1, 8}, {2, 9}, {3, 10}, {4, 63}, {5, 107}};

} // namespace

std::string RTChara422::MailText(int n) {
    switch (n) {
    case 1:
        return kM1;
    case 2:
        return kM2;
    case 3:
        return kM3;
    case 4:
        return CharacterNames::Full(kTeacher) + kM4Text;
    case 5:
        return kM5Text + CharacterNames::Family(kTeacher);
    case 6:
        return CharacterNames::Family(kMissing) + kM6Text + CharacterNames::Family(kTeacher);
    default:
        return {};
    }
}

void RTChara422::QueueMail(RTChara* object, int mail, int param, int step) {
    if (object == nullptr) {
        return;
    }
    object->Wait(kMailWait);
    object->PostMessage(MailText(mail));
    // Each mail marks its own milestone delivered, so none stays queued for good when two come at once.
    object->SetParam(param, kDelivered);
    object->GetState().step = step;
}

void RTChara422::QueueMail1(RTChara* object) {
    QueueMail(object, 1, 8, 1);
}

void RTChara422::QueueMail2(RTChara* object) {
    QueueMail(object, 2, 9, 2);
}

void RTChara422::QueueMail3(RTChara* object) {
    QueueMail(object, 3, 10, 3);
}

void RTChara422::QueueMail4(RTChara* object) {
    QueueMail(object, 5, 107, 5);
}

void RTChara422::Think() {
    if (!IsIdle()) {
        return;
    }
    for (const Milestone& milestone : kMilestones) {
        if (mState.step == milestone.step) {
            SetParamNow(milestone.param, kDelivered);
            StepNow(0);
        }
    }
    if (!AdvPlayed(798) && Param(43) == 4 && Frame() == kSearchFrame) {
        PostMessage(MailText(6));
    }
}

void RTChara422::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        mState.place = 0;
        StepNow(0);
        return;
    }
    // A mail whose wait did not end before the day was over is delivered now: every milestone still
    // queued, and the one the step names.
    const bool stepFour = mState.step == 4;
    for (int mail = 1; mail <= 3; ++mail) {
        const Milestone& milestone = kMilestones[mail - 1];
        const int value = Param(milestone.param);
        if (value == kQueued || (mState.step == milestone.step && value != kDelivered)) {
            SetParamNow(milestone.param, kDelivered);
            if (mOwner != nullptr) {
                mOwner->PostMail(MailText(mail));
            }
        }
    }
    if (stepFour) {
        SetParamNow(63, kDelivered);
        if (mOwner != nullptr) {
            mOwner->PostMail(MailText(4));
        }
    }
    // Kept: the last milestone's mail is not posted again at a day start, only marked delivered.
    if (Param(107) == kQueued || mState.step == 5) {
        SetParamNow(107, kDelivered);
    }
    if (mState.step >= 1 && mState.step <= 5) {
        StepNow(0);
    }
}
