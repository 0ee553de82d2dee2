#pragma once
// The success caption: six letters drop in one after another; finished at its frame 200, its sound played
// on its first call. Main thread only.

#include "game/minigames/common/EndBanner.h"

class SuccessBanner : public EndBanner {
public:
    static constexpr int kLetters = 6;
    static constexpr int kBaseCell = 13;
    static constexpr int kEndFrame = 200;

    SuccessBanner() : EndBanner(kLetters, kBaseCell, 17) {}

protected:
    void RunTimeline() override;
};
