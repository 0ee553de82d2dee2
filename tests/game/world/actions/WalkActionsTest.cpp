/*
 * Checks how TestChara's walk actions move a character on a small map loaded into one place:
 * WalkTo along a shortest path, WalkStraight along one axis, Approach to another character, and
 * walks that cannot start or are cut short. Each test queues a walk, often with setters behind it,
 * drives frames with RunFrames or RunUntilIdle, and then checks the tile, motion and direction.
 * Setters queued behind a walk run in the frame the walk ends, and a walk that is stopped leaves
 * only a FinishStepAction queued.
 */
#include "support/ActionTestSupport.h"
#include "game/world/actions/MoveActions.h"
#include "game/world/actions/PathWalkActions.h"

#include <gtest/gtest.h>

using namespace actiontest;

namespace {

// The place that receives WalkMap and where every test character stands.
constexpr int kPlace = 3;

// 12 x 8, entry (1, 1):
//   row 0  ............
//   row 1  ............
//   row 2  .....#......      a wall cell at (5, 2)
//   row 3  .....#......
//   row 4  .....#...###      a closed pocket at (10, 6)
//   row 5  .........#.#
//   row 6  #........#.#      (0, 6) is a wall cell
//   row 7  .........###
MapImage WalkMap() {
    return MapImage::FromRows({
        "............",
        ".S..........",
        ".....#......",
        ".....#......",
        ".....#...###",
        ".........#.#",
        "#........#.#",
        ".........###",
    });
}

class WalkActionsTest : public ::testing::Test {
protected:
    // Every test starts from a freshly loaded WalkMap in kPlace.
    void SetUp() override { LoadMap(game, kPlace, WalkMap()); }
    // Clears the object lists of every place, so no place still lists the test's local characters
    // once they are gone.
    void TearDown() override {
        for (int i = 0; i < GameState::kPlaceCount; ++i) {
            game.GetPlace(i)->ClearObjects();
        }
    }

