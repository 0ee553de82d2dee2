#pragma once
// Now and then something drifts across the top of the bug game's sky: with a chance of 1 in 400 a frame
// each, a scaled one leftwards over 700-799 frames and one rightwards over 500-599 frames; each joins the
// back or the front of the drawing order by another draw. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

#include <deque>

struct Drifter {
    float fromX = 0.0f;
    float toX = 0.0f;
    int frames = 0;
    int elapsed = 0;
    int y = 0;
    int cell = 0;
    float scale = 1.0f;

    float X() const;
};

class DriftLayer : public TovGameObject {
public:
    static constexpr unsigned kChance = 400;
    static constexpr int kLeftwardCell = 10;
    static constexpr int kRightwardCell = 7;

    DriftLayer() = default;
    ~DriftLayer() override;

    int Init() override;
    void Move() override;
    void Draw() override;

    const std::deque<Drifter>& GetDrifters() const { return drifters; }

private:
    void Add(const Drifter& drifter);

    TovSprite sprite;
    std::deque<Drifter> drifters;
};
