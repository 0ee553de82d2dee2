/*
 * Tests how the hero character reacts to story messages, to walking and stopping, to exit tiles,
 * to talking and to day starts, in a new game on generated maps. SetUp writes a travel config and
 * one map file per place, then starts the game, so the files exist before NewGame runs. PutHero
 * resets the hero onto a known tile with an empty queue. Each test then queues work through the
 * hero or the game, advances frames with the support helpers, and checks tile, pose, speed, queue
 * contents and any pending scene request.
 */
#include "support/ActionTestSupport.h"
#include "game/world/characters/RTChara000.h"
#include "game/world/actions/MoveActions.h"
#include "game/world/actions/StateSetterActions.h"
#include "game/world/actions/WaitActions.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneRequest.h"
#include "game/world/StoryRules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

using namespace actiontest;

namespace {

// Place that PutHero puts the hero on; its entry tile is (8, 9), but PutHero always overrides it.
constexpr int kWalkPlace = 7;
// The one wall cell on every generated map; SetUp gives it flags = 1.
constexpr int kWallX = 20;
constexpr int kWallY = 20;
// The one exit cell on every map; SetUp marks it on the cell and also lists it in map.exits.
constexpr int kExitX = 12;
constexpr int kExitY = 2;

// Entry tile of a place, offset from its index; for example place 11 enters at (12, 13), which the
// message rows for 629 and 616 rely on.
int EntryX(int place) {
    return place + 1;
}
int EntryY(int place) {
    return place + 2;
}

// A new game on generated 40 x 64 maps: place p enters at (p + 1, p + 2), has a wall cell at (20, 20)
// and an exit cell at (12, 2).
class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The config comes from a function that gives 30 for every pair of arguments.
        std::ofstream("game_config.txt") << TravelConfig([](int, int) { return 30; });
        std::string error;
        // One map per place, written as m00.map, m01.map and so on by the %02d format.
        for (int place = 0; place < GameState::kPlaceCount; ++place) {
            MapImage map = MapImage::Open(40, 64);
            map.startX = EntryX(place);
            map.startY = EntryY(place);
            map.At(kWallX, kWallY).flags = 1;
            map.At(kExitX, kExitY).exit = 1;
            map.exits.push_back({kExitX, kExitY});
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", place);
            // A failed write makes the ASSERT return from SetUp, so the test body is not trusted
            // to run on missing maps.
            ASSERT_TRUE(map.WriteBinaryFile(name, error)) << error;
        }
        // A raw pointer is kept so tests can fill rules->events after the smart_ptr in the game
        // has taken ownership.
        rules = new TalkRules();
        game.SetStoryRules(smart_ptr<StoryRules>(rules));
        game.NewGame(1, "a", "b");
        // The hero exists only after NewGame; the ASSERT stops the test rather than dereferencing
        // null later.
        hero = game.GetHeroBehaviour();
        ASSERT_NE(hero, nullptr);
    }

    // The hero standing on a tile of the walking place with nothing queued.
    void PutHero(int tileX, int tileY) {
        // The queue is dropped after the move and the tile is set last, so neither the move nor
        // anything it queued can change the starting position.
        game.MoveToPlace(hero, kWalkPlace, false);
        hero->DropActions();
        hero->GetState().SetTile(tileX, tileY);
    }

    // Declared before game, so the scratch folder is built first and destroyed last, after the
    // game is torn down.
    ScratchWorld folder;
    GameState game;
    TalkRules* rules = nullptr; // owned by the game
    RTChara000* hero = nullptr;
};

