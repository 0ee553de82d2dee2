// The effect vocabulary on its own: accompanying, the first night, handed items, minigames and objects the
// registry lacks.

#include "game/story/StoryEffects.h"
#include "game/world/Place.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

// The cost handed to every StoryEffects built here; it shows up as the 1800 argument in the Join36
// trace and as the last number of the first OnMessage line.
constexpr int kCost = 1800;

class StoryEffectsTest : public ::testing::Test {
protected:
    // Builds a fresh StoryEffects over the fixture's shared world and store for each call, so
    // state written by one effect carries into the next; the adv number defaults to 900 and
    // appears as the second OnMessage argument (1077 in the Notify test).
    StoryEffects Effects(int adv = 900) { return StoryEffects(world.game, world.store, adv, kCost, &mSink); }

    StoryWorld world;
    std::vector<std::string> trace;

private:
    // Copies each traced line into `trace`; the lambda holds `this`, so the sink is only valid
    // while the fixture lives.
    StoryEffects::TraceSink mSink = [this](std::string_view line) { trace.emplace_back(line); };
};

// Value 28 holds the current companion (20 here); releasing it writes values 56 to 58 (57 goes
// from 2 to 6), stores the released type in value 92 and clears value 28 last.
TEST_F(StoryEffectsTest, ReleasingType20ResetsItsProgress) {
    world.SetValue(28, 20);
    world.SetValue(57, 2);
    Effects().ReleaseAccompany();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"release accompany", "20: RTChara020::StopAccompanying arg 0", "value 56 := 0",
                                        "value 57 := 6", "value 58 := 0", "value 92 := 20", "value 28 := 0"}));
    EXPECT_EQ(world.journal.lines, (std::vector<std::string>{"RTChara020::StopAccompanying 20"}));
}

// With value 28 at 0 nobody is released: only value 28 is written and value 92 keeps the earlier
// companion 21.
TEST_F(StoryEffectsTest, ReleasingWithNobodyKeepsTheLastCompanion) {
    world.SetValue(92, 21);
    Effects().ReleaseAccompany();
    EXPECT_EQ(trace, (std::vector<std::string>{"release accompany", "value 28 := 0"}));
    EXPECT_EQ(world.Value(92), 21);
}

TEST_F(StoryEffectsTest, AccompanyReleasesTheOneBefore) {
    struct Case {
        const char* name;
        int before;
        int type;
        std::vector<std::string> trace;
        std::vector<std::string> routines;
    };
    // Each case first runs the full release (value 92 := the one before, value 28 := 0) and then
    // the new type's own steps: 36 starts accompanying and sets value 27 to 1, 22 clears value 43,
    // and 20 writes only value 28.
    const Case cases[] = {
        {"36 after 22",
         22,
         36,
         {"accompany 36", "release accompany", "22: RTChara022::StopAccompanying arg 0", "value 92 := 22",
          "value 28 := 0", "36: RTChara036::StartAccompanying arg 0", "value 27 := 1", "value 28 := 36"},
         {"RTChara022::StopAccompanying 22", "RTChara036::StartAccompanying 36"}},
        {"22 after 36",
         36,
         22,
         {"accompany 22", "release accompany", "36: RTChara022::StopAccompanying arg 0", "value 92 := 36",
          "value 28 := 0", "value 43 := 0", "value 28 := 22"},
         {"RTChara022::StopAccompanying 36"}},
        {"20 after 21",
         21,
         20,
         {"accompany 20", "release accompany", "21: RTChara021::StopAccompanying arg 0", "value 92 := 21",
          "value 28 := 0", "value 28 := 20"},
         {"RTChara021::StopAccompanying 21"}},
    };
    // The world is shared across cases, so the trace and journal are cleared each time and value
    // 28 is set again to the case's previous companion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        world.journal.lines.clear();
        world.SetValue(28, c.before);
        Effects().Accompany(c.type);
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(world.journal.lines, c.routines);
        EXPECT_EQ(world.Value(28), c.type);
    }
}

