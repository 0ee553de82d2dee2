/*
 * Eight animated icon effects and the factory that makes them by type number 1 to 8; any other
 * number yields an empty pointer. Each effect keeps its own frame counters: Update advances them
 * once a frame. Draw first draws the effect's base cell through DrawBase, then its moving cell,
 * offset, scaled, faded or toggled by those counters. RandomEffect wraps one of the first six
 * effects and swaps it for a fresh pick after a hold time.
 */
#include "game/shell/IconEffects.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"

namespace {

// A half turn in radians, the rotation DrawBase uses to mirror the base cell.
constexpr float kPi = 3.14159265358979f;

// A cell the sheet lacks (sheet not loaded, short sheet) is skipped rather than read.
TovSpriteSurfaceBase* Cell(TovSprite& sheet, int n) {
    return sheet.GetSurface(n);
}

// The types the random effect picks from.
constexpr int kRandomTypes = 6;

} // namespace

void IconEffect::DrawBase(TovSprite& sheet, int cell, int x, int y, bool mirrored) {
    // A missing base cell draws nothing, and the moving part is still drawn by the caller.
    if (TovSpriteSurfaceBase* s = Cell(sheet, cell)) {
        s->DrawRotated(static_cast<float>(x), static_cast<float>(y), 0, mirrored ? kPi : 0.0f, 0, 0);
    }
}

// --- Dots ----------------------------------------------------------------------------------------------

DotsEffect::DotsEffect() {
    mDots.Start(0, 4, 120);
}

void DotsEffect::Update() {
    mDots.StepLoop();
}

void DotsEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 0, x, y, mirrored);
    // The dots start 7 px left of x and step 6 px right: three dots sit at x-7, x-1 and x+5; with
    // no dot cell none are drawn.
    TovSpriteSurfaceBase* dot = Cell(sheet, 6);
    const int n = mDots.Value();
    for (int i = 0; dot != nullptr && i < n; ++i) {
        dot->Draw(static_cast<float>(x - 7 + 6 * i), static_cast<float>(y), 0);
    }
}

// --- Blink ---------------------------------------------------------------------------------------------

void BlinkEffect::Update() {
    // Each time the timer runs out the phase flips: phase 1 then lasts 11 updates (the flip plus
    // 10 countdowns) and phase 0 lasts 31.
    if (mTimer > 0) {
        --mTimer;
    } else if (mPhase == 0) {
        mPhase = 1;
        mTimer = 10;
    } else {
        mPhase = 0;
        mTimer = 30;
    }
}

void BlinkEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 2, x, y, mirrored);
    // The moving cell shows only in phase 0, so it blinks off for the 11-update phase.
    if (mPhase == 0) {
        if (TovSpriteSurfaceBase* s = Cell(sheet, 5)) {
            s->Draw(static_cast<float>(x), static_cast<float>(y), 0);
        }
    }
}

// --- Shake ---------------------------------------------------------------------------------------------

void ShakeEffect::Update() {
    // Every 31 updates the moving cell swaps sides of x, from x + offset to x - offset and back.
    if (mTimer == 0) {
        mTimer = 30;
        mOffset = -mOffset;
    } else {
        --mTimer;
    }
}

void ShakeEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 0, x, y, mirrored);
    if (TovSpriteSurfaceBase* s = Cell(sheet, 7)) {
        s->Draw(static_cast<float>(x + mOffset), static_cast<float>(y), 0);
    }
}

// --- Hop -----------------------------------------------------------------------------------------------

void HopEffect::Update() {
    struct Key {
        int step, dx, dy;
    };
    static constexpr Key kKeys[] = {{0, 0, 0},  {5, -1, -1}, {10, -2, -2}, {15, -1, -1},
                                    {20, 0, 0}, {25, 1, -1}, {30, 2, -2},  {35, 1, -1}};
    // The step cycles 0 to 39. At each key step the offset jumps to that key's pair and holds
    // until the next key, e.g. steps 10 to 14 draw at (-2, -2) and steps 30 to 34 at (2, -2):
    // up-left, then up-right, every 40 frames.
    mStep = (mStep + 1) % 40;
    for (const Key& k : kKeys) {
        if (k.step == mStep) {
            mDx = k.dx;
            mDy = k.dy;
        }
    }
}

void HopEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 0, x, y, mirrored);
    if (TovSpriteSurfaceBase* s = Cell(sheet, 8)) {
        // The moving cell sits one pixel below the hop offset.
        s->DrawRotated(static_cast<float>(x + mDx), static_cast<float>(y + mDy + 1), 0, 0, 0, kTilt);
    }
}

// --- Zoom step -----------------------------------------------------------------------------------------

void ZoomStepEffect::Update() {
    ++mCounter;
}

void ZoomStepEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 3, x, y, mirrored);
    if (TovSpriteSurfaceBase* s = Cell(sheet, 4)) {
        // Counter values 0 to 7 draw at full size, 8 to 15 at 1.3, and 16 returns to full: a
        // 16-frame beat.
        const float scale = (mCounter / 8) % 2 == 0 ? 1.0f : 1.3f;
        s->DrawScaled(static_cast<float>(x), static_cast<float>(y), 0, scale, scale);
    }
}

// --- Drop and fade -------------------------------------------------------------------------------------

DropFadeEffect::DropFadeEffect() {
    mDrop.Start(-8, 0, 20);
    mFade.Start(1.0f, 0.0f, 20);
}

void DropFadeEffect::Update() {
    // The drop runs first, then the fade, then a wait; during the drop the fade has not stepped,
    // so the cell draws at the fade's start value.
    switch (mPhase) {
    case 0:
        if (mDrop.StepUntilFinished()) {
            mPhase = 1;
        }
        break;
    case 1:
        if (mFade.StepUntilFinished()) {
            mPhase = 2;
        }
        break;
    default:
        if (mTimer > 0) {
            --mTimer;
        } else {
            mTimer = 30;
            // Zeroing the counters restarts both motions with their endpoints and lengths kept;
            // each later wait lasts 31 updates, 30 countdowns plus this restart.
            mDrop.counter = 0;
            mFade.counter = 0;
            mPhase = 0;
        }
        break;
    }
}

void DropFadeEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 1, x, y, mirrored);
    if (TovSpriteSurfaceBase* s = Cell(sheet, 9)) {
        s->DrawAlpha(static_cast<float>(x), static_cast<float>(y + mDrop.Value()), 0, mFade.Value());
    }
}

// --- Pulse ---------------------------------------------------------------------------------------------

PulseEffect::PulseEffect() {
    mScale.Start(1.0f, 1.3f, 20);
}

void PulseEffect::Update() {
    // On the update a motion finishes, a new one starts the other way without stepping; after the
    // first 20-step growth each swing takes 30 steps between 1.0 and 1.3.
    if (mScale.IsFinished()) {
        if (mShrinkNext) {
            mScale.Start(1.3f, 1.0f, 30);
        } else {
            mScale.Start(1.0f, 1.3f, 30);
        }
        mShrinkNext = !mShrinkNext;
    } else {
        mScale.Step();
    }
}

void PulseEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    DrawBase(sheet, 0, x, y, mirrored);
    if (TovSpriteSurfaceBase* s = Cell(sheet, 10)) {
        const float scale = mScale.Value();
        s->DrawScaled(static_cast<float>(x), static_cast<float>(y), 0, scale, scale);
    }
}

// --- Random --------------------------------------------------------------------------------------------

RandomEffect::RandomEffect() : mInner(CreateIconEffect(1 + static_cast<int>(TovRandom::NextBelow(kRandomTypes)))) {}

void RandomEffect::Update() {
    // Both picks give types 1 to 6, so the inner effect is never a pulse or another random effect.
    // The new effect is not stepped on the swap update, and the next swap comes kHold + 1 updates
    // later.
    if (mTimer == 0) {
        mInner = CreateIconEffect(1 + static_cast<int>(TovRandom::Next() % kRandomTypes));
        mTimer = kHold;
        return;
    }
    --mTimer;
    if (mInner) {
        mInner->Update();
    }
}

void RandomEffect::Draw(TovSprite& sheet, int x, int y, bool mirrored) {
    if (mInner) {
        mInner->Draw(sheet, x, y, mirrored);
    }
}

// --- Factory -------------------------------------------------------------------------------------------

smart_ptr<IconEffect> CreateIconEffect(int type) {
    // Type numbers run from kMinType to kMaxType; any other number, 0 included, returns an empty
    // pointer the caller must check.
    switch (type) {
    case 1:
        return smart_ptr<IconEffect>(make_smart<DotsEffect>());
    case 2:
        return smart_ptr<IconEffect>(make_smart<BlinkEffect>());
    case 3:
        return smart_ptr<IconEffect>(make_smart<ShakeEffect>());
    case 4:
        return smart_ptr<IconEffect>(make_smart<HopEffect>());
    case 5:
        return smart_ptr<IconEffect>(make_smart<ZoomStepEffect>());
    case 6:
        return smart_ptr<IconEffect>(make_smart<DropFadeEffect>());
    case 7:
        return smart_ptr<IconEffect>(make_smart<PulseEffect>());
    case 8:
        return smart_ptr<IconEffect>(make_smart<RandomEffect>());
    default:
        return smart_ptr<IconEffect>();
    }
}
