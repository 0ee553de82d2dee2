#pragma once
// The milestone mails: never on a map, it posts a mail 3000 frames after the story reports a milestone
// and marks the milestone delivered; a mail whose wait outlived the day is posted at the next day start.

#include "game/world/characters/RTCharaKit.h"

class RTChara422 : public RTCharaKit {
public:
    // Queue Wait (3000), the mail and its milestone value := 2, and set the step (M1 value 8 step 1, M2
    // value 9 step 2, M3 value 10 step 3; QueueMail4: M5 value 107 step 5). No-op for a missing object.
    static void QueueMail1(RTChara* object);
    static void QueueMail2(RTChara* object);
    static void QueueMail3(RTChara* object);
    static void QueueMail4(RTChara* object);
    // Mail text M1-M6 (Shift-JIS); empty for other numbers.
    static std::string MailText(int n);

    void BeginDay(int dayIndex) override;
    void Think() override;

private:
    static void QueueMail(RTChara* object, int mail, int param, int step);
};
