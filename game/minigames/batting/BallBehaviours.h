#pragma once
// The exchangeable parts of the batting ball: a horizontal mover, a vertical sway and a drawer. The base
// classes do nothing (no motion, plain drawing). A behaviour draws its own random values when it is made,
// so the order in which a pitch builder creates them is the order of the draws. Main thread only.

#include <vector>

class BattingBall;
class TovSpriteSurfaceBase;

class BallMover {
public:
    virtual ~BallMover() = default;
    virtual void Update(BattingBall& ball);
};

// speed pixels to the right every frame.
class ConstantMove : public BallMover {
public:
    explicit ConstantMove(int speed) : speed(speed) {}
    void Update(BattingBall& ball) override;

    int speed;
};

// Changes its speed by delta once, when its timer (drawn at creation) runs out.
class AccelMove : public BallMover {
public:
    AccelMove(int speed, int delta);
    void Update(BattingBall& ball) override;

    int speed;
    int timer;
    int delta;
};

// 5 pixels a frame; once, when its timer runs out, the ball jumps back 100 to 119 pixels instead (only while
// it is still left of the batter's window).
class JumpBackMove : public BallMover {
public:
    static constexpr int kNoJumpFrom = 520;
    JumpBackMove();
    void Update(BattingBall& ball) override;

    int speed = 5;
    int timer;
};

class BallSway {
public:
    virtual ~BallSway() = default;
    virtual void Update(BattingBall& ball);
};

// Up and down by 2 pixels a frame; the first turn comes after 5 to 9 frames, every later one after 10.
class ZigZagSway : public BallSway {
public:
    ZigZagSway();
    void Update(BattingBall& ball) override;

    float dy = 2.0f;
    int timer;
};

class BallDrawer {
public:
    struct Copy {
        int x;
        int y;
    };

    virtual ~BallDrawer() = default;
    virtual void Update() {}
    // surface may be null (the sheet did not load): nothing is drawn, but random draws still happen.
    virtual void Draw(TovSpriteSurfaceBase* surface, int x, int y);

    // Where the last draw put the ball's pictures (none while hidden): what a player sees of the ball.
    const std::vector<Copy>& GetDrawn() const { return drawn; }
    void ForgetDrawn() { drawn.clear(); }

protected:
    std::vector<Copy> drawn;
};

// Three faint copies scattered within 20 pixels.
class ShakeDrawer : public BallDrawer {
public:
    void Draw(TovSpriteSurfaceBase* surface, int x, int y) override;
};

// Visible for a while, hidden for a while (except close to the batter), then visible for good.
class BlinkDrawer : public BallDrawer {
public:
    static constexpr int kShowAlwaysRightOf = 500;
    BlinkDrawer();
    void Update() override;
    void Draw(TovSpriteSurfaceBase* surface, int x, int y) override;

    int phase = 0;
    int hiddenFrames;
    int visibleFrames;
};
