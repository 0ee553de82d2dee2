/*
 * Loads the counter's two sheets, judges the outcome from the two counts and draws them.
 */
#include "game/minigames/usa/RabbitCounter.h"

#include "game/minigames/common/CellDraw.h"

RabbitCounter::~RabbitCounter() = default;

int RabbitCounter::Init() {
    static_cast<void>(mSprite.Load("usa002.spr"));
    static_cast<void>(mDigitSprite.Load("micomsys.spr"));
    mDigits.SetSprite(&mDigitSprite, 19);
    return 0;
}

int RabbitCounter::Outcome() const {
    // Rabbits are checked first, so the game counts as won when both counts are at 0.
    if (mRabbitsLeft <= 0)
        return kWon;
    if (mMissesLeft <= 0)
        return kLost;
    return kPlaying;
}

void RabbitCounter::Draw() {
    // A negative count shows as 0.
    mDigits.DrawRightAligned(608, 32, 0, mRabbitsLeft > 0 ? mRabbitsLeft : 0, 0);
    CellDraw::DrawCell(mSprite, 11, 620.0f, 40.0f);
    // Draws one icon per miss left, so a count of 0 or below draws none.
    for (int i = 0; i < mMissesLeft; ++i) {
        const RabbitPoint p = MissIcon(i);
        CellDraw::DrawCell(mSprite, 19, static_cast<float>(p.x), static_cast<float>(p.y));
    }
}
