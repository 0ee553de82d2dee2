/*
 * Runs a three-state pitch. StartPitch begins the wind-up from idle, Move launches the ball in the
 * frame the wind-up animation ends, and Reset returns to idle for the next pitch.
 */
#include "game/minigames/batting/BattingPitcher.h"

#include "game/minigames/batting/BattingBall.h"
#include "game/minigames/common/CellDraw.h"

namespace {
constexpr int kStandAnimation = 0;
constexpr int kWindUpAnimation = 1;
} // namespace

int BattingPitcher::Init() {
    static_cast<void>(sprite.Load("batting.spr"));
    sprite.SetAnimation(kStandAnimation);
    return 0;
}

void BattingPitcher::Move() {
    sprite.Update();
    // The check follows Update, so the release lands in the same frame the animation ends. It
    // happens once, because the state then leaves kWindingUp.
    if (pitchState == kWindingUp && sprite.IsAnimationEnd()) {
        if (ball != nullptr)
            ball->Launch(kReleaseX, kReleaseY);
        pitchState = kReleased;
    }
}

void BattingPitcher::Draw() {
    CellDraw::DrawCurrent(sprite, 50.0f, 228.0f);
}

void BattingPitcher::StartPitch(BattingBall* newBall) {
    // Calls are ignored until Reset, so a second StartPitch during a pitch keeps the first ball.
    if (pitchState != kIdle)
        return;
    sprite.SetAnimation(kWindUpAnimation);
    pitchState = kWindingUp;
    ball = newBall;
}

void BattingPitcher::Reset() {
    sprite.SetAnimation(kStandAnimation);
    pitchState = kIdle;
}
