/*
 * Apply bodies for three instant setters: the motion and direction writes raise the dirty flag,
 * while the icon offset write leaves it as it was.
 */
#include "game/world/actions/StateSetterActions.h"

void SetMotionAction::Apply() {
    mState.motion = mMotion;
    mState.dirty = true;
}

void SetDirectionAction::Apply() {
    mState.direction = mDirection;
    mState.dirty = true;
}

void SetIconOffsetAction::Apply() {
    mState.iconOffsetX = mX;
    mState.iconOffsetY = mY;
}
