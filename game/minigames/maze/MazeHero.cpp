/*
 * Joins the MazeWalker to a figure and sounds. Move updates the animation and moves the walker. It
 * plays the turn or bump sound for whatever that step reported, and it re-aims the figure when the
 * facing changed. StartWalking and StopWalking set the figure's walking or standing pose for the
 * current direction, then switch the walker.
 */
#include "game/minigames/maze/MazeHero.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/MinigameAudio.h"
#include "game/minigames/common/QuarterField.h"

void MazeHero::Load() {
    static_cast<void>(mAnim.Load(kFigureFile)); // a missing figure draws nothing
    mAnim.SetRow(0);
}

void MazeHero::SetMap(const TovQuarterMapFile* map) {
    mWalker.SetMap(map);
    // SetMap puts the walker on the start cell, so the screen point is recomputed at once rather
    // than on the next Move.
    UpdateScreenPosition();
}

void MazeHero::SetFacing(int direction, bool walking) {
    QuarterField::ApplyFacing(mAnim, direction, walking);
}

void MazeHero::StartWalking() {
    SetFacing(mWalker.GetDirection(), true);
    mWalker.StartWalking();
}

void MazeHero::StopWalking() {
    SetFacing(mWalker.GetDirection(), false);
    mWalker.StopWalking();
}

void MazeHero::UpdateScreenPosition() {
    // Without a map the last screen point stays, which is (0, 0) at first.
    if (mWalker.GetMap() != nullptr)
        QuarterField::ScreenPosition(*mWalker.GetMap(), mWalker.GetX(), mWalker.GetY(), mScreenX, mScreenY);
}

void MazeHero::Move() {
    mAnim.Update();
    const MazeWalker::Moved moved = mWalker.Move();
    if (moved.turned)
        Play(mTurnSound);
    if (moved.bumped)
        Play(mBumpSound);
    if (moved.facingChanged)
        SetFacing(mWalker.GetDirection(), mWalker.IsWalking());
}

void MazeHero::Draw(int x, int y) {
    mAnim.Draw(static_cast<float>(x), static_cast<float>(y));
}

void MazeHero::Play(int id) {
    // Without an audio player the sound is skipped.
    if (mAudio != nullptr)
        mAudio->PlaySound(id, false);
}
