/*
 * Draws the place-select backdrop and animates it. Init loads the day or night picture and
 * sprites, chosen by the night flag, so SetNight and SetFlyer come before it. At night, Move
 * swings three star tweens between 0 and 1 and Draw uses them as the stars' alpha. By day, Move
 * steps the sign and, when the flyer is allowed, the plane and its flight tweens, and Draw paints
 * the sign, the plane and its shadow.
 */
#include "game/realtime/PlaceSelectBackground.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
}

int PlaceSelectBackground::Init() {
    if (mNight) {
        (void)mPicture.Load("basyo03.dgf");
        (void)mNightSprite.Load("basyo05.spr", true, true, false);
        for (int i = 0; i < kStarCount; ++i) {
            // The stars start from their own counters (0, 30 and 45 of 60), so they do not fade in
            // step.
            mStars[static_cast<std::size_t>(i)] = {0.0f, 1.0f, kStarFrames, kStarStart[i]};
        }
    } else {
        (void)mPicture.Load("basyo02.dgf");
        (void)mDaySprite.Load("basyo04.spr", true, true, false);
        mDaySprite.SetAnimation(0);
        (void)mFlyerSprite.Load("basyo04.spr", true, true, false);
        mFlyerSprite.SetAnimation(1);
        // Both ends are the parked point, so Value stays parked whatever the counter.
        mFlyerX = {kParkedX, kParkedX, 1, 0};
        mFlyerY = {kParkedY, kParkedY, 1, 0};
    }
    if (mPicture.IsLoaded()) {
        const TovRect whole{0, 0, mPicture.GetWidth(), mPicture.GetHeight()};
        (void)mSurface.Set(&mPicture, whole, 0, 0, 0, kWhite, kWhite, kWhite, kWhite);
    }
    return 0;
}

void PlaceSelectBackground::Move() {
    if (mNight) {
        MoveStars();
    } else {
        MoveDay();
    }
}

void PlaceSelectBackground::MoveStars() {
    for (LinearTweenFloat& star : mStars) {
        // A star counts up to its frames, then swaps its ends. For example, a star done fading
        // from 0 to 1 next fades from 1 to 0.
        if (star.counter < star.frames) {
            ++star.counter;
            continue;
        }
        // Turn round and fade the other way at a pace of its own.
        std::swap(star.from, star.to);
        // The remainder adds 0 to 9 frames, so each leg lasts 60 to 69 frames.
        star.frames = kStarFrames + static_cast<int>(TovRandom::Next() % 10);
        star.counter = 0;
    }
}

void PlaceSelectBackground::MoveDay() {
    mDaySprite.Update();
    if (!mFlyer) {
        return;
    }
    mFlyerSprite.Update();
    if (!IsFlying()) {
        // On average one idle frame in 1800 starts a flight. A flight runs from (-32, 445) to
        // (440, 512) over 500 frames.
        if (TovRandom::Next() % kFlightChance == 0) {
            mFlyerX = {kParkedX, kLandingX, kFlightFrames, 0};
            mFlyerY = {kParkedY, kLandingY, kFlightFrames, 0};
        }
        return;
    }
    // The counters advance only while flying. After both finish, the next flight restarts from the
    // parked point.
    ++mFlyerX.counter;
    ++mFlyerY.counter;
}

void PlaceSelectBackground::Draw() {
    if (mSurface.IsSet()) {
        mSurface.Draw(0, 0, 0);
    }
    if (mNight) {
        for (int i = 0; i < kStarCount; ++i) {
            if (TovSpriteSurfaceBase* star = mNightSprite.GetSurface(kStarFirstCell + i)) {
                star->DrawAlpha(static_cast<float>(kStarX[i]), static_cast<float>(kStarY[i]), 0,
                                mStars[static_cast<std::size_t>(i)].Value());
            }
        }
        return;
    }
    if (TovSpriteSurfaceBase* sign = mDaySprite.GetCurrentSurface()) {
        sign->Draw(kSignX, kSignY, 0);
    }
    const float x = static_cast<float>(mFlyerX.Value());
    const float y = static_cast<float>(mFlyerY.Value());
    if (TovSpriteSurfaceBase* plane = mFlyerSprite.GetCurrentSurface()) {
        plane->Draw(x, y, 0);
    }
    if (TovSpriteSurfaceBase* shadow = mDaySprite.GetSurface(kShadowCell)) {
        // The shadow is day-sprite cell 25, drawn 3 pixels below wherever the plane is.
        shadow->Draw(x, y + kShadowDrop, 0);
    }
}
