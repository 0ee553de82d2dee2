#pragma once
// On the days when parameter 9 is 3 it wanders the whole map of whatever place it is in and moves on at
// 15:00, 16:00 and 17:00 (appended behind what is queued); on other days it stays off the maps.

#include "game/world/characters/RTCharaKit.h"

class RTChara326 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
};
