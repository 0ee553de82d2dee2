/*
 * Keeps the real catch count and the number on screen apart: Move steps the shown value one unit
 * toward target after each delay, and Draw prints it right-aligned.
 */
#include "game/minigames/musi/CatchCounter.h"

CatchCounter::~CatchCounter() = default;

int CatchCounter::Init() {
    static_cast<void>(sprite.Load("micomsys.spr")); // a missing sheet draws no digits
    digits.SetSprite(&sprite, kDigitCell);
    return 0;
}

void CatchCounter::Move() {
    if (delay != 0) {
        --delay;
        return;
    }
    if (shown > target)
        --shown;
    else if (shown < target)
        ++shown;
    // The delay is re-armed even when shown already equals target.
    delay = kStepDelay;
}

void CatchCounter::Draw() {
    digits.DrawRightAligned(kRightX, kY, 0, shown, kDigits);
}
