/*
 * Builds each pitch by replacing behaviour slots on the ball through small helpers, each of which
 * makes one shared behaviour object. The level picks the table and the index is clamped to rows 0
 * to 8. Each row installs movers, sways and drawers, sometimes chosen by coin flips. Random draws
 * follow the source order: a coin flip first, then any NextBelow written in the row, then the
 * draws inside the chosen behaviour's constructor.
 */
#include "game/minigames/batting/BattingPitch.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/batting/BattingBall.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kLastRow = 8;

int NextBelow(int n) {
    return static_cast<int>(TovRandom::NextBelow(static_cast<std::uint32_t>(n)));
}

// 0 picks the first alternative.
bool CoinFirst() {
    return NextBelow(2) == 0;
}

int Row(int index) {
    // A negative index plays row 0, and any index above 8 plays row 8.
    return std::clamp(index, 0, kLastRow);
}

void Constant(BattingBall& ball, int speed) {
    ball.SetMover(std::make_shared<ConstantMove>(speed));
}
void Accel(BattingBall& ball, int speed, int delta) {
    ball.SetMover(std::make_shared<AccelMove>(speed, delta));
}
void JumpBack(BattingBall& ball) {
    ball.SetMover(std::make_shared<JumpBackMove>());
}
void ZigZag(BattingBall& ball) {
    ball.SetSway(std::make_shared<ZigZagSway>());
}
void Shake(BattingBall& ball) {
    ball.SetDrawer(std::make_shared<ShakeDrawer>());
}
void Blink(BattingBall& ball) {
    ball.SetDrawer(std::make_shared<BlinkDrawer>());
}
// One coin decides between the two drawers (blink on the first side).
void BlinkOrShake(BattingBall& ball) {
    if (CoinFirst())
        Blink(ball);
    else
        Shake(ball);
}

} // namespace

void BuildBattingPitch(int level, BattingBall& ball, int index) {
    switch (level) {
    case 0:
        BuildHardPitch(ball, index);
        break;
    case 2:
        BuildEasyPitch(ball, index);
        break;
    default:
        BuildNormalPitch(ball, index);
        break;
    }
}

void BuildHardPitch(BattingBall& ball, int index) {
    // Every hard row replaces the mover, so only sway and drawer carry over between pitches here.
    switch (Row(index)) {
    case 0:
        Constant(ball, 4 + NextBelow(3));
        break;
    case 1:
        Constant(ball, 6 + NextBelow(3));
        break;
    case 2:
        Constant(ball, 6 + NextBelow(3));
        ZigZag(ball);
        break;
    case 3:
        // Coin 0 gives AccelMove(5, 5), whose constructor draws a timer of 25 to 44 frames before
        // the ball speeds up to 10. Coin 1 instead draws a constant speed of 6 to 8.
        if (CoinFirst())
            Accel(ball, 5, 5);
        else
            Constant(ball, 6 + NextBelow(3));
        break;
    case 4:
        Accel(ball, 5, 5);
        if (CoinFirst())
            ZigZag(ball);
        break;
    case 5:
        if (CoinFirst())
            Accel(ball, 5, 5);
        else
            Constant(ball, 6 + NextBelow(6));
        if (CoinFirst())
            Shake(ball);
        break;
    case 6:
        // This row can take up to seven draws: the mover coin, then a timer or speed, then the
        // sway coin and the zigzag timer, then the drawer coin and two blink counters.
        // AccelMove(10, -5) slows the ball from 10 to 5 after 20 to 39 frames.
        if (CoinFirst())
            Accel(ball, 10, -5);
        else
            Constant(ball, 6 + NextBelow(6));
        if (CoinFirst())
            ZigZag(ball);
        if (CoinFirst())
            Blink(ball);
        break;
    case 7:
        JumpBack(ball);
        ZigZag(ball);
        break;
    default:
        // Accel(8, 8) runs at 8 for 22 to 41 frames, then at 16.
        switch (NextBelow(3)) {
        case 0:
            Accel(ball, 10, -5);
            break;
        case 1:
            Accel(ball, 8, 8);
            break;
        default:
            JumpBack(ball);
            break;
        }
        ZigZag(ball);
        BlinkOrShake(ball);
        break;
    }
}

void BuildNormalPitch(BattingBall& ball, int index) {
    // Normal rows 3, 4 and 7 replace only the mover. For example, the blinking drawer installed by
    // row 6 stays on for a pitch built from row 7.
    switch (Row(index)) {
    case 0:
        Constant(ball, 5);
        break;
    case 1:
        Constant(ball, 6 + NextBelow(3));
        break;
    case 2:
        Constant(ball, 6 + NextBelow(3));
        ZigZag(ball);
        break;
    case 3:
        Accel(ball, 5, 3);
        break;
    case 4:
        Accel(ball, 5, 5);
        break;
    case 5:
        Accel(ball, 10, -5);
        if (CoinFirst())
            Shake(ball);
        break;
    case 6:
        Constant(ball, 6 + NextBelow(3));
        Blink(ball);
        break;
    case 7:
        Accel(ball, 5, 5);
        break;
    default:
        JumpBack(ball);
        ZigZag(ball);
        BlinkOrShake(ball);
        break;
    }
}

void BuildEasyPitch(BattingBall& ball, int index) {
    // Easy rows use no coins or explicit draws. Only the constructors of JumpBackMove, AccelMove
    // and ZigZagSway draw random values.
    switch (Row(index)) {
    case 0:
        Constant(ball, 5);
        break;
    case 1:
        Constant(ball, 7);
        break;
    case 2:
        Constant(ball, 5);
        ZigZag(ball);
        break;
    case 3:
    case 4:
        Accel(ball, 5, 2);
        break;
    case 5:
    case 6:
        Constant(ball, 6);
        ZigZag(ball);
        break;
    case 7:
        JumpBack(ball);
        break;
    default:
        JumpBack(ball);
        ZigZag(ball);
        break;
    }
}
