#pragma once
// People of place 15 (set up as RTChara323) who leave in the evening once type 29 is a companion.

#include "game/world/characters/RTCharaKit.h"

class RTChara291 : public RTCharaKit {
public:
    static constexpr int kLeaveAfter = 63000;

    void BeginDay(int dayIndex) override;
    void Think() override;

protected:
    // Whether the departure was queued.
    bool Depart();
};
