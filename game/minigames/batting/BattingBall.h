#pragma once
// The batting game's ball: launched by the pitcher, moved and drawn by its three behaviour slots until it
// is hit; a hit ball flies in a straight line and its behaviours rest (the drawer still draws it). The
// slots keep their behaviours across pitches until a pitch builder replaces them. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/minigames/batting/BallBehaviours.h"

#include <memory>

class BattingBall : public TovGameObject {
public:
    static constexpr int kBallCell = 38;

    BattingBall();

    int Init() override;
    void Move() override;
    void Draw() override;

    void Launch(int newX, int newY);
    // angle in radians, speed in pixels per frame.
    void SetFlight(float angle, float speed);
    // Inactive and not flying; position and behaviours stay.
    void Reset();
    void Translate(float dx, float dy);

    int GetX() const { return static_cast<int>(x); }
    int GetY() const { return static_cast<int>(y); }
    float GetExactX() const { return x; }
    float GetExactY() const { return y; }
    bool IsActive() const { return active; }
    bool IsFlying() const { return flying; }
    float GetFlightAngle() const { return flightAngle; }
    float GetFlightSpeed() const { return flightSpeed; }

    void SetMover(std::shared_ptr<BallMover> m) { mover = std::move(m); }
    void SetSway(std::shared_ptr<BallSway> s) { sway = std::move(s); }
    void SetDrawer(std::shared_ptr<BallDrawer> d) { drawer = std::move(d); }
    const std::shared_ptr<BallMover>& GetMover() const { return mover; }
    const std::shared_ptr<BallSway>& GetSway() const { return sway; }
    const std::shared_ptr<BallDrawer>& GetDrawer() const { return drawer; }

private:
    TovSprite sprite;
    float x = 0.0f;
    float y = 0.0f;
    std::shared_ptr<BallMover> mover;
    std::shared_ptr<BallSway> sway;
    std::shared_ptr<BallDrawer> drawer;
    bool active = false;
    bool flying = false;
    float flightAngle = 0.0f;
    float flightSpeed = 0.0f;
};
