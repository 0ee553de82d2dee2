// What the crowd's queued sequences look like on the map, run frame by frame from records of the tests'
// own: where the pacers turn and how long they stand, the standing loops' beat, and the people of place 15
// who leave in the evening once type 29 is a companion, with type 293's three stops before that.

#include "game/world/characters/RTChara125.h"
#include "game/world/characters/RTChara143.h"
#include "game/world/characters/RTChara175.h"
#include "game/world/characters/RTChara180.h"
#include "game/world/characters/RTChara195.h"
#include "game/world/characters/RTChara227.h"
#include "game/world/characters/RTChara291.h"
#include "game/world/characters/RTChara323.h"
#include "game/world/characters/RTChara400.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <span>
#include <vector>

using behaviourtest::BehaviourWorld;

namespace {

using SetupRoutine = std::function<void(RTChara&, std::span<const int>)>;

// A run of ticks in which the object's pixel position did not change: its tile, the pose at the run's
// last tick and the run's length.
struct Hold {
    TilePoint tile;
    int motion;
    int direction;
    int frames;
};

// What a run of ticks showed of one object.
struct Trace {
    std::vector<Hold> holds;      // runs of at least three ticks (a slow step stands still for one or two)
    std::vector<TilePoint> turns; // where it went back the way it came
    std::vector<int> walkMotions; // the motion of every tick that left it between two tile centres
    std::vector<int> dirtyTicks;  // the ticks in which the sprite was marked for a refresh
    std::vector<int> motions;     // the motion after every tick
};

// Gives the object the record, starts day 1 on it and runs `frames` ticks.
Trace TraceDay(BehaviourWorld& world, int id, const SetupRoutine& setup, const std::vector<int>& words, int frames) {
    setup(*world.Object(id), words);
    world.StartDay(1);
    Trace trace;
    CharacterState& state = world.State(id);
    int lastX = state.x;
    int lastY = state.y;
    int stillFrom = 0;
    int lastDx = 0;
    int lastDy = 0;
    // The pose of a hold is taken in its second tick: its first may be the arrival's, its last the start
    // of the next walk, which turns the character before its first pixel.
    int holdMotion = 0;
    int holdDirection = 0;
    for (int tick = 1; tick <= frames; ++tick) {
        state.dirty = false;
        world.RunFrames(1);
        if (state.dirty) {
            trace.dirtyTicks.push_back(tick);
        }
        trace.motions.push_back(state.motion);
        const int dx = (state.x > lastX) - (state.x < lastX);
        const int dy = (state.y > lastY) - (state.y < lastY);
        if (dx == 0 && dy == 0) {
            if (tick == stillFrom + 2) {
                holdMotion = state.motion;
                holdDirection = state.direction;
            }
            continue;
        }
        if (tick - 1 - stillFrom >= 3) {
            trace.holds.push_back({{lastX / 16, lastY / 16}, holdMotion, holdDirection, tick - 1 - stillFrom});
        }
        if ((dx != 0 && dx == -lastDx) || (dy != 0 && dy == -lastDy)) {
            trace.turns.push_back({lastX / 16, lastY / 16});
        }
        if (state.x % 16 != 8 || state.y % 16 != 8) {
            trace.walkMotions.push_back(state.motion);
        }
        lastDx = dx;
        lastDy = dy;
        lastX = state.x;
        lastY = state.y;
        stillFrom = tick;
    }
    return trace;
}

std::ostream& operator<<(std::ostream& out, const Hold& hold) {
    return out << "(" << hold.tile.x << ", " << hold.tile.y << ") pose (" << hold.motion << ", " << hold.direction
               << ") for " << hold.frames;
}

// Expects the holds in order: tile, pose and a length of `frames` ticks give or take two for the handover
// of the queue (a wait of n frames takes n + 1 updates, the first shared with the arrival, the last with
// the start of the next walk, whose first update may not yet move a slow character).
void ExpectHolds(const Trace& trace, std::initializer_list<Hold> expected, const std::string& name) {
    ASSERT_GE(trace.holds.size(), expected.size()) << name;
    std::size_t i = 0;
    for (const Hold& want : expected) {
        const Hold& got = trace.holds[i++];
        EXPECT_EQ(got.tile, want.tile) << name << " hold " << i << ": " << got;
        EXPECT_EQ(got.motion, want.motion) << name << " hold " << i << ": " << got;
        EXPECT_EQ(got.direction, want.direction) << name << " hold " << i << ": " << got;
        EXPECT_GE(got.frames, want.frames - 2) << name << " hold " << i << ": " << got;
        EXPECT_LE(got.frames, want.frames + 2) << name << " hold " << i << ": " << got;
    }
}

void ExpectTurns(const Trace& trace, TilePoint a, TilePoint b, const std::string& name) {
    ASSERT_GE(trace.turns.size(), 3u) << name;
    for (std::size_t i = 0; i < trace.turns.size(); ++i) {
        const TilePoint want = i % 2 == 0 ? a : b;
        EXPECT_EQ(trace.turns[i], want) << name << " turn " << i << " at (" << trace.turns[i].x << ", "
                                        << trace.turns[i].y << ")";
    }
}

void ExpectWalkMotion(const Trace& trace, int motion, const std::string& name) {
    ASSERT_FALSE(trace.walkMotions.empty()) << name;
    for (std::size_t i = 0; i < trace.walkMotions.size(); ++i) {
        ASSERT_EQ(trace.walkMotions[i], motion) << name << " moving tick " << i;
    }
}

// The gaps between the ticks in which the sprite was marked, from the first mark at `fromTick` on.
std::vector<int> Beats(const Trace& trace, int fromTick) {
    std::vector<int> beats;
    for (std::size_t i = 1; i < trace.dirtyTicks.size(); ++i) {
        if (trace.dirtyTicks[i - 1] >= fromTick) {
            beats.push_back(trace.dirtyTicks[i] - trace.dirtyTicks[i - 1]);
        }
    }
    return beats;
}

} // namespace

