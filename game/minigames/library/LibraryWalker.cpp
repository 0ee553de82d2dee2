/*
 * Walks the librarian along a queue of route segments. AdvanceRoute appends the current stage's
 * segments and moves on to the next stage. ReturnRoute appends the stages still ahead and the way
 * home, then sets the stage back to 0. Move takes one step of the front segment per pass, pops
 * segments as they run out and times the step sound while a path remains. The balloon that Cheer
 * turns on keeps its own frame count and ends with the cheer animation.
 */
#include "game/minigames/library/LibraryWalker.h"

#include "game/minigames/common/CellDraw.h"
#include "game/minigames/common/MinigameAudio.h"

namespace {

// Each pair is a direction and a step count, and a step moves by kStepX and kStepY. Stage 0 alone
// moves (+216, -34), so he goes from (106, 144) to (322, 110).
constexpr LibrarySegment kStage0[] = {{3, 15}, {2, 71}, {3, 22}};
constexpr LibrarySegment kStage1[] = {{3, 48}};
constexpr LibrarySegment kStage2[] = {{3, 49}};
constexpr LibrarySegment kStage3[] = {{3, 51}, {0, 86}, {1, 19}};
constexpr LibrarySegment kStage4[] = {{1, 46}};
constexpr LibrarySegment kStage5[] = {{1, 50}};
constexpr LibrarySegment kHome[] = {{1, 55}, {2, 15}, {1, 15}};

constexpr int kStepX[4] = {-2, -2, 2, 2};
constexpr int kStepY[4] = {1, -1, -1, 1};
// Standing animation per direction; the walking animation is the next one (direction 3: stand 0,
// walk 1).
constexpr int kStanding[4] = {4, 6, 2, 0};

// Facing the shelves until the first walk home, then the way the last segment went.
constexpr int kFirstFacing = 2;

} // namespace

// The arrays have static storage, so the returned spans stay valid for the whole program.
std::span<const LibrarySegment> LibraryWalker::Stage(int stage) {
    switch (stage) {
    case 0:
        return kStage0;
    case 1:
        return kStage1;
    case 2:
        return kStage2;
    case 3:
        return kStage3;
    case 4:
        return kStage4;
    case 5:
        return kStage5;
    default:
        return {};
    }
}

std::span<const LibrarySegment> LibraryWalker::HomeSegments() {
    return kHome;
}

int LibraryWalker::StandingAnimation(int direction) {
    return kStanding[direction & 3];
}

void LibraryWalker::Load() {
    static_cast<void>(mSprite.Load(kSheet));
    // StandingAnimation(1) is animation 6, the pose that a walk home ending in direction 1 also
    // leaves.
    mSprite.SetAnimation(StandingAnimation(1));
    mBalloon = false;
    mStepCountdown = 0;
}

void LibraryWalker::Queue(std::span<const LibrarySegment> segments) {
    // The segments are copied into the deque, so Move's countdown of steps never changes the
    // constant tables.
    mPath.insert(mPath.end(), segments.begin(), segments.end());
}

void LibraryWalker::StartWalking() {
    if (!mPath.empty())
        mSprite.SetAnimation(StandingAnimation(mPath.front().direction) + 1);
}

// The first call queues stage 0 and leaves mStage at 1. Past stage 5 nothing is queued, but the
// stage still counts up.
void LibraryWalker::AdvanceRoute() {
    Queue(Stage(mStage));
    StartWalking();
    ++mStage;
}

void LibraryWalker::ReturnRoute() {
    // A one-book set ends after stage 0 too, so the rest of the loop starts at stage 1 like any other: the
    // walk home alone would leave him away from where the next set starts.
    if (mStage >= 1)
        for (int stage = mStage; stage < kStageCount; ++stage)
            Queue(Stage(stage));
    // The way home is queued after the remaining stages. For example, after stages 0 to 2 it
    // queues stages 3, 4 and 5 and then home.
    Queue(HomeSegments());
    StartWalking();
    // From now on Move leaves him facing the way the last segment went instead of kFirstFacing.
    mReturnedOnce = true;
    mStage = 0;
}

void LibraryWalker::Receive() {
    mSprite.SetAnimation(kReceiveAnimation);
}

void LibraryWalker::Cheer() {
    mSprite.SetAnimation(kCheerAnimation);
    mBalloon = true;
    mBalloonElapsed = 0;
    mBalloonCycles = 0;
}

bool LibraryWalker::IsBalloonShown() const {
    // The ramp runs 0 to 30 over 30 frames, so its value is the elapsed count: shown in the second half.
    return mBalloon && mBalloonElapsed > kBalloonFrames / 2;
}

void LibraryWalker::Move() {
    mSprite.Update();
    if (mBalloon) {
        // The elapsed count wraps every 30 frames and each wrap adds a cycle, so the shown half
        // repeats while the cheer plays.
        if (++mBalloonElapsed >= kBalloonFrames) {
            mBalloonElapsed = 0;
            ++mBalloonCycles;
        }
        if (mSprite.IsAnimationEnd())
            mBalloon = false;
    }
    if (mPath.empty())
        return;
    LibrarySegment& segment = mPath.front();
    // One step per pass. A pass that pops a segment does not move him.
    if (segment.steps > 0) {
        mX += kStepX[segment.direction & 3];
        mY += kStepY[segment.direction & 3];
        --segment.steps;
    } else if (mPath.size() == 1) {
        // He stands facing the last segment's direction, or standing animation 2 before the first
        // walk home.
        mSprite.SetAnimation(StandingAnimation(mReturnedOnce ? segment.direction : kFirstFacing));
        mPath.pop_front();
    } else {
        mPath.pop_front();
        StartWalking();
    }
    if (mPath.empty())
        return;
    // From 15 the countdown needs 16 passes to reach -1, and the sound plays on the 17th. Right
    // after Load it plays on the 2nd pass.
    if (mStepCountdown < 0) {
        if (mAudio != nullptr)
            mAudio->PlaySound(mStepSound, false);
        mStepCountdown = kStepSoundFrames;
    } else {
        --mStepCountdown;
    }
}

void LibraryWalker::Draw() {
    const float x = static_cast<float>(mX);
    const float y = static_cast<float>(mY);
    // The shadow is drawn first, under the current frame. The balloon is drawn above and to the
    // right.
    CellDraw::DrawCell(mSprite, kShadowCell, x, y);
    CellDraw::DrawCurrent(mSprite, x, y);
    if (IsBalloonShown())
        CellDraw::DrawCell(mSprite, kBalloonCell, x + 13.0f, y - 75.0f);
}
