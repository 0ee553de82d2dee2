/*
 * Moves the maze walker in map pixels along four axis directions. Move advances a step counter
 * that spreads one cell of movement over kStepFrames passes. When a step completes, Move tests the
 * goal, a pending turn and the wall ahead before starting the next step. RequestTurn only stores a
 * turn into an open side cell, and only in the later part of a step, to be taken at the next
 * centre.
 */
#include "game/minigames/maze/MazeWalker.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/QuarterField.h"

using namespace QuarterField;

void MazeWalker::SetMap(const TovQuarterMapFile* map) {
    mMap = map;
    mX = map->GetStartX() * kCellPixels + 8;
    mY = map->GetStartY() * kCellPixels + 8;
    mDirection = kMinusY;
    mStepCounter = 0;
    mPendingTurn = 0;
    mWalking = false;
    mAtGoal = false;
}

void MazeWalker::Place(int x, int y, int direction, int stepCounter) {
    mX = x;
    mY = y;
    mDirection = direction;
    mStepCounter = stepCounter;
}

int MazeWalker::StepValue(int counter) {
    if (counter <= 0)
        return 0;
    if (counter >= kStepFrames)
        return kCellPixels;
    // Integer division makes the position of a step grow in whole pixels, reaching kCellPixels at
    // counter kStepFrames.
    return kCellPixels * counter / kStepFrames;
}

int MazeWalker::GetProgress() const {
    // A completed step (counter 16) reads as 0 progress.
    return StepValue(mStepCounter) % kCellPixels;
}

void MazeWalker::GetCell(int& cx, int& cy) const {
    cx = mX / kCellPixels;
    cy = mY / kCellPixels;
}

MazeWalker::Moved MazeWalker::Move() {
    Moved moved;
    if (!mWalking || mMap == nullptr)
        return moved;
    if (mStepCounter >= kStepFrames) {
        // The counter restarts before the move below, so this pass also makes the first pixel of
        // the next step.
        mStepCounter = 0;
        int cx = 0, cy = 0;
        GetCell(cx, cy);
        if (IsGoal(*mMap, cx, cy)) {
            mAtGoal = true;
            mWalking = false;
            moved.reachedGoal = true;
            // facingChanged is set so that the hero re-aims his figure, now standing.
            moved.facingChanged = true;
            return moved;
        }
        int direction = mDirection;
        if (mPendingTurn != 0) {
            // The side cell was already checked in RequestTurn, so the pending turn is taken
            // without another wall test.
            direction = mPendingTurn;
            mPendingTurn = 0;
            moved.turned = true;
        } else {
            int nx = cx, ny = cy;
            Step(mDirection, nx, ny);
            if (IsWalkBlocked(*mMap, nx, ny)) {
                direction = Opposite(mDirection);
                moved.bumped = true;
            }
        }
        if (direction != mDirection) {
            mDirection = direction;
            moved.facingChanged = true;
        }
    }
    // Moving by the difference of consecutive StepValues means that the moves of one step add up
    // to exactly kCellPixels, whatever the rounding.
    const int d = StepValue(mStepCounter + 1) - StepValue(mStepCounter);
    ++mStepCounter;
    int dx = 0, dy = 0;
    Step(mDirection, dx, dy);
    mX += dx * d;
    mY += dy * d;
    return moved;
}

void MazeWalker::RequestLeftTurn() {
    RequestTurn(true);
}

void MazeWalker::RequestRightTurn() {
    RequestTurn(false);
}

void MazeWalker::RequestTurn(bool left) {
    // Requests at progress 8 or less are ignored, so only the later part of a step can steer.
    if (mMap == nullptr || GetProgress() <= 8)
        return;
    // The walker's own left and right: a quarter turn one way or the other along the map's axes.
    static constexpr int kLeftOf[5] = {0, kPlusY, kMinusX, kMinusY, kPlusX};
    static constexpr int kRightOf[5] = {0, kMinusY, kPlusX, kPlusY, kMinusX};
    if (mDirection < 1 || mDirection > 4)
        return;
    const int turn = left ? kLeftOf[mDirection] : kRightOf[mDirection];
    int cx = 0, cy = 0;
    GetCell(cx, cy);
    Step(turn, cx, cy);
    // A request toward a blocked side also clears an earlier pending turn.
    mPendingTurn = IsWalkBlocked(*mMap, cx, cy) ? 0 : turn;
}
