#pragma once
// The wall the climb hero goes up: a tiled background and a column of five wall segments that scroll down
// one pixel a frame while play runs. Once the top has been requested the next new segment is the top one
// (kind 8) with a marker beside it, and the wall stops 352 frames after that segment entered.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/LinearTween.h"

#include <deque>

class ClimbWall : public TovGameObject {
public:
    static constexpr const char* kSheetName = "climbsys.spr";
    static constexpr int kSegments = 5;
    static constexpr int kTopSegment = 8;
    static constexpr int kTileCell = 17;
    static constexpr int kMarkerAnimation = 2;
    static constexpr int kStopFrames = 352;

    // Loads the sheets, starts the two scrolls and draws five random segment kinds.
    int Init() override;
    void Move() override;
    void Draw() override;

    void RequestTop() {
        topRequested = true;
        topCount = 0;
    }
    int GetSegmentScroll() const { return mSegmentScroll.Value(); }
    int GetTileScroll() const { return mTileScroll.Value(); }
    const std::deque<int>& GetSegments() const { return mSegments; }

    bool scrolling = false;
    bool topShown = false;
    int topCount = 0;
    bool topRequested = false;

private:
    TovSprite mSprite;
    TovSprite mMarker;
    LinearTweenInt mSegmentScroll;
    LinearTweenInt mTileScroll;
    std::deque<int> mSegments;
};
