#pragma once
// Wanderers of place 15 that leave the school at a weekday's leave time and come back 9000 frames later.

#include "game/world/characters/RTCharaKit.h"

class RTChara288 : public RTCharaKit {
public:
    static constexpr int kWords = 4;
    // Record: x, y, speed, pause.
    static void Setup(RTChara& object, std::span<const int> words);
    // The clock frame of leaving on a day of the week (day index modulo 7): 0-1 9000, 2-3 42000, 4-5 54000;
    // -1 for any other.
    static int LeaveFrame(int weekday);

    void BeginDay(int dayIndex) override;
    void Think() override;

protected:
    bool IsLeaveFrame() const { return Frame() == LeaveFrame(Weekday()); }
    void QueueRandomWalk();
};