TEST(PacingCrowdTest, Type175PausesW7AtEachEndWithItsOwnMotion) {
    // Place 3, from (20, 30) to (20, 40), motion 4, speed 12, pause 60.
    BehaviourWorld world({175});
    const Trace trace = TraceDay(world, 175, RTChara175::Setup, {3, 20, 30, 20, 40, 4, 12, 60}, 900);
    ExpectHolds(trace, {{{20, 40}, 4, 3, 60}, {{20, 30}, 4, 1, 60}, {{20, 40}, 4, 3, 60}, {{20, 30}, 4, 1, 60}}, "175");
    ExpectWalkMotion(trace, 4, "175");
    EXPECT_EQ(world.State(175).place, 3);
}

TEST(PacingCrowdTest, Type175WithW7At0TurnsWithoutAPause) {
    BehaviourWorld world({175});
    const Trace trace = TraceDay(world, 175, RTChara175::Setup, {3, 20, 30, 20, 40, 4, 12, 0}, 900);
    EXPECT_TRUE(trace.holds.empty()) << trace.holds.front();
    ExpectTurns(trace, {20, 40}, {20, 30}, "175 without pause");
    ExpectWalkMotion(trace, 4, "175 without pause");
}

TEST(PacingCrowdTest, Type125WalksBetweenItsEndsInMotion2) {
    // From (35, 12) to (45, 12) at speed 20.
    BehaviourWorld world({125});
    const Trace trace = TraceDay(world, 125, RTChara125::Setup, {35, 12, 45, 12, 20}, 1200);
    EXPECT_TRUE(trace.holds.empty()) << trace.holds.front();
    ExpectTurns(trace, {45, 12}, {35, 12}, "125");
    ExpectWalkMotion(trace, 2, "125");
}

TEST(PacingCrowdTest, Type400WaitsItsFirstWaitThenStandsW0AtEachEnd) {
    // Pause 60, first wait 30, from (35, 20) to (35, 10), speed 8.
    BehaviourWorld world({400});
    const Trace trace = TraceDay(world, 400, RTChara400::Setup, {60, 30, 35, 20, 35, 10, 8}, 700);
    ExpectHolds(trace, {{{35, 20}, 0, 1, 30}, {{35, 10}, 0, 1, 60}, {{35, 20}, 0, 3, 60}, {{35, 10}, 0, 1, 60}}, "400");
    ExpectWalkMotion(trace, 1, "400");
}

TEST(PacingCrowdTest, Type227RunsUpAndDownItsColumnInMotion2) {
    // Place 6, (20, 10), turning at row 30, speed 16.
    BehaviourWorld world({227});
    const Trace trace = TraceDay(world, 227, RTChara227::Setup, {20, 10, 30, 16}, 1400);
    EXPECT_TRUE(trace.holds.empty()) << trace.holds.front();
    ExpectTurns(trace, {20, 30}, {20, 10}, "227");
    ExpectWalkMotion(trace, 2, "227");
    EXPECT_EQ(world.State(227).place, 6);
}

TEST(StandingCrowdTest, BeatOfTheStandingLoops) {
    struct Row {
        const char* name;
        int id;
        SetupRoutine setup;
        std::vector<int> words; // x, y, direction, pause, first wait
        int motion;             // the loop's pose motion
        int beat;               // ticks between two settings of it: a wait of n ends n + 1 updates after its start
    };
    const Row rows[] = {
        {"195: motion 2, then waits 40 and its pause", 195, RTChara195::Setup, {10, 10, 1, 60, 30}, 2, 40 + 61},
        {"143: motion 3, then waits its pause", 143, RTChara143::Setup, {50, 16, 3, 90, 30}, 3, 91},
    };
    for (const Row& row : rows) {
        BehaviourWorld world({row.id});
        const Trace trace = TraceDay(world, row.id, row.setup, row.words, 700);
        EXPECT_TRUE(trace.walkMotions.empty()) << row.name << " never moves";
        EXPECT_EQ(world.State(row.id).direction, row.words[2]) << row.name;
        // Motion 0 for the first wait (w4 + 1 updates), then the loop's motion for good.
        const auto first = std::find(trace.motions.begin(), trace.motions.end(), row.motion);
        ASSERT_NE(first, trace.motions.end()) << row.name;
        const int firstTick = static_cast<int>(first - trace.motions.begin()) + 1;
        EXPECT_GE(firstTick, 31) << row.name;
        EXPECT_LE(firstTick, 32) << row.name;
        EXPECT_TRUE(std::all_of(trace.motions.begin(), first, [](int m) { return m == 0; })) << row.name;
        EXPECT_TRUE(std::all_of(first, trace.motions.end(), [&](int m) { return m == row.motion; })) << row.name;
        const std::vector<int> beats = Beats(trace, firstTick);
        ASSERT_GE(beats.size(), 4u) << row.name;
        for (const int beat : beats) {
            EXPECT_EQ(beat, row.beat) << row.name;
        }
    }
}

