// The scene-result step as one table: (finished scene, preset keys, values, played scripts, hero place, clock)
// -> (next scene, script number, changed values, where the hero ends up). Expected values come from the
// decision table of the game flow.

#include "game/world/GameState.h"

#include "game/world/RTChara.h"
#include "game/world/SceneRequest.h"
#include "game/world/SceneResults.h"
#include "game/world/SystemData.h"
#include "support/WorldTestSupport.h"
#include "platform/os/Browser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using worldtest::kTravel;
using worldtest::kTravelSame;

// "Unchanged" marks: written before the row runs; a row that writes nothing leaves them.
constexpr int kUnchangedNext = 77;
constexpr int kUnchangedAdv = 7777;
// MakeGame puts the hero here; place-selection rows compare against it when they expect no move.
constexpr int kHeroStartPlace = 11;

struct Row {
    const char* name;
    // The id of the finished scene passed to OnSceneFinished.
    int scene;
    // Store entries written after the two marks, so a row may overwrite them.
    std::vector<std::pair<std::string, std::int64_t>> keys;
    // State-block parameters set by index before the scene finishes.
    std::vector<std::pair<int, int>> values;
    // Script numbers marked played through IncrementFlag. For example, played {983} turns a climb
    // win from script 970 into 985.
    std::vector<int> played = {};
    // Number of clock ticks before the scene finishes. With value 18 set, 53401 frames give script
    // 709, while exactly 53400 still moves the hero.
    int clockFrame = 0;
    int expectNext = kUnchangedNext;
    int expectAdv = kUnchangedAdv;
    // Parameters checked after the run; ones not listed are not checked.
    std::vector<std::pair<int, int>> expectValues = {};
    // Place the hero ends in; -1: the place he started in.
    int expectHeroPlace = -1;
    // Clock frames the row runs the world forward.
    int expectElapsed = 0;
    // Characters walking with the hero.
    std::vector<int> companions = {};
};

