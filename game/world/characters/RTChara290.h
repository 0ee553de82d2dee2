#pragma once
// The wanderer of place 15 with a talk: like its base it leaves at the weekday's leave time, without its
// icon and talk while away, and comes back to (2, 29).

#include "game/world/characters/RTChara288.h"

class RTChara290 : public RTChara288 {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
};