namespace {

struct Leaver {
    int id;
    SetupRoutine setup;
    std::vector<int> words;
    TilePoint home;
};

// 291 and 292 stand (set up as 323); 293 walks its circuit (set up as 180).
const Leaver kLeavers[] = {
    {291, RTChara323::Setup, {15, 40, 14, 0, 3}, {40, 14}},
    {292, RTChara323::Setup, {15, 42, 14, 0, 3}, {42, 14}},
    {293, RTChara180::Setup, {15, 12, 51, 12, 51, 13, 52, 1, 24, 60, 0}, {12, 51}},
};

} // namespace

TEST(EveningLeaverTest, Type293StopsAtItsThreeCornersInTurn) {
    BehaviourWorld world({293});
    const Leaver& leaver = kLeavers[2];
    const Trace trace = TraceDay(world, 293, leaver.setup, leaver.words, 1500);
    ExpectHolds(trace, {{{12, 51}, 0, 1, 60}, {{5, 66}, 2, 0, 60}, {{14, 66}, 2, 0, 60}, {{12, 51}, 0, 1, 60}}, "293");
    EXPECT_EQ(world.State(293).place, 15);
}

TEST(EveningLeaverTest, WithoutCompanion29TheyStayTheWholeDay) {
    for (const Leaver& leaver : kLeavers) {
        BehaviourWorld world({leaver.id});
        (void)TraceDay(world, leaver.id, leaver.setup, leaver.words, 0);
        world.State(leaver.id).icon = 9;
        world.RunUntil(72000);
        EXPECT_EQ(world.State(leaver.id).place, 15) << leaver.id;
        EXPECT_EQ(world.State(leaver.id).step, 0) << leaver.id;
        EXPECT_EQ(world.State(leaver.id).icon, 9) << leaver.id;
    }
}

TEST(EveningLeaverTest, WithCompanion29TheyLeaveAtTheFirstIdleFrameAfter1730AndAreBackNextDay) {
    for (const Leaver& leaver : kLeavers) {
        const std::string name = "type " + std::to_string(leaver.id);
        BehaviourWorld world({leaver.id});
        world.SetCompanion(29);
        (void)TraceDay(world, leaver.id, leaver.setup, leaver.words, 0);
        CharacterState& state = world.State(leaver.id);
        state.icon = 9;
        world.RunUntil(63000);
        // Idle on its home tile when the clock shows 17:30 exactly.
        world.Object(leaver.id)->DropActions();
        state.SetTile(leaver.home.x, leaver.home.y);
        world.RunFrames(1);
        EXPECT_EQ(state.icon, 9) << name << ": frame 63000 is not after 17:30";
        int departure = -1;
        while (departure < 0 && world.Frame() < 72000) {
            world.RunFrames(1);
            departure = state.icon == 0 ? world.Frame() - 1 : -1;
        }
        EXPECT_EQ(state.step, 0) << name << ": the step is queued behind the walk out";
        if (leaver.id == 293) {
            // It had queued its circuit at 63000 and leaves from the circuit's last stop once it is done.
            EXPECT_GT(departure, 63000 + 3 * 61) << name;
            EXPECT_EQ(world.TileX(leaver.id), 14) << name;
            EXPECT_EQ(world.TileY(leaver.id), 66) << name;
        } else {
            EXPECT_EQ(departure, 63001) << name;
        }
        ASSERT_GT(world.RunUntilIdle(leaver.id, 5000), 0) << name;
        EXPECT_EQ(state.place, 0) << name;
        EXPECT_EQ(state.step, 1) << name;
        world.RunUntil(72000);
        EXPECT_EQ(state.place, 0) << name << ": gone for the rest of the day";

        world.StartDay(2);
        EXPECT_EQ(state.place, 15) << name;
        EXPECT_EQ(world.TileX(leaver.id), leaver.home.x) << name;
        EXPECT_EQ(world.TileY(leaver.id), leaver.home.y) << name;
        EXPECT_EQ(state.step, 0) << name;
        EXPECT_TRUE(world.CheckInvariants().empty()) << name;
    }
}
