#pragma once
// A behaviour that keeps its state as it is: it neither queues nor decides anything. The factory makes
// it for every type whose own behaviour class does not exist yet.

#include "game/world/RTChara.h"

class RTCharaPlain : public RTChara {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
};
