/*
 * Splits the frames into two alpha ramps that run one after the other, and maps them onto the to
 * picture's four corners according to the direction.
 */
#include "game/adventure/AdvGradientWipe.h"

namespace {

LinearRamp HalfRamp(bool in, int frames) {
    if (frames <= 0)
        return in ? LinearRamp{255, 255, 0, 0} : LinearRamp{0, 0, 0, 0};
    return in ? LinearRamp{0, 255, frames, 0} : LinearRamp{255, 0, frames, 0};
}

} // namespace

AdvGradientWipe::AdvGradientWipe(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to, bool in,
                                 int direction, int frames)
    : AdvTransition(std::move(from), std::move(to)), mDirection(direction) {
    // An odd length gives the extra frame to the second ramp; 7 frames become 3 then 4.
    const int half1 = frames / 2;
    const int half2 = frames - half1;
    mRamp1 = HalfRamp(in, half1);
    mRamp2 = HalfRamp(in, half2);
}

void AdvGradientWipe::Update() {
    // The trailing edge starts only after the leading edge has finished.
    if (!mRamp1.IsDone())
        ++mRamp1.elapsed;
    else if (!mRamp2.IsDone())
        ++mRamp2.elapsed;
}

std::array<int, 4> AdvGradientWipe::CornerAlphas() const {
    const int a1 = mRamp1.GetValue();
    const int a2 = mRamp2.GetValue();
    switch (mDirection) {
    case 1:
        return {a2, a1, a2, a1};
    case 2:
        return {a1, a1, a2, a2};
    case 3:
        return {a2, a2, a1, a1};
    default:
        // Direction 0 and any value outside 1-3 put the leading ramp on the left corners.
        return {a1, a2, a1, a2};
    }
}

void AdvGradientWipe::Draw(float x, float y, float, float, float, float, float) {
    if (mFrom)
        mFrom->surface.Draw(x, y, 0.0f);
    if (!mTo)
        return;
    const std::array<int, 4> alphas = CornerAlphas();
    mTo->surface.SetAlphas(alphas[0], alphas[1], alphas[2], alphas[3]);
    mTo->surface.Draw(x, y, 0.0f);
}
