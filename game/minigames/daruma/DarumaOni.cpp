/*
 * Runs the watcher's countdowns: Move climbs one pixel a frame, but counts only once active. It
 * then warns for a random sell count and looks back for 60 to 79 frames before walking on. At y 0
 * it looks back one last time and is then gone; a negative y makes it gone at once.
 */
#include "game/minigames/daruma/DarumaOni.h"

#include "engine/log/TovLog.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/common/QuarterField.h"

using namespace QuarterField;

namespace {
constexpr int kCaughtSign = 2;
constexpr int kWarningSign = 3;
} // namespace

void DarumaOni::Load(const TovQuarterMapFile* newMap, int newWalkMin, int newWalkMax, int newSellMin, int newSellMax) {
    LoadFigure(kFigureFile);
    SetFacing(kMinusY, true);
    PlaceAtStart(newMap);
    walkMin = newWalkMin;
    walkMax = newWalkMax;
    sellMin = newSellMin;
    sellMax = newSellMax;
    count = RandomRange(walkMin, walkMax);
}

int DarumaOni::RandomRange(int a, int b) {
    if (b == a)
        return a;
    if (b < a) {
        // The log is written once per watcher; every empty range falls back to a.
        if (!mRangeLogged)
            TovLog::Printf("daruma: count range %d-%d is empty; %d is used", a, b, a);
        mRangeLogged = true;
        return a;
    }
    // b itself is never drawn: range 100 to 150 gives 100 to 149.
    return a + static_cast<int>(TovRandom::Next() % static_cast<unsigned>(b - a));
}

void DarumaOni::Catch() {
    state = kCaught;
    ShowSign(kCaughtSign);
}

void DarumaOni::CatchFacing() {
    ShowSign(kCaughtSign);
    state = kCaught;
    SetFacing(kPlusY, false);
}

void DarumaOni::LookBack() {
    SetFacing(kPlusY, false);
    count = static_cast<int>(TovRandom::Next() % 20u) + 60;
    ShowSign(0);
    state = kLookingBack;
}

void DarumaOni::Move() {
    if (y < 0) {
        state = kGone;
        return;
    }
    anim.Update();
    effect.Update();
    switch (state) {
    case kWalking:
        // At the top it looks back instead of climbing, and that look-back ends in kGone.
        if (y == 0) {
            LookBack();
            break;
        }
        --y;
        if (active) {
            if (count > 0) {
                --count;
            } else {
                state = kWarning;
                ShowSign(kWarningSign);
                count = RandomRange(sellMin, sellMax);
            }
        }
        break;
    case kWarning:
        // A warning count of 3 climbs four more pixels and looks back on the fourth frame; at y 0
        // it looks back at once.
        if (y != 0) {
            --y;
            if (count > 0) {
                --count;
                break;
            }
        }
        LookBack();
        break;
    case kLookingBack:
        if (count > 0) {
            --count;
        } else if (y == 0) {
            state = kGone;
        } else {
            SetFacing(kMinusY, true);
            state = kWalking;
            count = RandomRange(walkMin, walkMax);
        }
        break;
    default:
        break;
    }
}

void DarumaOni::Draw(int drawX, int drawY) {
    if (state != kGone)
        DarumaCharacter::Draw(drawX, drawY);
}