TEST_F(HeroTest, MessagesPutTheHeroWhereTheStoryNeedsHim) {
    // kKept means only the Wait(100) queued before the message remains. kCleared means the queue
    // was replaced by a lone FinishStepAction. kStopped means a FinishStepAction followed by a
    // SetMotionAction, the same pair Stop queues.
    enum Queue { kKept, kCleared, kStopped };
    struct Row {
        int message;
        Queue queue;
        int place, tileX, tileY; // expected afterwards
        int motion, direction;
        int speed;
    };
    constexpr int P = 3; // the place the hero stands on before every message, at (1, 1) facing -y, walking
    // clang-format off
    const Row rows[] = {
        {22,   kKept,    P,  18, 7,  0, 3, 10},
        {52,   kStopped, P,  1,  1,  1, 1, 10},
        {171,  kStopped, P,  1,  1,  1, 1, 10},
        {211,  kStopped, P,  1,  1,  1, 1, 10},
        {257,  kStopped, P,  1,  1,  1, 1, 10},
        {711,  kStopped, P,  1,  1,  1, 1, 10},
        {804,  kStopped, P,  1,  1,  1, 1, 10},
        {1192, kStopped, P,  1,  1,  1, 1, 10},
        {158,  kKept,    2,  20, 60, 0, 3, 10},
        {258,  kCleared, 15, 11, 4,  0, 0, 10},
        {574,  kKept,    P,  22, 9,  0, 3, 10},
        {616,  kKept,    17, 18, 19, 1, 0, 10}, // entry tile of 17, turned by the arrival in 17
        {622,  kKept,    11, 5,  38, 0, 3, 10},
        {631,  kKept,    11, 5,  38, 0, 3, 10},
        {629,  kKept,    11, 12, 13, 0, 3, 10}, // entry tile of 11
        {639,  kKept,    P,  25, 60, 0, 3, 10},
        {643,  kKept,    P,  17, 40, 0, 1, 10},
        {652,  kKept,    P,  18, 29, 0, 0, 10},
        {776,  kKept,    P,  1,  1,  0, 2, 10},
        {802,  kKept,    19, 5,  17, 0, 3, 10},
        {811,  kKept,    P,  4,  12, 0, 3, 10},
        {814,  kKept,    11, 5,  39, 0, 3, 10},
        {817,  kKept,    14, 2,  48, 0, 1, 10},
        {818,  kCleared, P,  2,  48, 0, 1, 10},
        {819,  kCleared, P,  2,  48, 0, 1, 10},
        {820,  kCleared, P,  2,  48, 0, 1, 10},
        {847,  kCleared, 11, 18, 5,  0, 3, 10},
        {864,  kCleared, 12, 2,  54, 0, 2, 10},
        {917,  kCleared, 19, 8,  17, 0, 0, 10},
        {951,  kKept,    16, 9,  11, 0, 0, 10},
        {957,  kKept,    11, 12, 36, 0, 0, 10},
        {970,  kCleared, 12, 3,  52, 0, 0, 10},
        {971,  kCleared, 12, 3,  52, 0, 0, 10},
        {972,  kKept,    P,  1,  1,  1, 1, 16},
        {975,  kCleared, 1,  36, 28, 0, 3, 10},
        {976,  kCleared, 12, 18, 32, 0, 3, 10},
        {978,  kCleared, 14, 17, 42, 0, 3, 10},
        {979,  kCleared, 15, 15, 54, 0, 3, 10},
        {980,  kCleared, 11, 13, 38, 0, 3, 10},
        {992,  kCleared, 16, 5,  8,  0, 3, 10},
        {996,  kCleared, 12, 7,  62, 0, 2, 10},
        {1054, kCleared, 19, 16, 14, 0, 3, 10},
        // Messages the hero does not answer.
        {0,    kKept,    P,  1,  1,  1, 1, 10},
        {21,   kKept,    P,  1,  1,  1, 1, 10},
        {973,  kKept,    P,  1,  1,  1, 1, 10},
        {1193, kKept,    P,  1,  1,  1, 1, 10},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Tags every failure inside this iteration with the message number.
        SCOPED_TRACE(row.message);
        // Each row starts from the same state: place 3, tile (1, 1), walking pose (1, 1), speed
        // 10, and a queue holding only Wait(100). A row whose queue is untouched is recognised by
        // that wait still being at the front.
        game.MoveToPlace(hero, P, false);
        CharacterState& state = hero->GetState();
        state.SetTile(1, 1);
        state.SetPose(1, 1, true);
        state.SetSpeed(10);
        hero->DropActions();
        hero->Wait(100);

        hero->OnMessage(row.message, 600);

        EXPECT_EQ(state.place, row.place);
        EXPECT_TRUE(OnTileCentre(*hero, row.tileX, row.tileY)) << state.x << "," << state.y;
        EXPECT_EQ(state.motion, row.motion);
        EXPECT_EQ(state.direction, row.direction);
        EXPECT_EQ(state.speed, row.speed);
        // The hero must be in the object set of the place he ended in, and exactly once.
        EXPECT_EQ(game.GetPlace(row.place)->GetObjects().count(hero), 1u);
        switch (row.queue) {
        case kKept:
            EXPECT_EQ(hero->GetActionCount(), 1u);
            EXPECT_TRUE(FrontIs<WaitAction>(*hero));
            break;
        case kCleared:
            EXPECT_EQ(hero->GetActionCount(), 1u);
            EXPECT_TRUE(FrontIs<FinishStepAction>(*hero));
            break;
        case kStopped:
            // ASSERT rather than EXPECT, so back() is never read on a queue of the wrong length; a
            // failure here ends the whole test, not just this row.
            ASSERT_EQ(hero->GetActionCount(), 2u);
            EXPECT_TRUE(FrontIs<FinishStepAction>(*hero));
            EXPECT_NE(dynamic_cast<SetMotionAction*>(hero->GetActions().back().Get()), nullptr);
            break;
        }
    }
}

