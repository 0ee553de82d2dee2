/*
 * Runs the ball each frame. Before a hit, the three behaviour objects move it and advance their
 * own state. After SetFlight it travels in a straight line and the behaviours no longer update.
 * Draw always clears the drawer's record first, so GetDrawn describes only the latest frame.
 */
#include "game/minigames/batting/BattingBall.h"

#include "game/minigames/common/CellDraw.h"

#include <cmath>

namespace {
constexpr const char* kSheetName = "batting.spr";
}

BattingBall::BattingBall()
    : mover(std::make_shared<BallMover>()), sway(std::make_shared<BallSway>()), drawer(std::make_shared<BallDrawer>()) {
}

int BattingBall::Init() {
    static_cast<void>(sprite.Load(kSheetName));
    return 0;
}

void BattingBall::Move() {
    if (!active)
        return;
    if (flying) {
        x += std::cos(flightAngle) * flightSpeed;
        // Screen y grows downward, so sin is subtracted. A hit at 150 degrees has negative cos and
        // positive sin, so the ball heads left and up.
        y -= std::sin(flightAngle) * flightSpeed;
        return;
    }
    // Hold the behaviours while they run: a builder never replaces them in the middle of a move.
    const std::shared_ptr<BallMover> m = mover;
    const std::shared_ptr<BallSway> s = sway;
    const std::shared_ptr<BallDrawer> d = drawer;
    m->Update(*this);
    s->Update(*this);
    d->Update();
}

void BattingBall::Draw() {
    // This runs even for an inactive ball, so a reset ball reports no pictures.
    drawer->ForgetDrawn();
    if (!active)
        return;
    drawer->Draw(CellDraw::Cell(sprite, kBallCell), GetX(), GetY());
}

void BattingBall::Launch(int newX, int newY) {
    active = true;
    x = static_cast<float>(newX);
    y = static_cast<float>(newY);
}

void BattingBall::SetFlight(float angle, float speed) {
    flightAngle = angle;
    flightSpeed = speed;
    flying = true;
}

void BattingBall::Reset() {
    active = false;
    flying = false;
}

void BattingBall::Translate(float dx, float dy) {
    x += dx;
    y += dy;
}
