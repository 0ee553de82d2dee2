/*
 * Keeps the pitcher's pose and two delayed actions. Throw only marks the release as pending, and
 * Move hands the ball its flight to the mitt, with the throw sound, on the first frame the throw
 * animation reports its end. React starts a countdown, after which Draw adds the reaction cell
 * from the marks sheet.
 */
#include "game/minigames/pitching/PitchingPitcher.h"

#include "game/minigames/common/CellDraw.h"
#include "game/minigames/common/MinigameAudio.h"
#include "game/minigames/pitching/PitchedBall.h"

namespace {
constexpr int kPitcherStand = 0;
constexpr int kWindUpAnimation = 1;
constexpr int kThrowAnimation = 2;
} // namespace

int PitchingPitcher::Init() {
    static_cast<void>(sprite.Load("pitch03_a.spr"));
    static_cast<void>(marks.Load("pitch02.spr"));
    Pose(kPitcherStand);
    return 0;
}

void PitchingPitcher::Move() {
    sprite.Update();
    if (throwPending && sprite.IsAnimationEnd()) {
        if (ball != nullptr)
            ball->Throw(370.0f, 210.0f, 1.0f, 62.0f, 425.0f, 1.0f, throwFrames);
        if (sounds != nullptr)
            sounds->PlaySound(throwSound, false);
        throwPending = false;
    }
    // The scene passes the batter's swing length here, so the reaction waits as long as the swing.
    if (reacting && reactDelay != 0)
        --reactDelay;
}

void PitchingPitcher::Draw() {
    CellDraw::DrawCurrent(sprite, static_cast<float>(kX), static_cast<float>(kY));
    if (reacting && reactDelay == 0)
        CellDraw::DrawCell(marks, kReactionCell, 300.0f, 130.0f);
}

void PitchingPitcher::Pose(int animation) {
    pose = animation;
    sprite.SetAnimation(animation);
}

void PitchingPitcher::WindUp() {
    Pose(kWindUpAnimation);
}

void PitchingPitcher::Throw(int frames) {
    Pose(kThrowAnimation);
    throwPending = true;
    throwFrames = frames;
}

void PitchingPitcher::React(int delay) {
    reacting = true;
    reactDelay = delay;
}

void PitchingPitcher::Reset() {
    Pose(kPitcherStand);
    throwPending = false;
    reacting = false;
}
