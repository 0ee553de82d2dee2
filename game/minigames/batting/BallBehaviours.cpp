/*
 * Implements the ball's exchangeable motion, sway and drawing behaviours. Each Update either
 * shifts the ball through BattingBall::Translate or advances the behaviour's own counters. Each
 * Draw records where it put pictures, then draws them only if a surface exists. Constructors take
 * their random values through NextBelow, so the order in which behaviours are created fixes the
 * random sequence. AccelMove and JumpBackMove act once, when their timer reaches zero; ZigZagSway
 * restarts its timer every time.
 */
#include "game/minigames/batting/BallBehaviours.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/batting/BattingBall.h"

namespace {
int NextBelow(int n) {
    return static_cast<int>(TovRandom::NextBelow(static_cast<std::uint32_t>(n)));
}
} // namespace

void BallMover::Update(BattingBall&) {}

void ConstantMove::Update(BattingBall& ball) {
    ball.Translate(static_cast<float>(speed), 0.0f);
}

// The timer is 30 - speed + 0..19. For example, speed 5 gives 25 to 44 frames and speed 10 gives
// 20 to 39. After zero the timer keeps counting down past it, so the change happens only once.
AccelMove::AccelMove(int speed, int delta) : speed(speed), timer(NextBelow(20) - speed + 30), delta(delta) {}

void AccelMove::Update(BattingBall& ball) {
    --timer;
    if (timer == 0)
        speed += delta;
    ball.Translate(static_cast<float>(speed), 0.0f);
}

JumpBackMove::JumpBackMove() : timer(NextBelow(20) + 60) {}

void JumpBackMove::Update(BattingBall& ball) {
    --timer;
    // In the frame the timer hits zero the ball does not move forward. It jumps back only while
    // its x is below 520; otherwise it simply pauses for that frame.
    if (timer == 0) {
        if (ball.GetX() < kNoJumpFrom)
            ball.Translate(-static_cast<float>(100 + NextBelow(20)), 0.0f);
        return;
    }
    ball.Translate(static_cast<float>(speed), 0.0f);
}

void BallSway::Update(BattingBall&) {}

ZigZagSway::ZigZagSway() : timer(NextBelow(5) + 5) {}

void ZigZagSway::Update(BattingBall& ball) {
    --timer;
    if (timer == 0) {
        dy = -dy;
        timer = 10;
    }
    ball.Translate(0.0f, dy);
}

void BallDrawer::Draw(TovSpriteSurfaceBase* surface, int x, int y) {
    drawn.push_back({x, y});
    if (surface != nullptr)
        surface->Draw(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

// Each copy draws two values, so every frame costs six random draws even with a null surface. The
// offsets range from -20 to 19.
void ShakeDrawer::Draw(TovSpriteSurfaceBase* surface, int x, int y) {
    for (int i = 0; i < 3; ++i) {
        const int ox = NextBelow(40);
        const int oy = NextBelow(40);
        drawn.push_back({x + ox - 20, y + oy - 20});
        if (surface != nullptr)
            surface->DrawAlpha(static_cast<float>(x + ox - 20), static_cast<float>(y + oy - 20), 0.0f, 0.5f);
    }
}

BlinkDrawer::BlinkDrawer() : hiddenFrames(NextBelow(15) + 15), visibleFrames(NextBelow(15) + 15) {}

// Phase 0 first counts visibleFrames down. Phase 1 then counts hiddenFrames down and returns to
// phase 0. With both counters now zero, visibleFrames goes to -1 and keeps falling, so phase 1
// never comes back.
void BlinkDrawer::Update() {
    if (phase == 0) {
        if (visibleFrames != 0)
            --visibleFrames;
        else if (hiddenFrames != 0)
            phase = 1;
        else
            --visibleFrames; // runs negative: visible for good
        return;
    }
    if (hiddenFrames == 0)
        phase = 0;
    else
        --hiddenFrames;
}

void BlinkDrawer::Draw(TovSpriteSurfaceBase* surface, int x, int y) {
    // While hidden left of x 500, nothing is drawn or recorded. The ball clears the record before
    // each draw, so GetDrawn is then empty.
    if (phase == 1 && x <= kShowAlwaysRightOf)
        return;
    BallDrawer::Draw(surface, x, y);
}
