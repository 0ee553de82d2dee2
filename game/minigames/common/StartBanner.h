#pragma once
// The START caption: five letters drop in one after another, and at its frame 200 they spin out towards
// the screen edges trailing afterimages. It reports finished from that frame on, while the letters are
// still flying; a letter's trail stops growing once it has left the screen. Main thread only.

#include "game/minigames/common/MinigameCaption.h"

class StartBanner : public MinigameCaption {
public:
    static constexpr int kLetters = 5;
    static constexpr int kBaseCell = 8;
    static constexpr int kFlyOutFrame = 200;

    StartBanner() : MinigameCaption(kLetters, kBaseCell) {}

    void SetSounds(MinigameAudio* audio, int soundId1, int soundId2) {
        mAudio = audio;
        mSoundId1 = soundId1;
        mSoundId2 = soundId2;
    }
    void Move() override;
    bool IsFinished() const override { return mState == 1; }

private:
    void RunTimeline();

    int mSoundId1 = 15;
    int mSoundId2 = 16;
};
