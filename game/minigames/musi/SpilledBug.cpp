/*
 * A spilled bug moves by its velocity and then gains gravity. Launched up at 15 with gravity 1, it
 * peaks after 15 frames and then falls away.
 */
#include "game/minigames/musi/SpilledBug.h"

#include "game/minigames/common/CellDraw.h"

namespace {
constexpr int kCell = 3;
} // namespace

SpilledBug::~SpilledBug() = default;

int SpilledBug::Init() {
    static_cast<void>(sprite.Load("musi001.spr"));
    return 0;
}

void SpilledBug::Move() {
    x += vx;
    y += vy;
    vy += gravity;
}

void SpilledBug::Draw() {
    CellDraw::DrawCell(sprite, kCell, static_cast<float>(x), static_cast<float>(y));
}
