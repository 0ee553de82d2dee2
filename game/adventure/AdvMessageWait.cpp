/*
 * Runs one message's wait as a state machine polled each frame: revealing, complete and hidden.
 * Advancing while revealing shows all the text at once. Advancing while complete, or the automatic
 * count running out while the voice is idle, calls Finish, which unlinks the lips, clears the
 * panel, stops the voices and marks the wait done. Hiding records the state to return to.
 */
#include "game/adventure/AdvMessageWait.h"

#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvMessagePanel.h"
#include "game/adventure/AdvStage.h"
#include "game/adventure/AdvSystem.h"

AdvMessageWait::AdvMessageWait(AdvSystem& system, AdvHost& host, AdvStage& stage, AdvMessagePanel& panel,
                               std::vector<int> lipLayers, bool autoAdvance)
    : mPanel(panel), mHost(host), mStage(stage), mSystem(system), mAutoAdvance(autoAdvance),
      mWasVisible(panel.IsTextVisible()), mLipLayers(std::move(lipLayers)) {}

void AdvMessageWait::Update() {
    const bool click = mHost.LeftPressed();
    const bool enter = mHost.KeyPressed(AdvKeys::kEnter);
    const bool space = mHost.KeyPressed(AdvKeys::kSpace);
    const bool advance = click || mSystem.IsSkipping() || enter;
    switch (mState) {
    case kRevealing:
        if (advance) {
            mPanel.ShowAll();
            mState = kComplete;
        } else if (space) {
            mReturnState = kRevealing;
            mState = kHidden;
            mPanel.SetTextVisible(false);
        } else if (mPanel.IsComplete()) {
            mState = kComplete;
        }
        break;
    case kComplete:
        if (advance) {
            Finish();
        } else if (mAutoAdvance) {
            // Space is not read while automatic advance is on; a playing voice holds the message.
            if (mAutoCounter < 0 && mHost.VoiceIsIdle())
                Finish();
            else
                --mAutoCounter;
        } else if (space) {
            mReturnState = kComplete;
            mState = kHidden;
            mPanel.SetTextVisible(false);
        }
        break;
    case kHidden:
        if (click || space || enter) {
            mState = mReturnState;
            // Unhiding restores the window only if it was visible when this wait was built, so a
            // window the script had hidden stays hidden.
            if (mWasVisible)
                mPanel.SetTextVisible(true);
        }
        break;
    default:
        break;
    }
}

void AdvMessageWait::Finish() {
    for (const int layer : mLipLayers)
        mStage.UnlinkLips(layer);
    mPanel.Clear();
    mHost.VoiceStopAll();
    mDone = true;
}
