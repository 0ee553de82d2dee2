#pragma once
// People of place 9 who, once ADV 268 has been played, gather at (10, 7) late in the day and mill about;
// the story sends them away (step 2) and brings them back.

#include "game/world/characters/RTCharaKit.h"

class RTChara327 : public RTCharaKit {
public:
    static constexpr int kWords = 3;
    static constexpr int kGatherFrom = 63900;
    // Record: x, y (home tile), speed.
    static void Setup(RTChara& object, std::span<const int> words);
    bool SawEvent268() const { return mSawEvent268 != 0; }

    void BeginDay(int dayIndex) override;
    void Think() override;
    void OnMessage(int message, int argument) override;

private:
    void QueueMilling();

    unsigned char mSawEvent268 = 0;
};
