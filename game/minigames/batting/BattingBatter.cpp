/*
 * Judges swings by the ball's distance to the plate at x 545, and switches the batter's animation
 * between wait, ready and swing. Swing both decides the hit and hands the flight to the ball.
 */
#include "game/minigames/batting/BattingBatter.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/batting/BattingBall.h"
#include "game/minigames/common/CellDraw.h"

namespace {
constexpr int kWaitAnimation = 2;
constexpr int kReadyAnimation = 3;
constexpr int kSwingAnimation = 4;
constexpr int kWindow = 30;
} // namespace

SwingJudgement JudgeSwing(int ballX) {
    const int d = ballX - BattingBatter::kPlateX;
    // The window is d from -30 to 0. Bands are: -30..-25 single, -24..-19 double, -18..-13 home
    // run, -12..-7 triple, -6..0 single. For example, a ball at x 530 gives d -15, which is a home
    // run at 155 to 164 degrees and speed 28.
    if (d < -kWindow || d > 0)
        return {};
    // This is drawn before the band is chosen, so every swing inside the window uses exactly one
    // random value.
    const int r = static_cast<int>(TovRandom::NextBelow(10));
    if (d < -24)
        return {kSingle, 145 + r, 12.0f};
    if (d < -18)
        return {kDouble, 145 + r, 18.0f};
    if (d < -12)
        return {kHomeRun, 155 + r, 28.0f};
    if (d < -6)
        return {kTriple, 150 + r, 22.0f};
    return {kSingle, 145 + r, 12.0f};
}

int BattingBatter::Init() {
    static_cast<void>(sprite.Load("batting.spr"));
    sprite.SetAnimation(kWaitAnimation);
    return 0;
}

void BattingBatter::Move() {
    sprite.Update();
}

void BattingBatter::Draw() {
    CellDraw::DrawCurrent(sprite, 550.0f, 228.0f);
}

void BattingBatter::Ready() {
    sprite.SetAnimation(kReadyAnimation);
}

int BattingBatter::Swing(BattingBall& ball) {
    const SwingJudgement judgement = JudgeSwing(ball.GetX());
    // A miss leaves the ball unflown, so it keeps moving right under its behaviours.
    if (judgement.hit != kMiss)
        ball.SetFlight(static_cast<float>(judgement.angleDegrees) * kRadiansPerDegree, judgement.speed);
    sprite.SetAnimation(kSwingAnimation);
    return judgement.hit;
}

void BattingBatter::Reset() {
    sprite.SetAnimation(kWaitAnimation);
}
