#pragma once
// At home on (1, 27) of place 3; on a day that began with ADV 845 played it goes to place 4 at 15:40 and
// comes back at 16:20 (or when ADV 1076 is played). The byte it reads is not saved; every day start sets it.

#include "game/world/characters/RTCharaKit.h"

#include <cstdint>

class RTChara345 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    std::uint8_t SawEvent845() const { return mSawEvent845; }

private:
    void QueueReturn();

    std::uint8_t mSawEvent845 = 0;
};