// clang-format off
const std::vector<Row> kRows = {
    // Title
    {"title new game", 0, {{"TitleScene::NextScene", 0}, {"TitleScene::GameLevel", 1}}, {}, {}, 0, 1, 1200},
    {"title load of a missing slot stays on the title", 0, {{"TitleScene::NextScene", 1}, {"TitleScene::LoadFileNo", 4}}, {{5, 9}}, {}, 0, 0, kUnchangedAdv, {{5, 9}}},
    {"title choice 2", 0, {{"TitleScene::NextScene", 2}}, {}, {}, 0, kUnchangedNext},
    {"title recollection menu", 0, {{"TitleScene::NextScene", 3}}, {}, {}, 0, 21},
    {"title music mode", 0, {{"TitleScene::NextScene", 4}}, {}, {}, 0, 22},
    {"title album", 0, {{"TitleScene::NextScene", 5}}, {}, {}, 0, 23},
    {"title extra script 1", 0, {{"TitleScene::NextScene", 6}}, {}, {}, 0, 1, 5000},
    {"title extra script 2", 0, {{"TitleScene::NextScene", 7}}, {}, {}, 0, 1, 5001},
    {"title unknown choice", 0, {{"TitleScene::NextScene", 9}}, {}, {}, 0, kUnchangedNext},
    // Adventure
    {"replay returns to the recollection menu", 1, {{"GameRoutine::ADVFileNo", 300}}, {{1001, 1}}, {}, 0, 21, 300},
    {"extra script 1 ends on the title", 1, {{"GameRoutine::ADVFileNo", 5000}}, {}, {}, 0, 0, 5000},
    {"extra script 2 ends on the title", 1, {{"GameRoutine::ADVFileNo", 5001}}, {{1003, 1}}, {}, 0, 0, 5001},
    {"story script back to the map", 1, {{"GameRoutine::ADVFileNo", 300}}, {}, {}, 0, 2, 300},
    // Real-time scene: see the request tests below; without a request nothing is written.
    {"map without a request", 2, {}, {}, {}, 0, kUnchangedNext},
    // Fly-ball game (4): value 79 = 1 only
    {"fly challenge win", 4, {{"SceneFlyHit::Result", 1}}, {{79, 1}}, {}, 0, 1, 1067},
    {"fly challenge loss", 4, {{"SceneFlyHit::Result", 0}}, {{79, 1}}, {}, 0, 1, 1068},
    {"fly story win", 4, {{"SceneFlyHit::Result", 1}}, {}, {}, 0, 1, 262, {{98, 1}}},
    {"fly origin 2 is a story round", 4, {{"SceneFlyHit::Result", 1}}, {{79, 2}}, {}, 0, 1, 262, {{98, 1}}},
    {"fly first loss", 4, {{"SceneFlyHit::Result", 0}}, {}, {}, 0, 1, 263, {{98, 1}}},
    {"fly third loss", 4, {{"SceneFlyHit::Result", 0}}, {{98, 2}}, {}, 0, 1, 516, {{98, 3}}},
    // Pitching (5): any non-zero value 79
    {"pitching challenge win", 5, {{"PitchingScene::Result", 1}}, {{79, 2}}, {}, 0, 1, 1083},
    {"pitching challenge loss", 5, {{"PitchingScene::Result", 0}}, {{79, 1}}, {}, 0, 1, 1084},
    {"pitching first loss", 5, {{"PitchingScene::Result", 0}}, {}, {}, 0, 1, 167, {{60, 1}}},
    {"pitching second loss", 5, {{"PitchingScene::Result", 0}}, {{60, 1}}, {}, 0, 1, 513, {{60, 2}}},
    {"pitching win after losses", 5, {{"PitchingScene::Result", 1}}, {{60, 4}}, {}, 0, 1, 166, {{60, 5}}},
    // Rabbit game (6): result under the fly-ball key
    {"rabbit challenge win", 6, {{"SceneFlyHit::Result", 1}}, {{79, 1}}, {}, 0, 1, 1073},
    {"rabbit challenge loss", 6, {{"SceneFlyHit::Result", 0}}, {{79, 1}}, {}, 0, 1, 1074},
    {"rabbit story win", 6, {{"SceneFlyHit::Result", 1}}, {}, {}, 0, 1, 270, {{99, 1}}},
    {"rabbit first loss", 6, {{"SceneFlyHit::Result", 0}}, {}, {}, 0, 1, 271, {{99, 1}}},
    {"rabbit third loss", 6, {{"SceneFlyHit::Result", 0}}, {{99, 2}}, {}, 0, 1, 517, {{99, 3}}},
    // Library (7)
    {"library challenge win", 7, {{"LibScene::Result", 1}}, {{79, 3}}, {}, 0, 1, 1062},
    {"library challenge loss", 7, {{"LibScene::Result", 0}}, {{79, 1}}, {}, 0, 1, 1063},
    {"library story win", 7, {{"LibScene::Result", 1}}, {{32, 2}}, {}, 0, 1, 247},
    {"library story loss", 7, {{"LibScene::Result", 0}}, {{32, 2}}, {}, 0, 1, 248},
    {"library outside its round returns to the map", 7, {{"LibScene::Result", 1}}, {{32, 1}}, {}, 0, 2},
    // Batting (8)
    {"batting challenge win", 8, {{"BattingScene::Result", 1}}, {{79, 1}}, {}, 0, 1, 1079},
    {"batting challenge loss", 8, {{"BattingScene::Result", 0}}, {{79, 1}}, {}, 0, 1, 1080},
    {"batting story win", 8, {{"BattingScene::Result", 1}}, {{79, 2}}, {}, 0, 1, 602},
    {"batting story loss", 8, {{"BattingScene::Result", 0}}, {}, {}, 0, 1, 603},
    // Insect game (13)
    {"insect challenge win", 13, {{"MusiScene::Result", 1}}, {{79, 1}}, {}, 0, 1, 1057},
    {"insect challenge loss", 13, {{"MusiScene::Result", 0}}, {{79, 5}}, {}, 0, 1, 1056},
    {"insect story win", 13, {{"MusiScene::Result", 1}}, {{78, 4}}, {}, 0, 1, 316, {{78, 5}}},
    {"insect story loss", 13, {{"MusiScene::Result", 0}}, {}, {}, 0, 1, 317, {{78, 1}}},
    // Climb (9)
    {"climb win", 9, {{"ClimbScene::Result", 1}}, {}, {}, 0, 1, 970},
    {"climb win again", 9, {{"ClimbScene::Result", 1}}, {}, {983}, 0, 1, 985},
    {"climb loss", 9, {{"ClimbScene::Result", 0}}, {}, {}, 0, 1, 968},
    {"climb loss again", 9, {{"ClimbScene::Result", 0}}, {}, {983}, 0, 1, 984},
    {"climb other result returns to the map", 9, {{"ClimbScene::Result", 5}}, {}, {}, 0, 2},
    // Maze (10)
    {"maze win", 10, {{"MazeScene::Result", 1}}, {}, {}, 0, 1, 294},
    {"maze loss", 10, {{"MazeScene::Result", 0}}, {}, {}, 0, 1, 295},
    {"maze other result returns to the map", 10, {{"MazeScene::Result", 3}}, {}, {}, 0, 2},
    // Daruma (20): the maze game's key
    {"daruma win", 20, {{"MazeScene::Result", 1}}, {}, {}, 0, 1, 916},
    {"daruma loss", 20, {{"MazeScene::Result", 0}}, {}, {}, 0, 1, 921, {{96, 1}}},
    {"daruma loss of the second kind", 20, {{"MazeScene::Result", 2}}, {}, {}, 0, 1, 922, {{96, 1}}},
    {"daruma third loss", 20, {{"MazeScene::Result", 2}}, {{96, 2}}, {}, 0, 1, 923, {{96, 3}}},
    {"daruma other result returns to the map", 20, {{"MazeScene::Result", 7}}, {}, {}, 0, 2, kUnchangedAdv, {{96, 0}}},
    // Place selection (11), hero in place 11
    {"place 10 maze script 0", 11, {{"PlaceSelectScene::NextPlace", 10}}, {}, {}, 0, 1, 291},
    {"place 10 maze script 1", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{17, 1}}, {}, 0, 1, 292},
    {"place 10 maze script 2", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{17, 2}}, {}, 0, 1, 293},
    {"place 10 maze attempt 3 moves", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{17, 3}}, {}, 0, 2, kUnchangedAdv, {}, 10, kTravel},
    {"place 10 late", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{18, 1}}, {}, 53401, 1, 709},
    {"place 10 late with character 25 along moves", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{18, 1}}, {}, 60000, 2, kUnchangedAdv, {}, 10, kTravel, {25}},
    {"place 10 at 17:00 exactly moves", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{18, 1}}, {}, 53400, 2, kUnchangedAdv, {}, 10, kTravel},
    {"place 3 first visit", 11, {{"PlaceSelectScene::NextPlace", 3}}, {}, {}, 0, 1, 311},
    {"place 3 second visit", 11, {{"PlaceSelectScene::NextPlace", 3}}, {}, {311}, 0, 1, 313},
    {"place 3 open", 11, {{"PlaceSelectScene::NextPlace", 3}}, {{29, 1}}, {}, 0, 2, kUnchangedAdv, {}, 3, kTravel},
    {"place 6 after 652", 11, {{"PlaceSelectScene::NextPlace", 6}}, {}, {652}, 0, 1, 653},
    {"place 6 after 653", 11, {{"PlaceSelectScene::NextPlace", 6}}, {}, {652, 653}, 0, 2, kUnchangedAdv, {}, 6, kTravel},
    {"place 17 after 779", 11, {{"PlaceSelectScene::NextPlace", 17}}, {}, {779}, 0, 1, 780},
    {"place 17 plain", 11, {{"PlaceSelectScene::NextPlace", 17}}, {}, {}, 0, 2, kUnchangedAdv, {}, 17, kTravel},
    {"place 5 plain", 11, {{"PlaceSelectScene::NextPlace", 5}}, {}, {}, 0, 2, kUnchangedAdv, {}, 5, kTravel},
    {"own place", 11, {{"PlaceSelectScene::NextPlace", 11}}, {}, {}, 0, 2, kUnchangedAdv, {}, 11, kTravelSame},
    {"night 1 moves", 11, {{"PlaceSelectScene::NextPlace", 12}}, {{400, 1}}, {}, 0, 2, kUnchangedAdv, {}, 12, kTravel},
    {"night 4 moves", 11, {{"PlaceSelectScene::NextPlace", 12}}, {{400, 4}}, {}, 0, 2, kUnchangedAdv, {}, 12, kTravel},
    {"afternoon 5 moves", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{400, 5}}, {}, 0, 2, kUnchangedAdv, {}, 10, kTravel},
    {"night 2 place 1", 11, {{"PlaceSelectScene::NextPlace", 1}}, {{400, 2}}, {}, 0, 1, 975},
    {"night 2 place 10", 11, {{"PlaceSelectScene::NextPlace", 10}}, {{400, 2}}, {}, 0, 1, 974},
    {"night 2 place 11", 11, {{"PlaceSelectScene::NextPlace", 11}}, {{400, 2}}, {}, 0, 1, 980},
    {"night 2 place 12 first", 11, {{"PlaceSelectScene::NextPlace", 12}}, {{400, 2}}, {}, 0, 1, 976},
    {"night 2 place 12 again", 11, {{"PlaceSelectScene::NextPlace", 12}}, {{400, 2}}, {976}, 0, 1, 996},
    {"night 2 place 14", 11, {{"PlaceSelectScene::NextPlace", 14}}, {{400, 2}}, {}, 0, 1, 978},
    {"night 2 place 15", 11, {{"PlaceSelectScene::NextPlace", 15}}, {{400, 2}}, {}, 0, 1, 979},
    {"night 2 place 16", 11, {{"PlaceSelectScene::NextPlace", 16}}, {{400, 2}}, {}, 0, 1, 992},
    {"night 2 other place", 11, {{"PlaceSelectScene::NextPlace", 5}}, {{400, 2}}, {}, 0, 1, 0},
    {"mode 3 place 14", 11, {{"PlaceSelectScene::NextPlace", 14}}, {{400, 3}}, {}, 0, 1, 921},
    {"mode 3 other place", 11, {{"PlaceSelectScene::NextPlace", 5}}, {{400, 3}}, {}, 0, 2, kUnchangedAdv, {}, 5, kTravel},
    {"mode 6 returns to the map", 11, {{"PlaceSelectScene::NextPlace", 5}}, {{400, 6}}, {}, 0, 2},
    {"place outside 1..19 returns to the map", 11, {{"PlaceSelectScene::NextPlace", 25}}, {}, {}, 0, 2},
    // Logo, music mode, album
    {"logo", 12, {}, {}, {}, 0, 0},
    {"music mode", 22, {}, {}, {}, 0, 0},
    {"album", 23, {}, {}, {}, 0, 0},
    // Result screen: the next day opens with its start event
    {"result starts the next day", 17, {}, {}, {}, 0, 1, 1200, {{0, 1}}},
    {"result skips the seventh day", 17, {}, {{0, 5}}, {}, 0, 1, 1200, {{0, 7}}},
    // Time progress
    {"time progress to the saved scene", 19, {{"GameRoutine::ProgressTime", 20000}, {"GameRoutine::ProgressTimeScene", 5}}, {}, {}, 0, 5},
    {"time progress without a saved scene", 19, {{"GameRoutine::ProgressTime", 20000}}, {}, {}, 0, 2},
    {"time progress to an unknown scene returns to the map", 19, {{"GameRoutine::ProgressTime", 20000}, {"GameRoutine::ProgressTimeScene", 30}}, {}, {}, 0, 2},
    {"rest of the day without a day-end event", 19, {{"GameRoutine::ProgressTime", -1}}, {}, {}, 0, 17},
    // Recollection menu
    {"recollection back to the title", 21, {{"KaisouScene::ReturnScene", 0}}, {{1001, 1}}, {}, 0, 0, kUnchangedAdv, {{1001, 0}}},
    {"recollection replay of entry 3", 21, {{"KaisouScene::ReturnScene", 1}, {"KaisouScene::ExecADVNo", 3}}, {{5, 9}}, {}, 0, 1, 913, {{1001, 1}, {5, 0}}},
    {"recollection replay of entry 27", 21, {{"KaisouScene::ReturnScene", 1}, {"KaisouScene::ExecADVNo", 27}}, {}, {}, 0, 1, 654, {{1001, 1}}},
    {"recollection entry 28 returns to the title", 21, {{"KaisouScene::ReturnScene", 1}, {"KaisouScene::ExecADVNo", 28}}, {{5, 9}}, {}, 0, 0, kUnchangedAdv, {{5, 9}, {1001, 0}}},
    {"recollection entry -1 returns to the title", 21, {{"KaisouScene::ReturnScene", 1}, {"KaisouScene::ExecADVNo", -1}}, {}, {}, 0, 0},
    {"recollection other choice returns to the title", 21, {{"KaisouScene::ReturnScene", 2}}, {}, {}, 0, 0},
    // Scenes that change nothing
    {"scene 3", 3, {}, {}, {}, 0, kUnchangedNext},
    {"settings overlay", 14, {}, {}, {}, 0, kUnchangedNext},
    {"mail history overlay", 15, {}, {}, {}, 0, kUnchangedNext},
    {"character information overlay", 16, {}, {}, {}, 0, kUnchangedNext},
    {"interrupt menu overlay", 18, {}, {}, {}, 0, kUnchangedNext},
    {"id 24", 24, {}, {}, {}, 0, kUnchangedNext},
    {"id -1", -1, {}, {}, {}, 0, kUnchangedNext},
};
// clang-format on

class SceneResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every URL requested is recorded and the launcher reports success.
        platform::os::SetUrlLauncher([this](const std::string& url) {
            mOpened.push_back(url);
            return true;
        });
        mSystem = smart_ptr<SystemData>(new SystemData("data"));
    }
    // The launcher is reset so that later tests do not call into this fixture.
    void TearDown() override { platform::os::SetUrlLauncher(nullptr); }

    // A fresh game of day 0 with the hero in place 11 and the clock at `frame`.
    std::unique_ptr<GameState> MakeGame(int frame) {
        // Each call builds a new game. mRules points at the scripted rules so that tests can set
        // their cost, next script and day-end event.
        auto game = std::make_unique<GameState>();
        game->SetSystemData(mSystem);
        game->SetStoryRules(smart_ptr<StoryRules>(mRules = new worldtest::ScriptedRules()));
        game->NewGame(1, "first", "last");
        RTChara* hero = game->GetHero();
        EXPECT_NE(hero, nullptr);
        if (hero != nullptr) {
            game->MoveToPlace(hero, kHeroStartPlace, true);
        }
        // Each Tick adds one frame, so MakeGame(300) starts at frame 300.
        for (int i = 0; i < frame; ++i) {
            game->GetClock().Tick();
        }
        return game;
    }

    worldtest::WorldFolder mFolder;
    smart_ptr<SystemData> mSystem;
    worldtest::ScriptedRules* mRules = nullptr; // owned by the game
    std::vector<std::string> mOpened;
};

