#pragma once
// Classmate 7: keeps its post in place 13; on its days it runs an errand into the object of type 505 in
// place 7 and waits in place 15 by a weekday time table, and later sits in place 11.

#include "game/world/characters/ClassmateKit.h"

class RTChara007 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    // Parameter 6 := 0; the errand through the object of type 505 and back to the post, after `frames`.
    // Also called by the after-ADV rules.
    static void QueueErrand(RTChara& object, int frames);

    struct Times {
        int t1;
        int t2;
        int t3;
    };
    // The day's times by day index modulo 7; remainder 6 (never reached) gets no times at all.
    static Times TimesFor(int weekday);
};
