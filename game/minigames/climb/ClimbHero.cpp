/*
 * Moves the climb hero between three lanes with an integer tween whose value is his x. mLaneState
 * is kSettled when no move runs; otherwise it holds the index (0 to 2) of the lane being moved to.
 * MoveLeft and MoveRight start a move only from the settled state. Move advances the tween only
 * while he climbs, so a move started while he stands waits until StartClimbing.
 */
#include "game/minigames/climb/ClimbHero.h"

#include "game/minigames/common/CellDraw.h"
#include "game/minigames/common/MinigameAudio.h"

namespace {
constexpr const char* kSheetName = "climbsys.spr";
constexpr int kStanding = 0;
constexpr int kClimbingAnimation = 1;
} // namespace

int ClimbHero::Init() {
    static_cast<void>(mSprite.Load(kSheetName));
    mSprite.SetAnimation(kStanding);
    // A one-frame tween from the centre to the centre, so GetX reads the centre lane from the
    // start.
    mLane = {kCentreLane, kCentreLane, 1, 0};
    mLaneState = kSettled;
    return 0;
}

void ClimbHero::Move() {
    mSprite.Update();
    if (!mClimbing)
        return;
    ++mLane.counter;
    // Reaching the tween's frame count is what lets the next click through.
    if (mLane.counter >= mLane.frames)
        mLaneState = kSettled;
}

void ClimbHero::Draw() {
    CellDraw::DrawCurrent(mSprite, static_cast<float>(GetX()), static_cast<float>(kY));
}

void ClimbHero::ChangeLane(int from, int to, int laneState) {
    mLane = {from, to, kLaneFrames, 0};
    mLaneState = laneState;
    // The sound plays when a move starts, not when it ends.
    if (mAudio != nullptr)
        mAudio->PlaySound(mSoundId, false);
}

void ClimbHero::MoveLeft() {
    if (mLaneState != kSettled)
        return;
    // GetX is compared exactly with the lane x values. A click towards the edge he stands on
    // matches neither branch and does nothing.
    if (GetX() == kCentreLane)
        ChangeLane(kCentreLane, kLeftLane, 0);
    else if (GetX() == kRightLane)
        ChangeLane(kRightLane, kCentreLane, 1);
}

void ClimbHero::MoveRight() {
    if (mLaneState != kSettled)
        return;
    if (GetX() == kLeftLane)
        ChangeLane(kLeftLane, kCentreLane, 1);
    else if (GetX() == kCentreLane)
        ChangeLane(kCentreLane, kRightLane, 2);
}

void ClimbHero::StartClimbing() {
    mClimbing = true;
    mSprite.SetAnimation(kClimbingAnimation);
}

void ClimbHero::StopClimbing() {
    mClimbing = false;
    mSprite.SetAnimation(kStanding);
}
