#pragma once
// Soft directional wipe made with the to picture's corner alphas: the leading edge ramps during the
// first half of the frames, the trailing edge during the second. Wiping in ramps 0 -> 255, wiping out
// 255 -> 0. The corner alphas stay on the picture afterwards. Main thread only.

#include <array>

#include "game/adventure/AdvTransition.h"
#include "game/shell/LinearRamp.h"

class AdvGradientWipe : public AdvTransition {
public:
    // direction 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top.
    AdvGradientWipe(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to, bool in, int direction,
                    int frames);

    void Update() override;
    void Draw(float x, float y, float scaleX, float scaleY, float yaw, float pitch, float roll) override;
    bool IsDone() const override { return mRamp1.IsDone() && mRamp2.IsDone(); }

    // Corner alphas (top-left, top-right, bottom-left, bottom-right) for the current ramp values.
    std::array<int, 4> CornerAlphas() const;
    int GetLeading() const { return mRamp1.GetValue(); }
    int GetTrailing() const { return mRamp2.GetValue(); }

private:
    LinearRamp mRamp1;
    LinearRamp mRamp2;
    int mDirection = 0;
};