    // Declared before `game`, so it is constructed first and destroyed last.
    ScratchWorld folder;
    GameState game;
};

TEST_F(WalkActionsTest, WalkToCoversOneTilePerSpeedFramesAndStandsWhenAsked) {
    struct Case {
        int speed;
        int toX, toY;
        int tiles; // the length of the shortest way
    };
    // In the third case the shortest way from (1, 1) to (7, 3) is 6 tiles across plus 2 down, 8 in
    // all; the wall in column 5 does not lengthen it.
    const Case cases[] = {
        {10, 4, 1, 3}, // straight along x
        {24, 1, 4, 3}, // straight along y
        {10, 7, 3, 8}, // past the wall column: along row 1, then down to row 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " to " << c.toX << "," << c.toY);
        TestChara walker(&game, 500, kPlace, 1, 1, c.speed);
        walker.WalkTo(c.toX, c.toY, 1);
        walker.SetMotion(0);
        // The walk entered an empty queue and started at once, so motion is already 1 while
        // SetMotion(0) still waits behind it.
        EXPECT_EQ(walker.GetState().motion, 1);

        // One tile takes `speed` frames: at speed 10 over 3 tiles the walk ends in frame 30, so
        // after 29 frames it is still walking.
        RunFrames(walker, c.tiles * c.speed - 1);
        EXPECT_TRUE(walker.HasActions());
        EXPECT_EQ(walker.GetState().motion, 1);
        walker.RunActions();
        EXPECT_FALSE(walker.HasActions());
        EXPECT_TRUE(OnTileCentre(walker, c.toX, c.toY));
        EXPECT_EQ(walker.GetState().motion, 0);
    }
}

// Queued on an idle character, SetMotion(7) runs at once; the first RunActions then runs the
// direction setter and starts the walk, which sets direction 2 (towards +x) and motion 1.
TEST_F(WalkActionsTest, SettersThenAWalkOnAnIdleCharacterStartTheWalkInTheFirstFrame) {
    TestChara walker(&game, 500, kPlace, 1, 1, 10);
    walker.SetMotion(7);
    walker.SetDirection(1);
    walker.WalkTo(4, 1, 1);
    EXPECT_EQ(walker.GetState().motion, 7);
    walker.RunActions();
    const CharacterState& state = walker.GetState();
    EXPECT_EQ(state.motion, 1);
    EXPECT_EQ(state.direction, 2);
    EXPECT_EQ(state.rampPos, 1); // the walk took its first step in this frame
    EXPECT_EQ(walker.GetActionCount(), 1u);
}

TEST_F(WalkActionsTest, WalksThatCannotStartEndAtOnceWithoutMoving) {
    struct Case {
        const char* name;
        int toX, toY;
    };
    const Case cases[] = {
        {"own tile", 1, 1},
        {"wall cell", 5, 3},
        {"outside the map", 20, 1},
        {"closed pocket", 10, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestChara walker(&game, 500, kPlace, 1, 1, 10);
        walker.WalkTo(c.toX, c.toY, 1);
        walker.SetMotion(0);
        // Queued behind the walk, the step value 42 shows that the setters ran in the first frame
        // even though the walk never moved.
        walker.SetStep(42);
        // The walk is done at its start; the setters behind it all run in the first frame.
        EXPECT_EQ(RunUntilIdle(walker, 1), 1);
        EXPECT_EQ(walker.GetState().step, 42);
        EXPECT_TRUE(OnTileCentre(walker, 1, 1));
        EXPECT_EQ(walker.GetState().motion, 0);
    }
}

TEST_F(WalkActionsTest, ABlockingObjectSteppingOntoThePathStopsTheWalker) {
    TestChara walker(&game, 500, kPlace, 0, 0, 10);
    walker.GetState().motion = 0;
    // The blocker does not stand in the place until AddObject, so the walker's path to (9, 0) is
    // planned as free.
    TestChara blocker(&game, 450, kPlace, 8, 0);
    blocker.GetState().blocks = 1;
    walker.WalkTo(9, 0, 1);
    walker.SetMotion(0);

    RunFrames(walker, 10); // on (1, 0)
    EXPECT_TRUE(OnTileCentre(walker, 1, 0));
    // The blocker arrives on (3, 0) while the walker is on its way to (2, 0).
    blocker.GetState().SetTile(3, 0);
    game.GetPlace(kPlace)->AddObject(&blocker);
    int thinksBefore = walker.thinks;
    RunFrames(walker, 10);
    // Think keeps running every frame while the walk is being cut short.
    EXPECT_EQ(walker.thinks, thinksBefore + 10);

    EXPECT_TRUE(OnTileCentre(walker, 2, 0));
    EXPECT_EQ(walker.GetState().motion, 0);
    ASSERT_EQ(walker.GetActionCount(), 1u);
    EXPECT_TRUE(FrontIs<FinishStepAction>(walker));
    // Thirty more frames leave the walker on (2, 0): the stop dropped the walk instead of pausing
    // it.
    RunFrames(walker, 30);
    EXPECT_TRUE(OnTileCentre(walker, 2, 0));
}

TEST_F(WalkActionsTest, WalkStraightFollowsOneAxisAndEndsOnItsCoordinate) {
    struct Case {
        bool alongX;
        int coordinate;
        int direction;
        int endX, endY;
    };
    // From (6, 3), speed 10; the wall at (5, 3) is not tested by a straight walk.
    const Case cases[] = {
        {true, 9, 2, 9, 3},
        {true, 3, 0, 3, 3},
        {false, 7, 3, 6, 7},
        {false, 0, 1, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.alongX ? "x " : "y ") << c.coordinate);
        TestChara walker(&game, 500, kPlace, 6, 3, 10);
        walker.WalkStraight(c.coordinate, 1, c.alongX);
        EXPECT_EQ(walker.GetState().direction, c.direction);
        EXPECT_EQ(walker.GetState().motion, 1);
        const int tiles = std::abs(c.alongX ? c.coordinate - 6 : c.coordinate - 3);
        EXPECT_EQ(RunUntilIdle(walker, 200), tiles * 10);
        EXPECT_TRUE(OnTileCentre(walker, c.endX, c.endY));
    }
}

// A WalkStraight that starts on its target coordinate is done at once, so SetStep(5) runs in the
// first frame and later frames do not move the walker.
TEST_F(WalkActionsTest, WalkStraightStartingOnItsCoordinateEndsAtOnce) {
    TestChara walker(&game, 500, kPlace, 6, 3, 10);
    walker.WalkStraight(6, 1, true);
    walker.SetStep(5);
    EXPECT_EQ(RunUntilIdle(walker, 1), 1);
    EXPECT_EQ(walker.GetState().step, 5);
    RunFrames(walker, 50);
    EXPECT_TRUE(OnTileCentre(walker, 6, 3));
}

TEST_F(WalkActionsTest, ApproachStopsNextToTheOtherAndFacesIt) {
    struct Case {
        const char* name;
        int fromX, fromY;
        int otherX, otherY;
        int endX, endY; // -1: not checked beyond being next to the other
        int direction;
    };
    // The walker stops on the nearest reachable tile beside the other and faces it: from (1, 1) to
    // the other on (4, 1) it stops on (3, 1) facing +x (2); on the same tile it stays and takes
    // direction 4.
    const Case cases[] = {
        {"from afar", 1, 1, 4, 1, 3, 1, 2},
        {"next to it", 4, 2, 4, 1, 4, 2, 1},
        {"same tile", 4, 1, 4, 1, 4, 1, 4},
        // The other stands on a wall cell at the map's left edge: the tile left of it is off the grid and
        // never tried; the walker ends right of it.
        {"on a wall at the edge", 4, 6, 0, 6, 1, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestChara other(&game, 21, kPlace, c.otherX, c.otherY);
        TestChara walker(&game, 500, kPlace, c.fromX, c.fromY, 10);
        walker.Approach(&other, 1);
        walker.SetMotion(0);
        EXPECT_GT(RunUntilIdle(walker, 300), 0);
        EXPECT_TRUE(OnTileCentre(walker, c.endX, c.endY));
        EXPECT_EQ(walker.GetState().direction, c.direction);
        EXPECT_EQ(walker.GetState().motion, 0);
    }
}

TEST_F(WalkActionsTest, ApproachFollowsAMovingTarget) {
    TestChara other(&game, 21, kPlace, 8, 1, 10);
    TestChara walker(&game, 500, kPlace, 0, 0, 10);
    other.WalkTo(8, 7, 1);
    walker.Approach(&other, 1);
    walker.SetMotion(0);
    int frames = 0;
    // The other walks first in each frame, so the walker re-aims at its latest tile; the frame cap
    // keeps a walk that never ends from looping forever.
    while (walker.HasActions() && frames < 400) {
        other.RunActions();
        walker.RunActions();
        ++frames;
    }
    ASSERT_FALSE(walker.HasActions());
    EXPECT_TRUE(OnTileCentre(other, 8, 7));
    const int distance = std::abs(TileX(walker) - 8) + std::abs(TileY(walker) - 7);
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(walker.GetState().motion, 0);
}

// No tile beside (10, 6) can be reached, so Approach fails in its first frame, stops the walker
// and leaves only the finish step.
TEST_F(WalkActionsTest, ApproachFailsWhenNoTileNextToTheOtherCanBeReached) {
    TestChara other(&game, 21, kPlace, 10, 6); // inside the closed pocket
    TestChara walker(&game, 500, kPlace, 1, 1, 10);
    walker.GetState().motion = 1;
    walker.Approach(&other, 1);
    walker.SetMotion(0);
    walker.RunActions();
    EXPECT_TRUE(OnTileCentre(walker, 1, 1));
    EXPECT_EQ(walker.GetState().motion, 0);
    ASSERT_EQ(walker.GetActionCount(), 1u);
    EXPECT_TRUE(FrontIs<FinishStepAction>(walker));

    // A null target queues nothing, so the count stays at the one finish step.
    walker.Approach(nullptr, 1);
    EXPECT_EQ(walker.GetActionCount(), 1u);
}

// Without a game the walk is done at its start and the walker stays on (1, 1).
TEST_F(WalkActionsTest, WalkingWithoutAWorldDoesNothing) {
    TestChara walker(nullptr, 500, kPlace, 1, 1, 10);
    walker.WalkTo(4, 1, 1);
    EXPECT_EQ(RunUntilIdle(walker, 1), 1);
    EXPECT_TRUE(OnTileCentre(walker, 1, 1));
}

} // namespace
