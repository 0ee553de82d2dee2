#include "game/world/characters/RTChara346.h"

namespace {

// The place it leaves for and when, and its walking box (x0 + b mod w, y0 + a mod h). It leaves while the
// clock frame is inside [from, until) when leavesInside is set, else while it is outside that range.
struct Haunt {
    int place;
    int next;
    int from;
    int until;
    bool leavesInside;
    int x0;
    int w;
    int y0;
    int h;
};
constexpr Haunt kHaunts[] = {
    {13, 18, 18000, 54000, true, 8, 7, 11, 18},
    {18, 16, 18000, 36000, false, 2, 20, 4, 8},
    {16, 13, 36000, 54000, false, 1, 20, 7, 4},
};

bool Leaves(const Haunt& haunt, int frame) {
    const bool inside = frame >= haunt.from && frame < haunt.until;
    return inside == haunt.leavesInside;
}

} // namespace

void RTChara346::BeginDay(int dayIndex) {
    if (dayIndex == 0) {
        PlaceNow(0);
        SpeedNow(24);
        PoseNow(0, 1);
        TileNow(10, 11);
    } else if (mState.step == 1) {
        PlaceNow(13);
        TileNow(10, 12);
    }
}

void RTChara346::Think() {
    if (!IsIdle() || mState.step != 1) {
        return;
    }
    for (const Haunt& haunt : kHaunts) {
        if (haunt.place != mState.place) {
            continue;
        }
        if (Leaves(haunt, Frame())) {
            GoToPlace(haunt.next, 1);
            return;
        }
        const int a = RandBelow(haunt.h);
        const int b = RandBelow(haunt.w);
        WalkTo(haunt.x0 + b, haunt.y0 + a, 1);
        SetMotion(0);
        Wait(RandBelow(60));
        return;
    }
}

int RTChara346::TalkEvent() {
    return 951;
}

void RTChara346::OnMessage(int message, int /*argument*/) {
    if (message == 949) {
        MoveToPlace(13);
        TileNow(10, 12);
        StepNow(1);
    } else if (message == 951) {
        MoveToPlace(0);
        StepNow(0);
    }
}
