#pragma once
// Holds the script on a message until the reader advances (left click or Enter), skipping moves
// on, or automatic advance does; Space hides and shows the window meanwhile.

#include <vector>

#include "game/adventure/AdvWait.h"

class AdvMessagePanel;

class AdvMessageWait : public AdvWait {
public:
    enum State : int { kRevealing = 0, kComplete = 1, kHidden = 2 };
    static constexpr int kAutoFrames = 60;

    AdvMessageWait(AdvSystem& system, AdvHost& host, AdvStage& stage, AdvMessagePanel& panel,
                   std::vector<int> lipLayers, bool autoAdvance);
    void Update() override;
    bool IsDone() const override { return mDone; }
    int GetState() const { return mState; }

private:
    void Finish();

    int mState = kRevealing;
    int mReturnState = kRevealing;
    AdvMessagePanel& mPanel;
    AdvHost& mHost;
    AdvStage& mStage;
    AdvSystem& mSystem;
    int mAutoCounter = kAutoFrames;
    bool mAutoAdvance;
    bool mDone = false;
    bool mWasVisible;
    std::vector<int> mLipLayers;
};
