/*
 * Steps a slide one frame per Move, places the parts at the integer ramp value each frame, and
 * turns input back on in the same call that reaches the end.
 */
#include "game/shell/gui/SlidePanel.h"

void SlidePanel::StartSlide(int fromX, int fromY, int toX, int toY, int frames) {
    if (frames > 0) {
        mFromX = fromX;
        mToX = toX;
        mFromY = fromY;
        mToY = toY;
        mFramesX = mFramesY = frames;
        mCountX = mCountY = 0;
        mGui.SetEnabled(false, true);
        mSliding = 1;
        return;
    }
    mFromX = mToX = toX;
    mFromY = mToY = toY;
    mFramesX = mFramesY = 0;
    mCountX = mCountY = 0;
    PlaceWidgets(toX, toY);
}

void SlidePanel::Move() {
    mGui.Update();
    if (mSliding == 0) {
        Idle();
        return;
    }
    if (mCountX < mFramesX)
        ++mCountX;
    if (mCountY < mFramesY)
        ++mCountY;
    // Integer division truncates, so a slide from 0 to 100 over 3 frames places the parts at 33,
    // then 66, then 100.
    PlaceWidgets(GetSlideX(), GetSlideY());
    if (IsSlideDone()) {
        mGui.SetEnabled(true, true);
        mSliding = 0;
    }
}
