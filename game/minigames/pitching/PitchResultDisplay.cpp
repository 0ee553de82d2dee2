/*
 * Turns a gauge score into a pitch kind and animates that kind's word. Show arms only the chosen
 * kind's tween and the hold count, and nothing runs until the scene sets active. Move steps the
 * stored kind's tween, then counts the hold down. Draw reads the same tweens, so both must see the
 * kind that Show stored.
 */
#include "game/minigames/pitching/PitchResultDisplay.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

namespace {
constexpr int kStrikeCell = 8;
constexpr int kFoulCell = 9;
constexpr int kHitCell = 10;
constexpr int kCentreX = 320;
constexpr int kCentreY = 240;
} // namespace

// The strike line is tested first: with lines of 80 and 50, a score of 85 is a strike, 60 a foul
// and 49 a hit.
PitchKind ClassifyPitch(int score, int strikeLine, int foulLine) {
    if (score >= strikeLine)
        return kPitchStrike;
    if (score >= foulLine)
        return kPitchFoul;
    return kPitchHit;
}

int PitchResultDisplay::Init() {
    static_cast<void>(sprite.Load("pitch02.spr"));
    return 0;
}

void PitchResultDisplay::Show(int newKind) {
    switch (newKind) {
    case kPitchStrike:
        shake = {60, 0, 20, 0};
        break;
    case kPitchFoul:
        slide = {740, -100, 60, 0};
        break;
    default:
        spinScale = {0.0f, 2.0f, 60, 0};
        spinAngle = {0.0f, 25.132742f, 60, 0};
        break;
    }
    hold = kHoldFrames;
    kind = newKind;
}

int PitchResultDisplay::ShakeOffset(int amplitude) {
    // The guard keeps NextBelow away from zero. An amplitude of 60 gives r from 0 to 59 and an
    // offset from -30 to 29; an amplitude of 0 gives 0.
    const int r = amplitude > 0 ? static_cast<int>(TovRandom::NextBelow(static_cast<std::uint32_t>(amplitude))) : 0;
    return r - amplitude / 2;
}

void PitchResultDisplay::CountDownHold() {
    // A strike restores the screen transforms here because Move has been steering the camera.
    if (hold < 0) {
        if (kind == kPitchStrike)
            TovGraphicsDevice::Get().ApplyScreenTransforms();
        active = false;
    } else {
        --hold;
    }
}

void PitchResultDisplay::Move() {
    if (!active)
        return;
    switch (kind) {
    case kPitchStrike:
        // The camera takes one random offset on both axes, and it shrinks along with the shake
        // tween.
        if (shake.frames > shake.counter) {
            ++shake.counter;
            cameraOffset = ShakeOffset(shake.Value());
            TovGraphicsDevice& device = TovGraphicsDevice::Get();
            device.SetCamera(kCentreX + cameraOffset, kCentreY + cameraOffset, 640, 480);
            device.ApplyCameraTransforms();
        } else {
            CountDownHold();
        }
        break;
    case kPitchFoul:
        if (slide.frames > slide.counter)
            ++slide.counter;
        else
            CountDownHold();
        break;
    default:
        // Show gives both tweens the same length, so they finish on the same Move.
        if (spinScale.frames > spinScale.counter || spinAngle.frames > spinAngle.counter) {
            ++spinScale.counter;
            ++spinAngle.counter;
        } else {
            CountDownHold();
        }
        break;
    }
}

void PitchResultDisplay::Draw() {
    if (!active)
        return;
    switch (kind) {
    case kPitchStrike: {
        // This is a fresh random draw, so the word shakes apart from the camera offset that Move
        // chose.
        const int o = ShakeOffset(shake.Value());
        CellDraw::DrawCell(sprite, kStrikeCell, static_cast<float>(kCentreX + o), static_cast<float>(kCentreY + o));
        break;
    }
    case kPitchFoul:
        CellDraw::DrawCell(sprite, kFoulCell, static_cast<float>(slide.Value()), static_cast<float>(kCentreY));
        break;
    default:
        if (TovSpriteSurfaceBase* surface = CellDraw::Cell(sprite, kHitCell)) {
            const float s = spinScale.Value();
            surface->DrawScaledRotated(static_cast<float>(kCentreX), static_cast<float>(kCentreY), 0.0f, s, s,
                                       spinAngle.Value(), 0.0f, 0.0f);
        }
        break;
    }
}
