#pragma once
// The picture of the whole school behind the place buttons. By day: the day picture, an animated sign and
// a paper plane that now and then flies across while its story has not been seen; at night: the night
// picture with three stars fading in and out at random paces. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/LinearTween.h"

#include <array>

class PlaceSelectBackground : public TovGameObject {
public:
    static constexpr int kStarCount = 3;
    static constexpr int kStarFrames = 60;
    static constexpr int kStarFirstCell = 19;
    static constexpr int kStarX[kStarCount] = {166, 500, 372};
    static constexpr int kStarY[kStarCount] = {149, 156, 296};
    static constexpr int kStarStart[kStarCount] = {0, 30, 45};
    static constexpr int kSignX = 233;
    static constexpr int kSignY = 10;
    static constexpr int kShadowCell = 25;
    static constexpr int kShadowDrop = 3;
    static constexpr int kParkedX = -32;
    static constexpr int kParkedY = 445;
    static constexpr int kLandingX = 440;
    static constexpr int kLandingY = 512;
    static constexpr int kFlightFrames = 500;
    // One idle frame in this many starts a flight.
    static constexpr unsigned kFlightChance = 1800;

    // Before Start: night pictures, and whether the paper plane may fly.
    void SetNight(bool night) { mNight = night; }
    void SetFlyer(bool flyer) { mFlyer = flyer; }

    int Init() override;
    void Move() override;
    void Draw() override;

    bool IsNight() const { return mNight; }
    int GetFlyerX() const { return mFlyerX.Value(); }
    int GetFlyerY() const { return mFlyerY.Value(); }
    bool IsFlying() const { return !(mFlyerX.IsFinished() && mFlyerY.IsFinished()); }
    const LinearTweenFloat& GetStar(int i) const { return mStars[static_cast<std::size_t>(i)]; }

private:
    void MoveStars();
    void MoveDay();

    TovTextuerImage mPicture;
    TovSpriteSurface mSurface;
    TovSprite mNightSprite;
    std::array<LinearTweenFloat, kStarCount> mStars{};
    TovSprite mDaySprite;
    TovSprite mFlyerSprite;
    LinearTweenInt mFlyerX{};
    LinearTweenInt mFlyerY{};
    bool mNight = false;
    bool mFlyer = false;
};
