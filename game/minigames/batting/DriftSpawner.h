#pragma once
// Now and then something drifts across the sky of the batting game, from the left edge to the right over
// 480 frames. The spawner is a task that only moves; its sprites move and draw at their own priorities and
// are released once they have left the screen. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "engine/task/TovSingleTask.h"

#include <cstdint>
#include <vector>

class DriftSprite : public TovGameObject {
public:
    static constexpr int kAnimation = 5;

    int Init() override;
    void Move() override;
    void Draw() override;

    int GetX() const;
    int GetY() const { return y; }

private:
    TovSprite sprite;
    int fromX = -30;
    int toX = 670;
    int frames = 480;
    int counter = 0;
    int y = 0;
};

class DriftSpawner : public TovSingleTask {
public:
    static constexpr int kChance = 200;

    void SetSpritePriorities(std::uint32_t move, std::uint32_t draw) {
        spriteMove = move;
        spriteDraw = draw;
    }
    int Init() override { return 0; }
    void Execute() override;

    const std::vector<smart_ptr<DriftSprite>>& GetSprites() const { return sprites; }

private:
    std::uint32_t spriteMove = 0;
    std::uint32_t spriteDraw = 0;
    std::vector<smart_ptr<DriftSprite>> sprites;
};
