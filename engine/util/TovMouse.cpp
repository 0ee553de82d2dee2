/*
 * Turns raw mouse input into held and newly pressed buttons, plus whether the position lies in a
 * stored area.
 */
#include "engine/util/TovMouse.h"

#include "engine/util/TovCollision.h"

void TovMouse::SetButton(int button, bool isDown) {
    if (button < 0 || button >= kButtons)
        return;
    // Reads the old mDown before it is overwritten: a button held for three frames counts as
    // pressed only in the first.
    mPressed[button] = isDown && !mDown[button];
    mDown[button] = isDown;
}

void TovMouse::SetPosition(int x, int y) {
    mX = x;
    mY = y;
    mInside = IsPointInRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(mArea[0]),
                            static_cast<float>(mArea[1]), static_cast<float>(mArea[2]), static_cast<float>(mArea[3]));
}

// Leaves mInside as it is; the flag follows the new area only at the next SetPosition.
void TovMouse::SetArea(int left, int top, int right, int bottom) {
    mArea[0] = left;
    mArea[1] = top;
    mArea[2] = right;
    mArea[3] = bottom;
}

void TovMouse::Update(const TovMouseSource& source) {
    for (int button = 0; button < kButtons; ++button)
        SetButton(button, source.IsMouseButtonDown(button));
    SetPosition(source.GetMouseX(), source.GetMouseY());
}
