#pragma once
// AutoplayAction: what the autoplayer does with the pointer next, as its rules decide it.

struct AutoplayAction {
    // kHover: the pointer rests on the point for `settle` frames without a click (scrolling the map).
    // kHold: the button goes down on the point and stays down for `settle` frames (the map's fast-forward).
    enum class Kind { kWait, kClick, kHover, kHold, kStop };
    Kind kind = Kind::kWait;
    int x = 0;
    int y = 0;
    int button = 0;
    // Frames to leave the screen alone after this action (or before looking again, for kWait).
    int settle = 0;
};
