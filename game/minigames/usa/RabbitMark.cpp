/*
 * Draws cell 10 while flashing and cell 9 otherwise, and Move counts the passes since Flash.
 */
#include "game/minigames/usa/RabbitMark.h"

#include "game/minigames/common/CellDraw.h"

RabbitMark::~RabbitMark() = default;

int RabbitMark::Init() {
    static_cast<void>(mSprite.Load("usa002.spr"));
    return 0;
}

void RabbitMark::Move() {
    // The counter is checked before it grows, so the mode returns to 0 on the 22nd Move after
    // Flash.
    if (mMode == 1 && mCounter > 20)
        mMode = 0;
    ++mCounter;
}

void RabbitMark::Draw() {
    CellDraw::DrawCell(mSprite, mMode == 1 ? 10 : 9, 588.0f, 443.0f);
}
