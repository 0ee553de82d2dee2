/*
 * A hit flash on the gauge: over kFrames it grows from scale 1 to 50 and fades from full alpha to
 * none, spinning one full turn.
 */
#include "game/minigames/pitching/GaugeHitMark.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/minigames/common/CellDraw.h"

int GaugeHitMark::Init() {
    scale = {1.0f, 50.0f, kFrames, 0};
    alpha = {1.0f, 0.0f, kFrames, 0};
    spin = {0.0f, 6.2831855f, kFrames, 0};
    laps = 0;
    static_cast<void>(sprite.Load("pitch02.spr"));
    return 0;
}

void GaugeHitMark::Move() {
    ++scale.counter;
    ++alpha.counter;
    ++spin.counter;
    // Only the spin wraps, counting laps, while the scale and alpha counters keep rising past
    // kFrames.
    if (spin.counter == spin.frames) {
        spin.counter = 0;
        ++laps;
    }
}

void GaugeHitMark::Draw() {
    TovSpriteSurfaceBase* surface = CellDraw::Cell(sprite, kCell);
    if (surface == nullptr)
        return;
    const float s = scale.Value();
    const float a = alpha.Value();
    // The rotation is interpolated here rather than through Value. A spin of 0 frames gives the
    // end angle instead of dividing by zero.
    const float r = spin.frames == 0 ? spin.to
                                     : spin.from + (spin.to - spin.from) * static_cast<float>(spin.counter) /
                                                       static_cast<float>(spin.frames);
    surface->DrawScaledRotatedAlpha(static_cast<float>(x), static_cast<float>(y), 0.0f, s, s, 0.0f, 0.0f, r, a);
}
