/*
 * Swing arms a countdown that Move lowers once per frame after stepping the animation. The swing
 * animation starts at kSwingAt, and Contact runs once at zero, guarded by done. Contact re-throws
 * the shared ball from where it is now, at a random angle chosen by kind; a miss leaves the ball
 * alone.
 */
#include "game/minigames/pitching/PitchingBatter.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"
#include "game/minigames/common/MinigameAudio.h"
#include "game/minigames/pitching/PitchedBall.h"

#include <cmath>

namespace {

constexpr int kStandAnimation = 0;
constexpr int kSwingAnimation = 1;

int NextBelow(int n) {
    return static_cast<int>(TovRandom::NextBelow(static_cast<std::uint32_t>(n)));
}

bool OddDraw() {
    return (TovRandom::Next() & 1u) == 1u;
}

} // namespace

int PitchingBatter::Init() {
    static_cast<void>(sprite.Load("pitch03_b.spr"));
    sprite.SetAnimation(kStandAnimation);
    return 0;
}

void PitchingBatter::Move() {
    if (!active)
        return;
    sprite.Update();
    if (done != 0)
        return;
    --countdown;
    // With the scene's 37, the swing starts on the 31st Move and contact comes on the 37th.
    if (countdown == kSwingAt) {
        sprite.SetAnimation(kSwingAnimation);
        return;
    }
    if (countdown != 0)
        return;
    done = 1;
    Contact();
}

void PitchingBatter::Contact() {
    if (ball == nullptr || kind == kSwingMiss)
        return;
    const float x = ball->GetX();
    const float y = ball->GetY();
    int degrees = 0;
    float endScale = 1.2f;
    int frames = 8;
    if (kind == kSwingHit) {
        degrees = NextBelow(44) + 22;
        if (sounds != nullptr)
            sounds->PlaySound(hitSound, false);
        endScale = 1.2f;
        frames = 2;
    } else {
        // Half of all fouls go at 235 to 284 degrees and end larger over 15 frames; a quarter each
        // go at 285 to 349 or at 110 to 149.
        if (OddDraw()) {
            degrees = NextBelow(50) + 235;
            endScale = 1.8f;
            frames = 15;
        } else if (OddDraw()) {
            degrees = NextBelow(65) + 285;
        } else {
            degrees = NextBelow(40) + 110;
        }
    }
    const float angle = static_cast<float>(degrees) * kRadiansPerDegree;
    // The y term is subtracted because screen y grows downward; at 45 degrees the target sits 70.7
    // pixels right of and above the ball.
    ball->Throw(x, y, 1.0f, x + 100.0f * std::cos(angle), y - 100.0f * std::sin(angle), endScale, frames);
    contact = true;
    if (kind == kSwingFoul && sounds != nullptr)
        sounds->PlaySound(foulSound, false);
}

void PitchingBatter::Draw() {
    CellDraw::DrawCurrent(sprite, 81.0f, 388.0f);
}

void PitchingBatter::Swing(int newKind, int frames) {
    countdown = frames;
    kind = newKind;
    active = true;
    done = 0;
}

void PitchingBatter::Reset() {
    sprite.SetAnimation(kStandAnimation);
    active = false;
    contact = false;
    done = 0;
}
