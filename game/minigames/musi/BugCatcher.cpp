/*
 * Moves the catcher each frame from the held mouse buttons, clamping x to its range, and draws its
 * cell there. Init returns it to its start point.
 */
#include "game/minigames/musi/BugCatcher.h"

#include "engine/util/TovMouse.h"
#include "game/minigames/common/CellDraw.h"

#include <algorithm>

namespace {
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
} // namespace

BugCatcher::~BugCatcher() = default;

int BugCatcher::Init() {
    x = kStartX;
    y = kY;
    static_cast<void>(sprite.Load("musi001.spr"));
    return 0;
}

void BugCatcher::Move() {
    if (!active || mouse == nullptr)
        return;
    if (mouse->IsDown(kLeftButton))
        x = std::max(x - kStep, kLeftmost);
    else if (mouse->IsDown(kRightButton))
        x = std::min(x + kStep, kRightmost);
}

void BugCatcher::Draw() {
    CellDraw::DrawCell(sprite, kCell, static_cast<float>(x), static_cast<float>(y));
}
