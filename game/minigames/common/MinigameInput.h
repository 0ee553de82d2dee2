#pragma once
// What a minigame sees of the mouse in one pass: the pointer and the two buttons, held and newly pressed.
// Built once per pass from the root's mouse state, so a game's logic is stepped with plain values that
// tests and play policies can make up. Plain data.

class TovMouse;

struct MinigameInput {
    int x = 0;
    int y = 0;
    bool leftPressed = false;
    bool rightPressed = false;
    bool leftHeld = false;
    bool rightHeld = false;

    static MinigameInput FromMouse(const TovMouse& mouse);
};
