#pragma once
// Sixteen clouds of "clud.spr" drifting on fixed paths, each restarting at its start point when it
// arrives; they start part-way along at random. The command ends the effect at the next frame.
// Main thread only.

#include <array>

#include "engine/sprite/TovSprite.h"
#include "game/adventure/AdvEffect.h"
#include "game/adventure/TweenTrack.h"

class AdvCloudEffect : public AdvEffect {
public:
    static constexpr int kClouds = 16;
    static constexpr const char* kSheet = "clud.spr";

    struct Path {
        float fromX, fromY, toX, toY;
        int frames;
    };
    static const std::array<Path, kClouds>& Paths();
    // Back to front.
    static const std::array<int, kClouds>& DrawOrder();

    AdvCloudEffect();

    bool Update() override;
    void Draw() override;
    void Command(const std::vector<std::int32_t>&, const std::vector<std::string>&) override { mStop = true; }

    float GetX(int cloud) const { return mX[static_cast<std::size_t>(cloud)].GetValue(); }
    float GetY(int cloud) const { return mY[static_cast<std::size_t>(cloud)].GetValue(); }

private:
    TovSprite mSprite;
    std::array<TweenTrack, kClouds> mX;
    std::array<TweenTrack, kClouds> mY;
    bool mStop = false;
};