// Each row runs in a new game. The store is seeded with the unchanged marks and the row's keys;
// the state gets its values, played flags and companions; then the scene finishes. A row that
// writes nothing, such as title choice 2, leaves NextScene at 77.
TEST_F(SceneResultsTest, DecisionTable) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        auto game = MakeGame(row.clockFrame);
        SceneParameterStore store;
        store.SetInt64("GameRoutine::NextScene", kUnchangedNext);
        store.SetInt64("GameRoutine::ADVFileNo", kUnchangedAdv);
        for (const auto& [key, value] : row.keys) {
            store.SetInt64(key, value);
        }
        StateBlock& state = game->GetStateBlock();
        for (const auto& [index, value] : row.values) {
            state.SetParam(index, value);
        }
        for (int adv : row.played) {
            state.IncrementFlag(adv);
        }
        for (int id : row.companions) {
            state.SetCompanion(id, true);
        }
        RTChara* heroBefore = game->GetHero();
        // The hero's pixel position before the step, compared when he is expected to stay.
        const int heroX = heroBefore->GetState().x;
        const int heroY = heroBefore->GetState().y;

        game->OnSceneFinished(row.scene, store);

        // With -100 as the default, a key that was removed fails the row instead of matching a
        // mark.
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -100), row.expectNext);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -100), row.expectAdv);
        for (const auto& [index, value] : row.expectValues) {
            EXPECT_EQ(game->GetStateBlock().GetParam(index), value) << "value " << index;
        }
        RTChara* hero = game->GetHero();
        ASSERT_NE(hero, nullptr);
        // Only place selection moves the hero or runs the clock, so these checks apply only to
        // scene 11.
        if (row.scene == 11) {
            const int expectPlace = row.expectHeroPlace < 0 ? kHeroStartPlace : row.expectHeroPlace;
            EXPECT_EQ(hero->GetState().place, expectPlace);
            EXPECT_EQ(game->GetClock().GetFrame(), row.clockFrame + row.expectElapsed);
            if (expectPlace == kHeroStartPlace) {
                // Not moved, or moved within his place without the entry tile.
                EXPECT_EQ(hero->GetState().x, heroX);
                EXPECT_EQ(hero->GetState().y, heroY);
            } else {
                // On arrival the hero stands at the centre of the entry tile and faces the new
                // place's arrival direction.
                EXPECT_EQ(hero->GetState().x, worldtest::kEntryX * 16 + 8);
                EXPECT_EQ(hero->GetState().y, worldtest::kEntryY * 16 + 8);
                EXPECT_EQ(hero->GetState().direction, GameState::ArrivalDirection(expectPlace));
            }
        }
    }
}

