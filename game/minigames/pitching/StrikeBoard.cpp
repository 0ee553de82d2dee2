/*
 * Keeps the real strike count apart from the shown count, which Commit copies over. Draw lights
 * the lamps whose index is below the shown count, so two shown strikes light the first two lamps.
 * The outcome puts a hit before any strikes.
 */
#include "game/minigames/pitching/StrikeBoard.h"

#include "game/minigames/common/CellDraw.h"

namespace {
constexpr int kBoardCell = 7;
constexpr int kLitCell = 6;
constexpr int kUnlitCell = 5;
constexpr float kLampX[] = {53.0f, 93.0f, 133.0f};
constexpr float kLampY = 104.0f;
} // namespace

int StrikeBoard::Init() {
    static_cast<void>(sprite.Load("pitch02.spr"));
    return 0;
}

int StrikeBoard::GetOutcome() const {
    if (hitTaken)
        return kLost;
    return strikes > 2 ? kWon : kGoingOn;
}

void StrikeBoard::Draw() {
    CellDraw::DrawCell(sprite, kBoardCell, 98.0f, 48.0f);
    for (int i = 0; i < 3; ++i)
        CellDraw::DrawCell(sprite, i < shownStrikes ? kLitCell : kUnlitCell, kLampX[i], kLampY);
}
