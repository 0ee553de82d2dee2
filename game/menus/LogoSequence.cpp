/*
 * Plays the opening as a frame-stepped state machine: two logo pictures joined by wipes, a zooming
 * title logo, a prompt with pulsing text and falling leaves, then a spinning, shrinking screen
 * capture followed by a final picture. Move advances mState and its tweens once per call, and Draw
 * paints by the same state. The two textures are reused: mPictureA holds logo001 then logo003,
 * mPictureB logo002 then logo005. A left click cuts short the timed holds, the second wipe and the
 * prompt.
 */
#include "game/menus/LogoSequence.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/menus/MenuHost.h"
#include "game/shell/MouseCursor.h"

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr int kPictureFrames = 120;
constexpr int kWipeFrames = 36;

void LoadPicture(TovTextuerImage& image, const char* name) {
    if (image.Load(name) != 0)
        TovLog::Printf("LogoSequence: %s did not load", name);
}

} // namespace

int LogoSequence::Init() {
    LoadPicture(mPictureA, "logo001.dgf");
    Show(mPictureA, false);
    // The first picture fades in over 60 Move calls; mFade is never reset, so states 1 and 3 draw
    // with the alpha it ended at.
    mFade.Set(0.0f, 1.0f, 60);
    LoadPicture(mPictureB, "logo002.dgf");
    mState = 0;
    mFramesInState = 0;
    if (mRoot != nullptr) {
        mRoot->LoadEffect(kWipeSound, "se060.wav");
        mRoot->LoadEffect(kExitSound, "se061.wav");
    }
    return 0;
}

bool LogoSequence::Clicked() const {
    MouseCursor* cursor = mRoot != nullptr ? mRoot->GetCursor() : nullptr;
    return cursor != nullptr && cursor->GetMouse().IsPressed(0);
}

void LogoSequence::Show(const TovTextuer& picture, bool centred) {
    // centred puts the surface origin at the picture's middle, rounded down, so the centred draws
    // at 320, 240 place its middle there; otherwise the top-left corner is the origin.
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    (void)mSurface.Set(&picture, TovRect{0, 0, w, h}, centred ? float(w / 2) : 0.0f, centred ? float(h / 2) : 0.0f, 0,
                       kWhite, kWhite, kWhite, kWhite);
}

void LogoSequence::StartWipe(const TovTextuer& from, const TovTextuer& to) {
    if (mRoot != nullptr)
        mRoot->PlayEffect(kWipeSound);
    mWipe.Setup(from, to);
    mWipe.Start(kWipeFrames);
}

void LogoSequence::EnterTitlePicture() {
    mFramesInState = 0;
    mState = 5;
    // The logo shrinks from ten times its size to normal over 36 frames; mPictureB is unloaded
    // until the prompt reloads it.
    mZoom.Set(10.0f, 1.0f, 36);
    Show(mPictureA, false);
    mPictureB.Unload();
    const TovRect area{-80, -50, 640, 0};
    // Big leaves spawn at 0.7-1.5 scale and 2-3 pixels per frame, small ones at 0.3-0.5 and 1-2,
    // both heading 270-299 degrees, down and to the right.
    mBigLeaves.Start(area, {700, 1500}, {2000, 3000}, {270, 300}, {1, 2}, {100, 200});
    mSmallLeaves.Start(area, {300, 500}, {1000, 2000}, {270, 300}, {1, 2}, {50, 100});
}

void LogoSequence::EnterPrompt() {
    if (mRoot != nullptr)
        mRoot->CrossFadeMusic(120, "music01.ogg");
    mState = 6;
    mPulse.Set(1.0f, 1.3f, 10);
    // logo005 is not drawn during the prompt; it is the picture state 8 shows.
    LoadPicture(mPictureB, "logo005.dgf");
    mShine.Set(0.0f, 1.0f, 20);
}

void LogoSequence::EnterExit() {
    mState = 7;
    mPictureA.Unload();
    if (mScreenCopy.Capture() != 0)
        TovLog::Printf("LogoSequence: the screen could not be captured");
    Show(mScreenCopy, true);
    // The capture shrinks to 0.01 over 18 frames while the spin runs a full turn every 10.
    mExitScale.Set(1.0f, 0.01f, 18);
    mSpin.Set(kTwoPi, 0.0f, 10);
    mTurns = 0;
    if (mRoot != nullptr) {
        mRoot->PlayEffect(kExitSound);
        mRoot->CrossFadeMusic(20, "");
    }
}

void LogoSequence::StepPrompt() {
    // The pulse grows 1 to 1.3 over 10 frames and shrinks back over 26, alternating; the shine
    // advances only while the pulse is mid-tween, and each turn between phases takes one frame.
    if (mPulse.elapsed < mPulse.frames) {
        ++mPulse.elapsed;
        ++mShine.elapsed;
    } else if (mPulse.to > mPulse.from) {
        mPulse.Set(1.3f, 1.0f, 26);
    } else {
        mPulse.Set(1.0f, 1.3f, 10);
    }
    mBigLeaves.Update();
    mSmallLeaves.Update();
}

