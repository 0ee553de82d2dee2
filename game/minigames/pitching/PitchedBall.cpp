/*
 * Moves the ball in a straight line by a fixed step each frame. Throw derives the step and a scale
 * tween from two points and a frame count, Move adds the step and stops the ball past y 600, and
 * Draw scales the cell by the tween.
 */
#include "game/minigames/pitching/PitchedBall.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/minigames/common/CellDraw.h"

int PitchedBall::Init() {
    static_cast<void>(sprite.Load("pitch02.spr"));
    return 0;
}

void PitchedBall::Throw(float x0, float y0, float s0, float x1, float y1, float s1, int frames) {
    visible = true;
    moving = true;
    x = x0;
    y = y0;
    z = 0.0f;
    dz = 0.0f;
    // No frames would divide by zero (an endless step); the ball then covers the way in one step.
    const float steps = frames > 0 ? static_cast<float>(frames) : 1.0f;
    // The pitcher's throw, from (370, 210) to (62, 425) over 15 frames, steps about -20.5 and 14.3
    // pixels a frame.
    dx = (x1 - x0) / steps;
    dy = (y1 - y0) / steps;
    if (frames != 0)
        scale = {s0, s1, frames, 0};
    else
        scale = {s1, s1, 0, 0};
}

void PitchedBall::Stop() {
    visible = false;
    moving = false;
}

void PitchedBall::Move() {
    if (!moving)
        return;
    x += dx;
    y += dy;
    z += dz;
    ++scale.counter;
    if (y > kStopBelow)
        moving = false;
}

void PitchedBall::Draw() {
    if (!visible)
        return;
    if (TovSpriteSurfaceBase* surface = CellDraw::Cell(sprite, kCell)) {
        const float s = scale.Value();
        surface->DrawScaled(x, y, z, s, s);
    }
}