TEST_F(HeroTest, AClickOnAFloorTileWalksThereAndStands) {
    PutHero(2, 2);
    EXPECT_TRUE(hero->IsExitSuppressed());
    EXPECT_FALSE(game.HeroWalkTo(5, 4));
    EXPECT_FALSE(hero->IsExitSuppressed());
    EXPECT_TRUE(hero->IsWalking());
    // (2, 2) to (5, 4) is 3 tiles in x plus 2 in y, each taking kSpeed frames.
    EXPECT_EQ(RunUntilIdle(*hero, 200), 5 * RTChara000::kSpeed);
    EXPECT_TRUE(OnTileCentre(*hero, 5, 4));
    EXPECT_FALSE(hero->IsWalking());
}

TEST_F(HeroTest, AClickOnAWallGoesNowhereAndKeepsTheExitSuppressed) {
    // Two tiles left of the wall; the walk is accepted but leads nowhere, so the hero is idle
    // after a single frame.
    PutHero(kWallX - 2, kWallY);
    EXPECT_TRUE(hero->WalkToTile(kWallX, kWallY));
    EXPECT_TRUE(hero->IsExitSuppressed());
    EXPECT_EQ(RunUntilIdle(*hero, 5), 1);
    EXPECT_TRUE(OnTileCentre(*hero, kWallX - 2, kWallY));
    EXPECT_EQ(hero->GetState().motion, 0);
}

TEST_F(HeroTest, AClickWhileWalkingFinishesTheStepThenTakesTheNewWay) {
    PutHero(2, 2);
    hero->WalkToTile(10, 2);
    // After 15 frames the hero has covered one and a half tiles from (2, 2), so x is half a tile
    // (8 pixels) past the centre of tile 3: 3 * 16 + 8 + 8 = 64.
    RunFrames(*hero, 15); // half way from (3, 2) to (4, 2)
    EXPECT_EQ(hero->GetState().x, 3 * 16 + 8 + 8);

    hero->WalkToTile(2, 5);
    // The new walk does not cut the current step short: a FinishStepAction goes in front of the
    // new path's actions.
    ASSERT_EQ(hero->GetActionCount(), 3u);
    EXPECT_TRUE(FrontIs<FinishStepAction>(*hero));
    RunFrames(*hero, 4);
    EXPECT_EQ(hero->GetState().direction, 2); // still on the step toward (4, 2)
    // The step ends in the fifth frame, in which the new walk starts; (4, 2) -> (2, 5) is 5 tiles.
    EXPECT_EQ(RunUntilIdle(*hero, 200), 1 + 5 * RTChara000::kSpeed - 1);
    EXPECT_TRUE(OnTileCentre(*hero, 2, 5));
    EXPECT_EQ(hero->GetState().motion, 0);
}

TEST_F(HeroTest, StopEndsTheStepInProgressAndStands) {
    PutHero(2, 2);
    hero->WalkToTile(10, 2);
    // After 13 frames the hero is in the step from (3, 2) to (4, 2). The 7 frames that
    // RunUntilIdle counts complete it at frame 20, two whole steps from (2, 2).
    RunFrames(*hero, 13);
    hero->Stop();
    ASSERT_EQ(hero->GetActionCount(), 2u);
    EXPECT_EQ(RunUntilIdle(*hero, 50), 7);
    EXPECT_TRUE(OnTileCentre(*hero, 4, 2));
    EXPECT_EQ(hero->GetState().motion, 0);
}

