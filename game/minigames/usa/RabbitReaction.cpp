/*
 * Draws the keeper's current animation at a fixed spot. Move resets the mode, but not the
 * animation, on the 42nd pass after Show.
 */
#include "game/minigames/usa/RabbitReaction.h"

#include "game/minigames/common/CellDraw.h"

RabbitReaction::~RabbitReaction() = default;

int RabbitReaction::Init() {
    static_cast<void>(mSprite.Load("usa002.spr"));
    mSprite.SetAnimation(kIdleAnimation);
    return 0;
}

void RabbitReaction::Move() {
    mSprite.Update();
    if (mMode != 0 && mCounter > 40)
        mMode = 0;
    ++mCounter;
}

void RabbitReaction::Draw() {
    CellDraw::DrawCurrent(mSprite, 585.0f, 326.0f);
}
