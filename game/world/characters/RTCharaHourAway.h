#pragma once
// The pattern of types 343 and 344: each stands on a home tile of place 3 and, in the one frame its
// condition names, leaves the school for an hour (18000 frames) and comes back; only when idle then.

#include "game/world/characters/RTCharaKit.h"

class RTCharaHourAway : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    void OnMessage(int message, int argument) override;

protected:
    RTCharaHourAway(int homeX, int homeY) : mHomeX(homeX), mHomeY(homeY) {}
    // Whether it leaves in this frame.
    virtual bool LeavesNow() const = 0;

private:
    int mHomeX;
    int mHomeY;
};
