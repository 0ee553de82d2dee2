/*
 * Keeps the sky's drifters: each frame advances them, drops the finished ones and may add one
 * moving each way. Draw places every drifter at its interpolated x, at its own scale.
 */
#include "game/minigames/musi/DriftLayer.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"

#include <algorithm>

// Linear from fromX to toX: a rightward drifter with frames 500 at elapsed 250 stands at x 320.
// The early returns keep frames 0 from dividing.
float Drifter::X() const {
    if (elapsed <= 0)
        return fromX;
    if (elapsed >= frames)
        return toX;
    return fromX + (toX - fromX) * static_cast<float>(elapsed) / static_cast<float>(frames);
}

DriftLayer::~DriftLayer() = default;

int DriftLayer::Init() {
    static_cast<void>(sprite.Load("musi001.spr"));
    return 0;
}

// Draw walks front to back, so a drifter pushed to the back is drawn over the others and one
// pushed to the front is drawn behind them.
void DriftLayer::Add(const Drifter& drifter) {
    if ((TovRandom::Next() % 2u) == 0)
        drifters.push_back(drifter);
    else
        drifters.push_front(drifter);
}

void DriftLayer::Move() {
    for (Drifter& d : drifters)
        if (d.elapsed < d.frames)
            ++d.elapsed;
    // A drifter is removed on the frame it reaches its end, so it is never drawn at toX. Both ends
    // lie 100 pixels past the screen's sides.
    std::erase_if(drifters, [](const Drifter& d) { return d.elapsed >= d.frames; });
    if (TovRandom::Next() % kChance == 0) {
        Drifter d;
        d.frames = static_cast<int>(TovRandom::Next() % 100u) + 700;
        d.fromX = 740.0f;
        d.toX = -100.0f;
        d.y = static_cast<int>(TovRandom::Next() % 50u) + 30;
        d.cell = kLeftwardCell;
        // A draw of 0..59 gives a scale of 0.70..1.29.
        d.scale = static_cast<float>(TovRandom::Next() % 60u + 70u) * 0.01f;
        Add(d);
    }
    if (TovRandom::Next() % kChance == 0) {
        Drifter d;
        d.frames = static_cast<int>(TovRandom::Next() % 100u) + 500;
        d.fromX = -100.0f;
        d.toX = 740.0f;
        d.y = static_cast<int>(TovRandom::Next() % 50u) + 30;
        d.cell = kRightwardCell;
        d.scale = 1.0f;
        Add(d);
    }
}

void DriftLayer::Draw() {
    for (const Drifter& d : drifters) {
        TovSpriteSurfaceBase* surface = sprite.GetSurface(d.cell);
        if (surface != nullptr)
            surface->DrawScaled(d.X(), static_cast<float>(d.y), 0.0f, d.scale, d.scale);
    }
}
