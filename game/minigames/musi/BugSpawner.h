#pragma once
// Releases the bugs of the bug game and runs the catch test. While active, each kind (good first, then
// bad) releases a bug in the first active frame and then every delay + 1 frames, its speeds and delay from
// the kind's rule at the current catch count. Gone bugs and spilled bugs that left the screen are dropped
// every frame, active or not. A task that only moves; the bugs move and draw at their own priorities.
// Main thread only.

#include "engine/task/TovSingleTask.h"
#include "game/minigames/musi/BugSpawnRule.h"
#include "game/minigames/musi/FlyingBug.h"
#include "game/minigames/musi/SpilledBug.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class BugCatcher;
class CatchCounter;
class MinigameAudio;

// The catcher's three rectangles at (cx, cy): the net in the middle and a rim on each side.
struct CatcherRects {
    TovRect catchRect;
    TovRect leftSide;
    TovRect rightSide;

    static CatcherRects At(int cx, int cy);
};

class BugSpawner : public TovSingleTask {
public:
    static constexpr int kStartY = 320;
    static constexpr int kKnockSpeed = 5;
    static constexpr int kKnockUp = 10;
    static constexpr int kKnockGravity = 2;
    static constexpr int kSpillGravity = 1;

    BugSpawner() = default;
    ~BugSpawner() override;

    void Setup(std::uint32_t newBugMove, std::uint32_t newBugDraw, std::uint32_t newFallingDraw);
    void SetRules(const BugRules& newRules) {
        rules[FlyingBug::kGood] = newRules.good;
        rules[FlyingBug::kBad] = newRules.bad;
    }
    void SetCounter(CatchCounter* newCounter) { counter = newCounter; }
    // The sound-effect ids: a good bug caught, a bad one caught, a bug knocked off the rim.
    void SetSounds(MinigameAudio* audio, int caught, int bad, int bump) {
        sounds = audio;
        caughtSound = caught;
        badSound = bad;
        bumpSound = bump;
    }

    int Init() override { return 0; }
    void Execute() override;
    // One frame's catch test against the catcher; returns the good bugs caught. A bad bug caught spills
    // max(1, count / 5) caught bugs and takes them off the count itself.
    int CheckCatch(const BugCatcher& catcher);
    int BugCount() const { return static_cast<int>(bugs.size()); }
    // Appends a bug made elsewhere (already started or not) as if released last.
    void AddBug(std::shared_ptr<FlyingBug> bug) { bugs.push_back(std::move(bug)); }

    const std::vector<std::shared_ptr<FlyingBug>>& GetBugs() const { return bugs; }
    const std::vector<std::shared_ptr<SpilledBug>>& GetSpilled() const { return spilled; }
    int GetCountdown(int kind) const { return countdown[kind]; }

    bool active = false;

private:
    void Release(int kind);
    void Spill(int cx, int cy);
    void Play(int id);

    std::vector<std::shared_ptr<FlyingBug>> bugs;
    std::vector<std::shared_ptr<SpilledBug>> spilled;
    std::uint32_t bugMovePriority = 0;
    std::uint32_t bugDrawPriority = 0;
    std::uint32_t fallingDrawPriority = 0;
    CatchCounter* counter = nullptr;
    std::array<std::shared_ptr<BugSpawnRule>, 2> rules{};
    std::array<int, 2> countdown{};
    MinigameAudio* sounds = nullptr;
    int caughtSound = 19;
    int badSound = 20;
    int bumpSound = 21;
};
