/*
 * Each wait's Update polls one input source per frame. When it fires, it stores the result where
 * the script reads it and marks itself done.
 */
#include "game/adventure/AdvWait.h"

#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvStage.h"
#include "game/adventure/AdvSystem.h"

void AdvFrameWait::Update() {
    if (mFramesLeft > 0)
        --mFramesLeft;
}

void AdvClickWait::Update() {
    if (mHost.LeftPressed())
        mDone = true;
}

void AdvChoiceWait::Update() {
    std::string text;
    // A negative poll result means nothing has been picked yet, so the wait stays open.
    if (mStage.ChoicePoll(text) < 0)
        return;
    mSystem.Strings()[AdvSystem::kSelectedChoiceString] = text;
    mDone = true;
}

void AdvItemWait::Update() {
    const int item = mStage.ItemPoll();
    if (item < 0)
        return;
    mSystem.Vars()[AdvSystem::kSelectedItemVar] = item;
    mSystem.ChosenItems().push_back(item);
    mDone = true;
}
