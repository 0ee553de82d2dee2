/*
 * While enabled, stops a moving ball once its position, truncated to whole pixels, lies in the
 * mitt's square. It sets caught for the scene to read.
 */
#include "game/minigames/pitching/CatcherMitt.h"

#include "engine/util/TovCollision.h"
#include "game/minigames/common/CellDraw.h"
#include "game/minigames/pitching/PitchedBall.h"

int CatcherMitt::Init() {
    static_cast<void>(sprite.Load("pitch03_c.spr"));
    return 0;
}

void CatcherMitt::Move() {
    if (!enabled || ball == nullptr || !ball->IsMoving())
        return;
    const int rect[4] = {kX - kReach, kY - kReach, kX + kReach, kY + kReach};
    if (IsPointInIntRect(static_cast<int>(ball->GetX()), static_cast<int>(ball->GetY()), rect)) {
        // Nothing here clears caught or disables the mitt.
        caught = true;
        ball->Stop();
    }
}

void CatcherMitt::Draw() {
    CellDraw::DrawCell(sprite, 0, static_cast<float>(kX), static_cast<float>(kY));
}
