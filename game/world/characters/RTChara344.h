#pragma once
// Stands on (18, 24) of place 3 and is away for an hour from 15:30 once ADV 845 was played, or from 16:00
// once ADV 865 was played while ADV 1076 was not.

#include "game/world/characters/RTCharaHourAway.h"

class RTChara344 : public RTCharaHourAway {
public:
    RTChara344() : RTCharaHourAway(18, 24) {}

protected:
    bool LeavesNow() const override;
};