TEST_F(StoryEffectsTest, Join36WalksBackOrAccompanies) {
    // Not called along (value 25 = 0): type 36 walks back after the script's cost.
    Effects().Join36();
    EXPECT_EQ(trace, (std::vector<std::string>{"join 36 (arrival)", "36: RTChara036::ReturnToPlace19 arg 1800",
                                               "join 36", "notify 131 code -1 arg 0"}));
    EXPECT_EQ(world.journal.lines,
              (std::vector<std::string>{"RTChara036::ReturnToPlace19 36 1800", "OnMessage 131 -1 0"}));
    // Even without being called along, Join36 marks type 36 as a companion in the state block.
    EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(36));

    trace.clear();
    // With value 25 at 1, Join36 goes through Accompany(36), so its trace embeds the release of
    // companion 21 before the usual "join 36" and notify lines.
    world.SetValue(25, 1);
    world.SetValue(28, 21);
    Effects().Join36();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"join 36 (arrival)", "accompany 36", "release accompany",
                                        "21: RTChara021::StopAccompanying arg 0", "value 92 := 21", "value 28 := 0",
                                        "36: RTChara036::StartAccompanying arg 0", "value 27 := 1", "value 28 := 36",
                                        "join 36", "notify 131 code -1 arg 0"}));
}

TEST_F(StoryEffectsTest, ArmFirstNight) {
    struct Case {
        int before;
        int flag;
        int after;
    };
    // With flag 0, value 500 moves from 0 to 1, from 1 to 3, and any of 3, 4 or 5 ends at 3; with
    // flag 1 the value is left as it was (0 stays 0, 4 stays 4).
    const Case cases[] = {{0, 0, 1}, {1, 0, 3}, {3, 0, 3}, {4, 0, 3}, {5, 0, 3}, {0, 1, 0}, {4, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " flag " + std::to_string(c.flag));
        world.SetValue(500, c.before);
        Effects().ArmFirstNight(c.flag);
        EXPECT_EQ(world.Value(500), c.after);
    }
}

// Handed reads the ADVScene::SelectIcon keys that HandOver writes, so it sees them only after the
// keys exist, even through an fx made earlier.
TEST_F(StoryEffectsTest, HandedItemsComeFromTheItemWindow) {
    StoryEffects fx = Effects();
    EXPECT_FALSE(fx.Handed(16)) << "no item keys: nothing handed over";
    world.HandOver({5, 16});
    EXPECT_TRUE(fx.Handed(16));
    EXPECT_TRUE(fx.Handed(5));
    EXPECT_FALSE(fx.Handed(40));
    // A count above the entries written reads no more than there is.
    world.store.SetInt64("ADVScene::SelectIconNum", 4);
    EXPECT_FALSE(fx.Handed(0));
    // A count of 1 limits the search to the first written entry (5), so 16 no longer counts as
    // handed.
    world.store.SetInt64("ADVScene::SelectIconNum", 1);
    EXPECT_FALSE(fx.Handed(16)) << "only the first k entries count";
}

TEST_F(StoryEffectsTest, NotifyPassesTheCostAtTheTime) {
    // Resetting to a default GameConfig fixes what CostEx(3) charges, so the second Notify reports
    // a cost of 0 instead of 1800.
    world.game.GetConfig() = GameConfig();
    StoryEffects fx = Effects(1077);
    fx.Notify(20);
    fx.CostEx(3); // 0 minutes in this configuration
    fx.Notify(20);
    EXPECT_EQ(world.journal.lines, (std::vector<std::string>{"OnMessage 20 1077 1800", "OnMessage 20 1077 0"}));
}

// Tile converts a tile to its pixel centre at 16 pixels per tile: (4, 7) becomes x = 4*16+8 = 72
// and y = 7*16+8 = 120; Move with true traces "entry" and adds the object to place 11's object
// set.
TEST_F(StoryEffectsTest, MapObjectEffectsWriteTheState) {
    StoryEffects fx = Effects();
    fx.Move(500, 11, true);
    fx.Tile(500, 4, 7);
    fx.Pose(500, 3, 2);
    fx.Icon(500, 6);
    fx.Clickable(500, true);
    fx.Marked(500, true);
    const CharacterState& state = world.Object(500).GetState();
    EXPECT_EQ(state.place, 11);
    EXPECT_EQ(state.x, 4 * 16 + 8);
    EXPECT_EQ(state.y, 7 * 16 + 8);
    EXPECT_EQ(state.motion, 3);
    EXPECT_EQ(state.direction, 2);
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(state.icon, 6);
    EXPECT_EQ(state.pointable, 1);
    EXPECT_EQ(state.active, 1);
    EXPECT_EQ(trace.front(), "move 500 -> 11 entry");
    EXPECT_EQ(world.game.GetPlace(11)->GetObjects().count(&world.Object(500)), 1u);
}

