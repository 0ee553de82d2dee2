#pragma once
// Placed in place 13 by the story (ADV 949), it goes 13 -> 18 at 15:00, 18 -> 16 at 16:00 and 16 -> 13 at
// 17:00 (each at its first idle frame in range), walking about at random in between; elsewhere it stands.

#include "game/world/characters/RTCharaKit.h"

class RTChara346 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