// The level and names come from the store, with defaults when no names are given; a level of 5 is
// stored as 1. A new game clears the state block, so preset parameter 5 goes back to 0.
TEST_F(SceneResultsTest, TitleNewGameTakesLevelAndNamesOrTheDefaults) {
    struct Case {
        const char* name;
        bool withNames;
        std::int64_t level;
        int expectLevel;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {"given names, level 1", true, 1, 1, "ab", "cd"},
        {"given names, level 5 counts as 1", true, 5, 1, "ab", "cd"},
        {"no names, level 0: family name 山田 above, given name 太郎 below", false, 0, 0, "\x8e\x52\x93\x63", "\x91\xbe\x98\x59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = MakeGame(0);
        // The loaded flag is cleared first, so the true seen afterwards comes from this new game.
        mSystem->SetGameLoaded(false);
        game->GetStateBlock().SetParam(5, 9);
        SceneParameterStore store;
        store.SetInt64("TitleScene::NextScene", 0);
        store.SetInt64("TitleScene::GameLevel", c.level);
        if (c.withNames) {
            store.SetString("TitleScene::FirstName", "ab");
            store.SetString("TitleScene::LastName", "cd");
        }
        game->OnSceneFinished(SceneId::kTitle, store);
        EXPECT_EQ(game->GetStateBlock().GetGameLevel(), c.expectLevel);
        EXPECT_EQ(game->GetStateBlock().GetFirstNameText(), c.first);
        EXPECT_EQ(game->GetStateBlock().GetLastNameText(), c.last);
        EXPECT_EQ(game->GetStateBlock().GetParam(5), 0) << "a new game starts from a clear block";
        EXPECT_TRUE(mSystem->IsGameLoaded());
    }
}

// Title choices 6 and 7 change neither flag and open nothing. Scripts 5000 and 5001, finishing in
// the adventure scene, mark the game loaded. Only 5000 unlocks the title menu, and 5001 opens a
// page only when value 1003 is 1.
TEST_F(SceneResultsTest, ExtraScriptsSetThePlayFlagAndOpenTheQuizPageOnlyWhenAsked) {
    struct Case {
        int choiceOrAdv;
        bool titleChoice;
        int value1003;
        bool expectLoaded;
        bool expectMenuUnlocked;
        std::vector<std::string> expectOpened;
    };
    const Case cases[] = {
        {6, true, 0, false, false, {}},
        {7, true, 0, false, false, {}},
        {5000, false, 0, true, true, {}},
        {5001, false, 0, true, false, {}},
        {5001, false, 1, true, false, {"https://duskwillows.example/dw/quiz/index.html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choiceOrAdv);
        mSystem = smart_ptr<SystemData>(new SystemData("data"));
        // A record with nothing unlocked, so that the unlock shows.
        ASSERT_TRUE(mSystem->ReadFileImage(std::vector<std::uint8_t>(mSystem->WriteFileImage().size(), 0)));
        ASSERT_FALSE(mSystem->IsTitleMenuUnlocked());
        // The loaded flag is preset to the opposite of the expected one, so each case shows
        // whether the step sets it.
        mSystem->SetGameLoaded(!c.expectLoaded);
        mOpened.clear();
        auto game = MakeGame(0);
        game->GetStateBlock().SetParam(1003, c.value1003);
        SceneParameterStore store;
        if (c.titleChoice) {
            store.SetInt64("TitleScene::NextScene", c.choiceOrAdv);
            game->OnSceneFinished(SceneId::kTitle, store);
        } else {
            store.SetInt64("GameRoutine::ADVFileNo", c.choiceOrAdv);
            game->OnSceneFinished(SceneId::kAdv, store);
        }
        EXPECT_EQ(mSystem->IsGameLoaded(), c.expectLoaded);
        EXPECT_EQ(mSystem->IsTitleMenuUnlocked(), c.expectMenuUnlocked);
        EXPECT_EQ(mOpened, c.expectOpened);
    }
}

// Unlocking entry 3 stores names with it, and the replay takes those names, level 0 and a cleared
// loaded flag. In the decision table, entry 3 replays script 913.
TEST_F(SceneResultsTest, RecollectionReplayStartsWithTheNamesStoredWithTheEntry) {
    mSystem->UnlockRecollection(3, "first3", "last3");
    auto game = MakeGame(0);
    mSystem->SetGameLoaded(true);
    SceneParameterStore store;
    store.SetInt64("KaisouScene::ReturnScene", 1);
    store.SetInt64("KaisouScene::ExecADVNo", 3);
    game->OnSceneFinished(SceneId::kKaisou, store);
    EXPECT_EQ(game->GetStateBlock().GetFirstNameText(), "first3");
    EXPECT_EQ(game->GetStateBlock().GetLastNameText(), "last3");
    EXPECT_EQ(game->GetStateBlock().GetGameLevel(), 0);
    EXPECT_FALSE(mSystem->IsGameLoaded());

    // The replayed script returns to the menu, whatever its number.
    store.SetInt64("GameRoutine::ADVFileNo", 913);
    game->OnSceneFinished(SceneId::kAdv, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kKaisou);
    EXPECT_FALSE(game->GetStateBlock().TestFlag(913)) << "no rules run for a replay";
}

// Day mode is value 400. Modes 1, 2 and 4 give music25 and mode 6 gives music39 whatever the
// place, while mode 5 keeps the place's own music. Every case also sets ProgressTime to -1 and
// marks script 300 played.
TEST_F(SceneResultsTest, StoryScriptReturnsToTheMapWithThePlaceMusicAndIsCountedPlayed) {
    struct Case {
        int place;
        int dayMode;
        const char* music;
    };
    const Case cases[] = {
        {11, 0, "music19.ogg"}, {1, 0, "music21.ogg"},  {2, 0, "music22.ogg"},  {9, 0, "music18.ogg"},
        {10, 0, "music23.ogg"}, {19, 0, "music24.ogg"}, {16, 0, "music20.ogg"}, {11, 1, "music25.ogg"},
        {11, 2, "music25.ogg"}, {11, 4, "music25.ogg"}, {11, 6, "music39.ogg"}, {11, 5, "music19.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place * 100 + c.dayMode);
        auto game = MakeGame(0);
        game->MoveToPlace(game->GetHero(), c.place, true);
        game->GetStateBlock().SetParam(400, c.dayMode);
        SceneParameterStore store;
        store.SetInt64("GameRoutine::ADVFileNo", 300);
        game->OnSceneFinished(SceneId::kAdv, store);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kRealTime);
        EXPECT_EQ(store.GetStringOrDefault("GameRoutine::PlayBgm", "?"), c.music);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ProgressTime", 0), -1);
        EXPECT_TRUE(game->GetStateBlock().TestFlag(300));
    }
    // Places 0 and 20 have no music and yield an empty string.
    EXPECT_STREQ(GameState::PlaceMusic(0), "");
    EXPECT_STREQ(GameState::PlaceMusic(20), "");
}

// A cost of 9000 frames is added to the clock at once and leads back to the real-time scene. At
// 9001 the clock stays at 0 and the time-wait scene receives the cost, with the real-time scene
// saved to return to. When a next script is set, the saved scene is the adventure scene instead.
TEST_F(SceneResultsTest, ScriptTimeUpTo9000FramesIsChargedAtOnceAndMoreGoesThroughTheTimeProgressScene) {
    struct Case {
        int cost;
        int nextAdv;
        int expectNext;
        int expectProgressTime;
        int expectSavedScene;
        int expectFrame;
    };
    const Case cases[] = {
        {9000, -1, SceneId::kRealTime, -1, -1, 9000},
        {9001, -1, SceneId::kTimeWait, 9001, SceneId::kRealTime, 0},
        {20000, 450, SceneId::kTimeWait, 20000, SceneId::kAdv, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        auto game = MakeGame(0);
        mRules->advCost = c.cost;
        mRules->nextAdv = c.nextAdv;
        SceneParameterStore store;
        store.SetInt64("GameRoutine::ADVFileNo", 300);
        game->OnSceneFinished(SceneId::kAdv, store);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -100), c.expectNext);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ProgressTime", -100), c.expectProgressTime);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ProgressTimeScene", -1), c.expectSavedScene);
        EXPECT_EQ(game->GetClock().GetFrame(), c.expectFrame);
    }
}