float LogoSequence::SpinValue() const {
    // With 2 pi to 0 over 10 frames, elapsed 5 gives pi; zero frames give the end value.
    if (mSpin.frames == 0)
        return mSpin.to;
    return mSpin.from + (mSpin.to - mSpin.from) * float(mSpin.elapsed) / float(mSpin.frames);
}

void LogoSequence::Move() {
    // f counts calls in the current state; states that reset mFramesInState make the next state's
    // first call f = 1, so a timed hold ends on call 121.
    const int f = ++mFramesInState;
    switch (mState) {
    case 0:
        if (mFade.elapsed < mFade.frames) {
            ++mFade.elapsed;
        } else {
            mFramesInState = 0;
            mState = 1;
        }
        break;
    case 1:
        if (f > kPictureFrames || Clicked()) {
            StartWipe(mPictureA, mPictureB);
            mState = 2;
        }
        break;
    case 2:
        // After the first wipe, mPictureA is reloaded with the target of the second wipe, and the
        // logo sheet loads for the title states.
        if (mWipe.IsFinished()) {
            mFramesInState = 0;
            mState = 3;
            Show(mPictureB, false);
            LoadPicture(mPictureA, "logo003.dgf");
            if (mLogo.Load("logo.spr") != TovSprite::kOk)
                TovLog::Printf("LogoSequence: logo.spr did not load");
        } else {
            mWipe.Update();
        }
        break;
    case 3:
        if (f > kPictureFrames || Clicked()) {
            StartWipe(mPictureB, mPictureA);
            mState = 4;
        }
        break;
    case 4:
        if (mWipe.IsFinished() || Clicked())
            EnterTitlePicture();
        else
            mWipe.Update();
        break;
    case 5:
        if (mZoom.elapsed < mZoom.frames)
            ++mZoom.elapsed;
        else
            EnterPrompt();
        break;
    case 6:
        if (Clicked())
            EnterExit();
        else
            StepPrompt();
        break;
    case 7:
        if (mExitScale.elapsed >= mExitScale.frames) {
            // The final picture, centred, grows 0.01 to 1.5 over 18 frames, then state 9 settles
            // it to 1 over 6.
            mState = 8;
            Show(mPictureB, true);
            mExitScale.Set(0.01f, 1.5f, 18);
        } else {
            // Every 10 frames the spin restarts and mTurns counts it, while the scale keeps
            // shrinking.
            if (++mSpin.elapsed >= mSpin.frames) {
                mSpin.elapsed = 0;
                ++mTurns;
            }
            ++mExitScale.elapsed;
        }
        break;
    case 8:
        if (mExitScale.elapsed >= mExitScale.frames) {
            mState = 9;
            mExitScale.Set(1.5f, 1.0f, 6);
        } else {
            ++mExitScale.elapsed;
        }
        break;
    case 9:
        if (mExitScale.elapsed >= mExitScale.frames)
            mState = kDone;
        else
            ++mExitScale.elapsed;
        break;
    default:
        break;
    }
}

void LogoSequence::Draw() {
    auto logoCell = [this](int cell) { return mLogo.GetSurface(cell); };
    switch (mState) {
    case 0:
    case 1:
    case 3:
        mSurface.DrawAlpha(0, 0, 0, mFade.Value());
        break;
    case 2:
    case 4:
        mWipe.Draw(320, 240);
        break;
    case 5:
        mSurface.Draw(0, 0, 0);
        if (TovSpriteSurfaceBase* logo = logoCell(0))
            logo->DrawScaled(330, 160, 0, mZoom.Value(), mZoom.Value());
        break;
    case 6:
        mSurface.Draw(0, 0, 0);
        mSmallLeaves.Draw();
        if (TovSpriteSurfaceBase* shine = logoCell(1))
            shine->DrawAlpha(335, 170, 0, mShine.Value());
        if (TovSpriteSurfaceBase* logo = logoCell(0))
            logo->Draw(330, 160, 0);
        if (TovSpriteSurfaceBase* prompt = logoCell(2))
            prompt->DrawScaled(320, 360, 0, mPulse.Value(), mPulse.Value());
        mBigLeaves.Draw();
        break;
    case 7:
        mSurface.DrawScaledRotated(320, 240, 0, mExitScale.Value(), mExitScale.Value(), 0.0f, 0.0f, SpinValue());
        break;
    default:
        // Every other state, 8, 9 and any later one included, draws the centred picture at its
        // exit scale, so the last frame stays on screen.
        mSurface.DrawScaled(320, 240, 0, mExitScale.Value(), mExitScale.Value());
        break;
    }
}
