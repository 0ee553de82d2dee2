#pragma once
// A wanderer of place 9. Without type 32 as a companion it speeds up at 17:30 and keeps wandering; with
// it, it leaves after 17:00 unless parameter 75 is set.

#include "game/world/characters/RTCharaKit.h"

class RTChara266 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void QueueRandomWalk();
};