// With a day-end event set, the time-wait scene leads to that script instead of the result scene
// that the table expects without one.
TEST_F(SceneResultsTest, TimeProgressSceneLeadsToTheDayEndEventWhenThereIsOne) {
    auto game = MakeGame(0);
    mRules->dayEndEvent = 1250;
    SceneParameterStore store;
    store.SetInt64("GameRoutine::ProgressTime", -1);
    game->OnSceneFinished(SceneId::kTimeWait, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kAdv);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), 1250);
}

TEST_F(SceneResultsTest, RequestsAreAppliedOnceWhenTheMapFinishes) {
    auto game = MakeGame(0);
    SceneParameterStore store;

    game->RequestAdv(810);
    EXPECT_TRUE(game->HasPendingRequest());
    // The pending request is written into the store and then cleared.
    game->OnSceneFinished(SceneId::kRealTime, store);
    EXPECT_FALSE(game->HasPendingRequest());
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kAdv);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), 810);

    // The later request replaces the earlier; the hero's place is read when the request is applied.
    game->GetStateBlock().SetParam(400, 2);
    // The place-select request replaces the script request. The hero moves to place 7 only after
    // the request, yet the store gets 7, so his place is read when the request is applied.
    // ADVFileNo keeps 810 from the first request because this request does not write it.
    game->RequestAdv(811);
    game->RequestPlaceSelect();
    game->MoveToPlace(game->GetHero(), 7, true);
    game->OnSceneFinished(SceneId::kRealTime, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kPlaceSelect);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::HeroPosition", -1), 7);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NaightDay", -1), 1);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), 810);

    store.SetInt64("GameRoutine::NextScene", kUnchangedNext);
    // No request is pending any more, so the mark written above survives.
    game->OnSceneFinished(SceneId::kRealTime, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), kUnchangedNext) << "applied only once";
}

TEST_F(SceneResultsTest, FailedLoadFromTheTitleKeepsTheRunningGameAndItsPlayFlag) {
    auto game = MakeGame(300);
    mSystem->SetGameLoaded(false);
    game->GetStateBlock().SetParam(5, 9);
    RTChara* hero = game->GetHero();
    std::filesystem::create_directories("data");
    // A five-byte file stands in for slot 3 and is too short to load.
    std::ofstream("data/flag03.dat") << "short";
    SceneParameterStore store;
    store.SetInt64("TitleScene::NextScene", 1);
    store.SetInt64("TitleScene::LoadFileNo", 3);
    game->OnSceneFinished(SceneId::kTitle, store);
    // The failed load stays on the title. The running game keeps its parameter, hero pointer and
    // clock, and the loaded flag stays false.
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kTitle);
    EXPECT_FALSE(mSystem->IsGameLoaded());
    EXPECT_EQ(game->GetStateBlock().GetParam(5), 9);
    EXPECT_EQ(game->GetHero(), hero);
    EXPECT_EQ(game->GetClock().GetFrame(), 300);
}

} // namespace