TEST_F(HeroTest, TheExitCountsOnlyOnceTheHeroRestsThereUnsuppressed) {
    PutHero(kExitX - 2, kExitY);
    // The hero starts suppressed, so even an exit tile would not count here.
    EXPECT_FALSE(hero->StandsOnExit()); // suppressed since construction
    hero->WalkToTile(kExitX, kExitY);
    // One frame short of the two steps to the exit, so he is still moving; RunActions then runs
    // the last frame.
    RunFrames(*hero, 2 * RTChara000::kSpeed - 1);
    EXPECT_FALSE(hero->StandsOnExit()); // still walking
    hero->RunActions();
    EXPECT_TRUE(OnTileCentre(*hero, kExitX, kExitY));
    EXPECT_TRUE(hero->StandsOnExit());

    // Back from a scene on the same tile: nothing until he is sent somewhere.
    SceneParameterStore store;
    // Returning from a scene suppresses the exit again, so the next Tick sees the hero on the exit
    // tile and raises no request.
    game.ReturnToRTScene(store);
    EXPECT_TRUE(hero->IsExitSuppressed());
    game.Tick();
    EXPECT_FALSE(game.HasPendingRequest());
    EXPECT_FALSE(hero->StandsOnExit());

    hero->WalkToTile(kExitX, kExitY);   // his own tile: the walk ends at once, the suppression is lifted
    EXPECT_FALSE(hero->StandsOnExit()); // the queue has not run empty yet
    // The request appears only on the game's Tick, after the hero's queue has run empty.
    game.Tick();
    ASSERT_TRUE(game.HasPendingRequest());
    EXPECT_NE(dynamic_cast<const PlaceSelectRequest*>(game.GetPendingRequest().Get()), nullptr);
}

TEST_F(HeroTest, TalkingWalksUpToTheOtherAndStartsItsEvent) {
    // Objects 1 and 2 from the registry; only 1 gets an event in rules->events.
    RTChara* other = game.GetRegistry()->Find(1);
    RTChara* silent = game.GetRegistry()->Find(2);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(silent, nullptr);
    rules->events[1] = 321;
    PutHero(2, 2);
    game.MoveToPlace(other, kWalkPlace, false);
    other->GetState().SetTile(8, 2);

    // Talking to himself queues nothing and leaves the exit suppressed.
    hero->TalkTo(hero);
    EXPECT_FALSE(hero->HasActions());
    EXPECT_TRUE(hero->IsExitSuppressed());

    game.HeroTalkTo(other);
    EXPECT_FALSE(hero->IsExitSuppressed());
    // (2, 2) up to (7, 2): 5 tiles; the face, stand and talk steps end in the same frame.
    EXPECT_EQ(RunUntilIdle(*hero, 200), 5 * RTChara000::kSpeed);
    EXPECT_TRUE(OnTileCentre(*hero, 7, 2));
    EXPECT_EQ(hero->GetState().direction, 2);
    EXPECT_EQ(hero->GetState().motion, 0);
    ASSERT_TRUE(game.HasPendingRequest());
    const auto* adv = dynamic_cast<const AdvRequest*>(game.GetPendingRequest().Get());
    ASSERT_NE(adv, nullptr);
    EXPECT_EQ(adv->GetAdv(), 321);

    // Someone with nothing to say: no request.
    game.StartDay(1);
    PutHero(2, 2);
    game.MoveToPlace(silent, kWalkPlace, false);
    silent->GetState().SetTile(2, 4);
    hero->TalkTo(silent);
    EXPECT_GT(RunUntilIdle(*hero, 200), 0);
    // The silent one is at (2, 4), below the hero's (2, 2), which gives direction 3.
    EXPECT_EQ(hero->GetState().direction, 3);
    EXPECT_FALSE(game.HasPendingRequest());
}

TEST_F(HeroTest, PlaceAtStartAndBeginDaySetTheStartPose) {
    PutHero(2, 2);
    hero->GetState().SetSpeed(16);
    hero->GetState().SetPose(1, 0);
    // BeginDay changes only the pose: the tile and the speed of 16 stay as they were.
    hero->BeginDay(3);
    EXPECT_EQ(hero->GetState().motion, 0);
    EXPECT_EQ(hero->GetState().direction, 3);
    EXPECT_TRUE(OnTileCentre(*hero, 2, 2));
    EXPECT_EQ(hero->GetState().speed, 16);

    // PlaceAtStart uses its own start, place 11 at (6, 39), and not the map entry tile (12, 13);
    // it also resets the speed to 10.
    hero->PlaceAtStart();
    EXPECT_EQ(hero->GetState().place, 11);
    EXPECT_TRUE(OnTileCentre(*hero, 6, 39));
    EXPECT_EQ(hero->GetState().speed, 10);
    EXPECT_TRUE(hero->GetState().IsStepFinished());
}

} // namespace
