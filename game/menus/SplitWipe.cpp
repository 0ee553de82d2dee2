/*
 * Cuts the old and new pictures into top and bottom halves, then runs an angle from 0 to -pi that
 * Pieces turns into the halves to draw and the pitch of each. Setup fills the four surfaces that
 * Draw uses, Start begins the count, and Update advances it by one frame each call.
 */
#include "game/menus/SplitWipe.h"

#include "engine/graphics/TovTextuer.h"
#include "engine/sprite/TovRect.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
} // namespace

void SplitWipe::Cut(const TovTextuer& picture, TovSpriteSurface& top, TovSpriteSurface& bottom) {
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    (void)top.Set(&picture, TovRect{0, 0, w, h / 2}, float(w / 2), float(h / 2), 0, kWhite, kWhite, kWhite, kWhite);
    (void)bottom.Set(&picture, TovRect{0, h / 2, w, h}, float(w / 2), 0, 0, kWhite, kWhite, kWhite, kWhite);
}

void SplitWipe::Setup(const TovTextuer& oldPicture, const TovTextuer& newPicture) {
    Cut(oldPicture, mHalves[kOldTop], mHalves[kOldBottom]);
    Cut(newPicture, mHalves[kNewTop], mHalves[kNewBottom]);
}

void SplitWipe::Start(int frames) {
    mRunning = true;
    // A frame count of 0 or less makes a ramp already at -pi with zero length.
    if (frames > 0)
        mAngle.Set(0.0f, -kPi, frames);
    else
        mAngle.Set(-kPi, -kPi, 0);
}

void SplitWipe::Update() {
    // The count only moves after Start.
    if (mRunning)
        ++mAngle.elapsed;
}

std::vector<SplitWipe::Piece> SplitWipe::Pieces() const {
    // Before the first Update both old halves are drawn flat, so the old picture shows whole.
    if (mAngle.elapsed < 1)
        return {{kOldTop, 0.0f}, {kOldBottom, 0.0f}};
    const float a = mAngle.Value();
    std::vector<Piece> pieces = {{kNewTop, 0.0f}};
    // While the angle is above -pi/2, the new top is drawn first, then the old top folding down,
    // then the old bottom.
    if (a > -kPi / 2) {
        pieces.push_back({kOldTop, a});
        pieces.push_back({kOldBottom, 0.0f});
    } else if (a > -kPi) {
        pieces.push_back({kOldBottom, 0.0f});
        pieces.push_back({kNewBottom, a + kPi});
    } else {
        pieces.push_back({kNewBottom, 0.0f});
    }
    return pieces;
}

void SplitWipe::Draw(float x, float y) {
    for (const Piece& p : Pieces()) {
        TovSpriteSurface& surface = mHalves[p.half];
        // Flat pieces use the plain draw; the others turn about the horizontal axis by their
        // pitch.
        if (p.pitch == 0.0f)
            surface.Draw(x, y, 0);
        else
            surface.DrawRotated(x, y, 0, 0.0f, p.pitch, 0.0f);
    }
}
