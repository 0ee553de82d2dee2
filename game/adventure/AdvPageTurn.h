#pragma once
// Split-flap page turn: both pictures are cut at their horizontal centre line; the old top half
// falls forward about that line until it stands edge-on, then the new bottom half falls from
// edge-on onto the old bottom half. Needs both pictures with textures (the layer checks).
// Main thread only.

#include <array>

#include "engine/sprite/TovSpriteSurface.h"
#include "game/adventure/AdvTransition.h"
#include "game/adventure/TweenTrack.h"

class AdvPageTurn : public AdvTransition {
public:
    static constexpr float kPi = 3.14159265f;

    enum Half : int { kFromTop = 0, kFromBottom = 1, kToTop = 2, kToBottom = 3 };
    // One half drawn this frame, in drawing order; pitch 0 is plain.
    struct Piece {
        Half half;
        float pitch;
    };

    AdvPageTurn(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to, int frames);

    void Update() override { ++mAngle.elapsed; }
    void Draw(float x, float y, float scaleX, float scaleY, float yaw, float pitch, float roll) override;
    bool IsDone() const override { return mAngle.frames <= mAngle.elapsed; }

    float GetAngle() const { return mAngle.GetValue(); }
    // The three halves drawn at the current angle, in order.
    std::array<Piece, 3> Plan() const;
    const TovSpriteSurface& GetSurface(Half half) const { return mSurfaces[half]; }

private:
    void Cut(const AdvPicture& picture, Half top, Half bottom, int& offsetX, int& offsetY);

    std::array<TovSpriteSurface, 4> mSurfaces;
    TweenTrack mAngle;
    int mFromOffsetX = 0;
    int mFromOffsetY = 0;
    int mToOffsetX = 0;
    int mToOffsetY = 0;
};