// Each of the five calls still writes one trace line, but none reaches a routine, so the journal
// stays empty.
TEST_F(StoryEffectsTest, ObjectsTheRegistryLacksAreSkipped) {
    // No behaviour class serves id 13, so no game has such an object.
    StoryEffects fx = Effects();
    fx.Notify(13);
    fx.Move(13, 5, true);
    fx.Pose(13, 1, 1);
    fx.Routine(StoryRoutine::kQueueErrandOf007, 13, 5);
    fx.NotifyCode(13, -1, 0);
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_TRUE(world.journal.lines.empty());
}

TEST_F(StoryEffectsTest, MinigamesWriteTheirLevelKey) {
    struct Case {
        int scene;
        const char* key;
    };
    // Each minigame scene stores the level under its own key and becomes the next scene.
    const Case cases[] = {
        {SceneId::kFlyHit, "SceneFlyHit::GameLevel"},   {SceneId::kPitching, "PitchingScene::GameLevel"},
        {SceneId::kUsa, "UsaScene::GameLevel"},         {SceneId::kLibrary, "LibScene::GameLevel"},
        {SceneId::kBatting, "BattingScene::GameLevel"}, {SceneId::kClimb, "ClimbScene::GameLevel"},
        {SceneId::kMusi, "MusiScene::GameLevel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Effects().Minigame(c.scene, 2);
        EXPECT_EQ(world.store.GetIntOrDefault(c.key, -1), 2);
        EXPECT_EQ(world.Next(), c.scene);
    }
    // Presetting the next scene to kRealTime lets the check show that Minigame(kMaze) leaves the
    // routing untouched.
    world.store.Set(RoutineKey::kNextScene, SceneId::kRealTime);
    Effects().Minigame(SceneId::kMaze, 1);
    EXPECT_EQ(world.Next(), SceneId::kRealTime) << "the maze has no level key";
}

TEST_F(StoryEffectsTest, StoryAndChallengeLevels) {
    struct Case {
        int gameLevel;
        int story;
        int challenge;
    };
    // Game level 0 gives story 2 and challenge 1, level 1 gives 1 and 0, and level 5 gives 0 for
    // both.
    const Case cases[] = {{0, 2, 1}, {1, 1, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameLevel);
        world.game.GetStateBlock().SetGameLevel(c.gameLevel);
        StoryEffects fx = Effects();
        EXPECT_EQ(fx.StoryLevel(), c.story);
        // In each case StoryLevel leaves value 79 at 0, while ChallengeLevel is what sets it to 1.
        EXPECT_EQ(world.Value(79), 0);
        EXPECT_EQ(fx.ChallengeLevel(), c.challenge);
        EXPECT_EQ(world.Value(79), 1);
    }
}

TEST_F(StoryEffectsTest, EndingUnlocksTheBonusAndPlaysTheClosing) {
    // Ending unlocks the bonus ADV, clears the loaded-game flag and routes to the ADV scene with
    // file 1499.
    Effects().Ending();
    EXPECT_TRUE(world.game.GetSystemData()->IsBonusAdvUnlocked());
    EXPECT_FALSE(world.game.GetSystemData()->IsGameLoaded());
    EXPECT_EQ(world.Next(), SceneId::kAdv);
    EXPECT_EQ(world.store.Get(RoutineKey::kAdvFileNo, 0), 1499);
}

TEST_F(StoryEffectsTest, PlaceSelectTakesTheHerosPlaceAndTheNight) {
    // Value 400 at 2 is expected to come out as night-day 1, and the hero position key copies
    // object 0's place.
    world.SetValue(400, 2);
    Effects().NextPlaceSelect();
    EXPECT_EQ(world.Next(), SceneId::kPlaceSelect);
    EXPECT_EQ(world.store.Get(RoutineKey::kHeroPosition, -1), world.Object(0).GetState().place);
    EXPECT_EQ(world.store.Get(RoutineKey::kNightDay, -1), 1);
}

} // namespace
