/*
 * Moves one bug by its velocity each frame and changes its state. A rising bug turns to fall at
 * the rule's speed, a knocked bug gains gravity, and any bug below y 704 becomes gone for the
 * spawner to drop.
 */
#include "game/minigames/musi/FlyingBug.h"

#include "game/minigames/common/CellDraw.h"

FlyingBug::FlyingBug(int kind, int x, int y, int vy, int fallSpeed, std::uint32_t fallingDrawPriority)
    : kind(kind), fallingDrawPriority(fallingDrawPriority), x(x), y(y), vy(vy), fallSpeed(fallSpeed) {}

FlyingBug::~FlyingBug() = default;

int FlyingBug::Init() {
    static_cast<void>(sprite.Load("musi001.spr")); // a missing sheet leaves the bug unseen
    return 0;
}

void FlyingBug::Move() {
    x += vx;
    y += vy;
    // The turn tests the new y: a bug at -60 rising at 5 turns on the frame it reaches -65.
    if (state == kRising && y < kTurnY) {
        state = kFalling;
        GetDrawTask().SetPriority(fallingDrawPriority);
        vy = fallSpeed;
    } else if (state == kKnocked) {
        vy += gravity;
    }
    if (y > kGoneY)
        state = kGone;
}

void FlyingBug::Draw() {
    CellDraw::DrawCell(sprite, Cell(), static_cast<float>(x), static_cast<float>(y));
}

// A bug knocked while still rising never turns, so it keeps its rising draw priority.
void FlyingBug::Knock(int newVx, int up, int newGravity) {
    vx = newVx;
    vy = -up;
    gravity = newGravity;
    state = kKnocked;
}
