/*
 * Draws the time-progress screen's background: a 640x480 picture centred at (320, 240), a caption
 * sprite cell near the top, then the figure row on top, which Move steps each frame.
 */
#include "game/realtime/TimeWaitBackground.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/realtime/TimeWaitFigureRow.h"

namespace {
constexpr std::uint32_t kUntinted = 0xFFFFFFFFu;
}

int TimeWaitBackground::Init() {
    // Only a load returning 0 sets the surface; otherwise the surface stays unset and Draw skips
    // the picture.
    if (mPicture.Load("daywait01.dgf") == 0) {
        (void)mSurface.Set(&mPicture, TovRect{0, 0, 640, 480}, 320.0f, 240.0f, 0, kUntinted, kUntinted, kUntinted, kUntinted);
    }
    mFigures.Reset(new TimeWaitFigureRow());
    (void)mSprite.Load("daywait.spr", true, true, false);
    return 0;
}

void TimeWaitBackground::Move() {
    if (mFigures) {
        mFigures->Update();
    }
}

void TimeWaitBackground::Draw() {
    if (mSurface.IsSet()) {
        mSurface.Draw(320.0f, 240.0f, 0);
    }
    if (TovSpriteSurfaceBase* caption = mSprite.GetSurface(kCaptionCell)) {
        caption->Draw(320.0f, 70.0f, 0);
    }
    if (mFigures) {
        mFigures->Draw();
    }
}
