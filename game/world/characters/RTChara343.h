#pragma once
// Stands on (17, 24) of place 3 and, once ADV 845 was played, is away from 15:30 for an hour; the story
// later sends it off the maps (ADV 914) or to a post in place 17 (ADV 915).

#include "game/world/characters/RTCharaHourAway.h"

class RTChara343 : public RTCharaHourAway {
public:
    RTChara343() : RTCharaHourAway(17, 24) {}

    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

protected:
    bool LeavesNow() const override;
};
