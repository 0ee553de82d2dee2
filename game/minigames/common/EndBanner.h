#pragma once
// What the success and failure captions share: an optional delay before anything happens, the caption's
// sound on the call after the delay, then the timeline. Finished once the timeline has reached its end and
// every letter has stopped. Main thread only.

#include "game/minigames/common/MinigameCaption.h"

class EndBanner : public MinigameCaption {
public:
    void SetSound(MinigameAudio* audio, int soundId) {
        mAudio = audio;
        mSoundId = soundId;
    }
    // Frames before the timeline starts; set before the caption is registered.
    void SetDelay(int delay) { mDelay = delay; }
    int GetDelay() const { return mDelay; }

    void Move() override;
    bool IsFinished() const override { return mState == 1 && AllLettersDone(); }

protected:
    EndBanner(int letterCount, int baseCell, int soundId) : MinigameCaption(letterCount, baseCell), mSoundId(soundId) {}
    virtual void RunTimeline() = 0;

private:
    int mSoundId;
    int mDelay = 0;
};
