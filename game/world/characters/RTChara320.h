#pragma once
// The character at home in place 12 on (15, 10). Once ADV 171 was played it walks to a seat between 15:00
// and 15:30; the story calls it home (ADV 863, 970, 971), and after 863 the return home is queued once more
// as soon as the step reads 3 (once a day). Its two bytes are not saved; every day start clears them.

#include "game/world/characters/RTCharaKit.h"

#include <cstdint>

class RTChara320 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    std::uint8_t HomeCalled() const { return mHomeCalled; }
    std::uint8_t HomeDone() const { return mHomeDone; }

private:
    // Queued only while in place 12.
    void QueueReturnHome();
    bool GroupComplete() const;
    // Icon 7 when parameter 77 is 0 and parameters 82-87 are all 1, else 0.
    void IconByRound();

    std::uint8_t mHomeCalled = 0;
    std::uint8_t mHomeDone = 0;
};
