/*
 * Spawns and catches the bug game's bugs frame by frame. Execute first drops bugs that are
 * finished, then, while active, counts down each kind's timer and calls Release when it reaches
 * zero. Release asks that kind's rule for speeds and the next delay, based on the real catch
 * count. CheckCatch is called by the scene once per play or wind-down frame and tests every flying
 * bug against the catcher. It removes caught bugs, spills caught bugs on a bad catch and knocks
 * bugs off the rims. All of these share the bug list, the counter and the draw priorities that
 * Setup stores.
 */
#include "game/minigames/musi/BugSpawner.h"

#include "engine/util/TovCollision.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/common/MinigameAudio.h"
#include "game/minigames/musi/BugCatcher.h"
#include "game/minigames/musi/CatchCounter.h"

#include <algorithm>

namespace {

bool Overlap(const TovRect& a, const TovRect& b) {
    return IsRectOverlap(float(a.left), float(a.top), float(a.right), float(a.bottom), float(b.left), float(b.top),
                         float(b.right), float(b.bottom));
}

} // namespace

// Offsets are from the catcher's position: at (320, 440) the net spans x 305..335, y 430..457, and
// the rims span x 261..305 and 335..379, y 430..456, meeting the net at its side edges.
CatcherRects CatcherRects::At(int cx, int cy) {
    return {{cx - 15, cy - 10, cx + 15, cy + 17},
            {cx - 59, cy - 10, cx - 15, cy + 16},
            {cx + 15, cy - 10, cx + 59, cy + 16}};
}

BugSpawner::~BugSpawner() = default;

// These priorities are read at every later Release and Spill, so Setup has to run before the
// spawner is active.
void BugSpawner::Setup(std::uint32_t newBugMove, std::uint32_t newBugDraw, std::uint32_t newFallingDraw) {
    bugMovePriority = newBugMove;
    bugDrawPriority = newBugDraw;
    fallingDrawPriority = newFallingDraw;
}

void BugSpawner::Execute() {
    // Removing the spawner's pointers here is what ends a bug that FlyingBug::Move marked gone;
    // spilled bugs are dropped once their position leaves the 640x480 screen.
    std::erase_if(bugs, [](const std::shared_ptr<FlyingBug>& b) { return b->IsGone(); });
    std::erase_if(spilled, [](const std::shared_ptr<SpilledBug>& s) {
        return !IsPointInRect(float(s->x), float(s->y), 0.0f, 0.0f, 640.0f, 480.0f);
    });
    // Pruning runs even when inactive, so in the wind-down BugCount can fall to zero.
    if (!active)
        return;
    for (const int kind : {FlyingBug::kGood, FlyingBug::kBad}) {
        // A countdown of d means the next release comes d + 1 frames later, because the frame that
        // finds zero does the release and sets the new delay.
        if (countdown[kind] != 0)
            --countdown[kind];
        else
            Release(kind);
    }
}

void BugSpawner::Release(int kind) {
    // Without a rule a kind releases nothing: its bugs would never come down and play could never end.
    if (rules[kind] == nullptr)
        return;
    // The low 9 bits plus 64 give an x of 64..575.
    const int x = static_cast<int>(TovRandom::Next() & 511u) + 64;
    // Progress uses the real count, not the shown one: 10 caught gives 0.2, and no counter gives
    // 0.
    const float progress = static_cast<float>(counter != nullptr ? counter->target : 0) * 0.02f;
    const BugSpawn spawn = rules[kind]->Apply(progress);
    countdown[kind] = spawn.delay;
    // Rise is negated because the bug starts at y 320 and moves up until it turns above the
    // screen.
    auto bug = std::make_shared<FlyingBug>(kind, x, kStartY, -spawn.rise, spawn.fall, fallingDrawPriority);
    static_cast<void>(bug->Start(bugMovePriority, bugDrawPriority, true));
    bugs.push_back(std::move(bug));
}

void BugSpawner::Play(int id) {
    if (sounds != nullptr)
        sounds->PlaySound(id, false);
}

void BugSpawner::Spill(int cx, int cy) {
    const int count = counter->target;
    // Twelve caught spills 2, and one to four caught spill 1. CheckCatch only spills when the
    // count is above zero, so k never exceeds the count and the count stays at or above zero.
    const int k = std::max(count / 5, 1);
    for (int i = 0; i < k; ++i) {
        // Each spilled bug draws a side speed of 5..9, then an upward speed of 15..19, then a
        // direction, in that order.
        const int speed = static_cast<int>(TovRandom::Next() % 5u) + 5;
        const int up = static_cast<int>(TovRandom::Next() % 5u) + 15;
        const int vx = (TovRandom::Next() % 2u) == 0 ? speed : -speed;
        auto bug = std::make_shared<SpilledBug>(cx, cy, vx, up, kSpillGravity);
        static_cast<void>(bug->Start(bugMovePriority, fallingDrawPriority, true));
        spilled.push_back(std::move(bug));
    }
    counter->Add(-k);
}

int BugSpawner::CheckCatch(const BugCatcher& catcher) {
    const CatcherRects rects = CatcherRects::At(catcher.x, catcher.y);
    int n = 0;
    for (auto it = bugs.begin(); it != bugs.end();) {
        FlyingBug& bug = **it;
        const TovRect r = bug.Rect();
        // The net is tested before the rims, so a bug touching both counts as caught. A bad bug
        // caught with a zero count is removed with no sound and no spill.
        if (Overlap(r, rects.catchRect)) {
            if (bug.kind == FlyingBug::kGood) {
                ++n;
                Play(caughtSound);
            } else if (counter != nullptr && counter->target > 0) {
                Play(badSound);
                Spill(catcher.x, catcher.y);
            }
            // erase returns the next element, which is why this branch skips the ++it below.
            it = bugs.erase(it);
            continue;
        }
        // A knocked bug stays in the list, and it is knocked again, with the bump sound, on every
        // frame it still overlaps a rim.
        if (Overlap(r, rects.leftSide)) {
            bug.Knock(-kKnockSpeed, kKnockUp, kKnockGravity);
            Play(bumpSound);
        } else if (Overlap(r, rects.rightSide)) {
            bug.Knock(kKnockSpeed, kKnockUp, kKnockGravity);
            Play(bumpSound);
        }
        ++it;
    }
    return n;
}
