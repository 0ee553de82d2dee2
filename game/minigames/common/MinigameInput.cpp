/*
 * Turns the root's mouse state into one pass of plain input values.
 */
#include "game/minigames/common/MinigameInput.h"

#include "engine/util/TovMouse.h"

namespace {
constexpr int kLeft = 0;
constexpr int kRight = 1;
} // namespace

MinigameInput MinigameInput::FromMouse(const TovMouse& mouse) {
    MinigameInput input;
    input.x = mouse.GetX();
    input.y = mouse.GetY();
    // A press is a button that went down on this pass; a held button is down at all.
    input.leftPressed = mouse.IsPressed(kLeft);
    input.rightPressed = mouse.IsPressed(kRight);
    input.leftHeld = mouse.IsDown(kLeft);
    input.rightHeld = mouse.IsDown(kRight);
    return input;
}
