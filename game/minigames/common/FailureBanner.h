#pragma once
// The failure caption: eight letters in two rows fall in from above and rise to rest, then at its frame 270
// spin out of the bottom of the screen; finished when they have gone (frame 288). Main thread only.

#include "game/minigames/common/EndBanner.h"

class FailureBanner : public EndBanner {
public:
    static constexpr int kLetters = 8;
    static constexpr int kBaseCell = 0;
    static constexpr int kFlyOutFrame = 270;

    FailureBanner() : EndBanner(kLetters, kBaseCell, 18) {}

protected:
    void RunTimeline() override;
};
