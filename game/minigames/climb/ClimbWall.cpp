/*
 * Scrolls the wall with two looping tweens, one pixel a frame each. The segment tween runs from
 * -128 to 0 over 128 frames, starting halfway, and the tile tween runs from 0 to 200 over 200
 * frames. Each time the segment tween wraps, the bottom segment leaves and a new one enters at the
 * front (the top). A requested top makes that new segment kTopSegment, turns the marker on and
 * starts the stop count.
 */
#include "game/minigames/climb/ClimbWall.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

int ClimbWall::Init() {
    static_cast<void>(mSprite.Load(kSheetName)); // a missing sheet draws nothing; the wall still scrolls
    static_cast<void>(mMarker.Load(kSheetName));
    mMarker.SetAnimation(kMarkerAnimation);
    mSegmentScroll = {-128, 0, 128, 64};
    mTileScroll = {0, 200, 200, 0};
    mSegments.clear();
    for (int i = 0; i < kSegments; ++i)
        mSegments.push_front(static_cast<int>(TovRandom::Next() & 7u));
    return 0;
}

void ClimbWall::Move() {
    if (scrolling) {
        mSegmentScroll.StepLoop();
        mTileScroll.StepLoop();
        // A counter of 0 right after StepLoop is taken as the wrap, which comes once every 128
        // frames.
        if (mSegmentScroll.counter == 0) {
            mSegments.pop_back();
            if (topRequested) {
                topRequested = false;
                topShown = true;
                mSegments.push_front(kTopSegment);
            } else {
                mSegments.push_front(static_cast<int>(TovRandom::Next() & 7u));
            }
        }
    }
    if (topShown) {
        mMarker.Update();
        // The check runs before the increment, so scrolling stops on the Move where topCount is
        // already 352: the 353rd frame, counting the one on which the top segment entered. The
        // marker keeps animating afterwards.
        if (topCount >= kStopFrames)
            scrolling = false;
        ++topCount;
    }
}

void ClimbWall::Draw() {
    const int b = mTileScroll.Value();
    // Tiles start one tile above the scroll offset so that the band above the screen is covered
    // while the offset grows.
    for (int y = b - 200; y < 680; y += 200)
        for (int x = 0; x <= 800; x += 200)
            CellDraw::DrawCell(mSprite, kTileCell, static_cast<float>(x), static_cast<float>(y));
    const int a = mSegmentScroll.Value();
    int topIndex = static_cast<int>(mSegments.size());
    for (std::size_t i = 0; i < mSegments.size(); ++i) {
        // Segment i is drawn at a + 128 * i, so the front (newest) segment sits highest.
        CellDraw::DrawCell(mSprite, mSegments[i], 320.0f, static_cast<float>(a + 128 * static_cast<int>(i)));
        // The first top segment from the front is the one marked. With none, topIndex stays equal
        // to the size.
        if (mSegments[i] == kTopSegment && topIndex == static_cast<int>(mSegments.size()))
            topIndex = static_cast<int>(i);
    }
    if (topShown)
        CellDraw::DrawCurrent(mMarker, 534.0f, static_cast<float>(128 * topIndex + a + 98));
}
