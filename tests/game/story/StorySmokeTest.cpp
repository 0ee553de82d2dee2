// Every script number, once on the new game of the sample data set as it starts and once on a world where the
// story is far along in odd ways: no rule may crash, and the scene keys it leaves must be ones the router can
// follow. Each block of numbers reads the packs for its first new game only.

#include "engine/file/TovFileRead.h"
#include "engine/map/TovMapFile.h"
#include "game/story/GameStoryRules.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/PlacedObjectTable.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "tests/support/FileTestFolder.h"
#include "tests/support/Sanitized.h"
#include "tests/support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string kDataDir = DW_SAMPLE_DATA;

constexpr const char* kLevelKeys[] = {"SceneFlyHit::GameLevel", "PitchingScene::GameLevel", "UsaScene::GameLevel",
                                      "LibScene::GameLevel",    "BattingScene::GameLevel",  "ClimbScene::GameLevel",
                                      "MusiScene::GameLevel"};
const std::set<int> kRoutedScenes = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17, 19, 20};
// The place select that writes only the next scene.
const std::set<int> kPlainPlaceSelect = {295, 311, 313};

// Each test plays one block of numbers, so that the sanitizer build spreads them over its cores: a fresh new
// game for every number costs its maps and its time charge.
constexpr int kBlockSize = 100;
constexpr int kBlockCount = 1500 / kBlockSize;
// A new game costs over a second in the sanitizer build: there each block plays every twentieth number (a
// different residue per block), and the plain build plays them all.
#if defined(DW_SANITIZED)
constexpr int kStride = 20;
#else
constexpr int kStride = 1;
#endif

// The script numbers of one block; the numbers outside every handler's range come with the first.
std::vector<int> ScriptNumbers(int block) {
    std::vector<int> numbers;
    if (block == 0) {
        numbers = {-1, 1500, 5000};
    }
    for (int n = block * kBlockSize; n < (block + 1) * kBlockSize; ++n) {
        if (n % kStride == block % kStride) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

class StorySmoke : public FileTestFolder, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        for (const char* pack : {"event.dat", "std.dat", "etc.dat"}) {
            ASSERT_EQ(mLoader.AddPackFile((kDataDir + "/" + pack).c_str()), TovPackFileLoader::kAddOk) << pack;
        }
        std::filesystem::copy_file(kDataDir + "/game_config.txt", mFolder / "game_config.txt");
        mGame.SetSystemData(make_smart<SystemData>("data"));
        GameStoryRules::Install(mGame);
    }

    // The block's one new game: its configuration and its place maps as read, so that every script after
    // the first starts from them instead of reading the packs again.
    void NewBlockGame() {
        mGame.NewGame(0, "Yamada", "Taro");
        mConfig = mGame.GetConfig();
        mMaps.clear();
        for (int p = 0; p < GameState::kPlaceCount; ++p) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", p);
            TovFileRead file;
            ASSERT_EQ(file.Load(name), TovFileRead::kOk) << name;
            mMaps.emplace_back(file.GetData(), file.GetData() + file.GetSize());
        }
    }

    // A new game as NewGame makes it, with the place maps restored from the block's saved bytes (a script
    // may have switched or changed a place's map) and the placed-record check left to the block's first.
    void RestoreNewGame() {
        mGame.GetConfig() = mConfig;
        mGame.ResetForNewGame(0, "Yamada", "Taro");
        smart_ptr<MapObjectRegistry> registry(new MapObjectRegistry(&mGame));
        (void)registry->CreateDefaultObjects();
        GameStateTestAccess::ReplaceRegistry(mGame, std::move(registry));
        for (int p = 0; p < GameState::kPlaceCount; ++p) {
            char name[16];
            std::snprintf(name, sizeof name, "m%02d.map", p);
            const std::vector<unsigned char>& map = mMaps[static_cast<std::size_t>(p)];
            ASSERT_EQ(mGame.GetPlace(p)->LoadMapData(map.data(), map.size(), name), 0) << name;
            mGame.GetStateBlock().SetPlaceMap(p, p);
        }
        mGame.StartDay(0);
        mGame.GetClock().Start(GameClock::kDayFrames, GameClock::kDayStartHour, true);
    }

    // A new game (the block's first, or one restored); `rich` turns it into a world far along in the
    // story, from the seed.
    void NewWorld(bool rich, std::uint32_t seed, SceneParameterStore& store, bool first) {
        if (first) {
            NewBlockGame();
        } else {
            RestoreNewGame();
        }
        if (::testing::Test::HasFatalFailure() || !rich) {
            return;
        }
        std::mt19937 random(seed);
        StateBlock& state = mGame.GetStateBlock();
        for (int type = 1; type < 40; ++type) {
            state.SetCompanion(type, true);
        }
        std::uniform_int_distribution<int> item(1, 43);
        store.SetInt64("ADVScene::SelectIconNum", 3);
        for (int j = 0; j < 3; ++j) {
            const int held = item(random);
            state.AddItem(held);
            store.SetInt64("ADVScene::SelectIconNo" + std::to_string(j), held);
        }
        std::uniform_int_distribution<int> value(0, 5);
        for (int k = 0; k < 2000; ++k) {
            state.SetParam(k, value(random));
        }
        std::uniform_int_distribution<int> frame(0, GameClock::kDayFrames - 1);
        const int at = frame(random);
        GameClock& clock = mGame.GetClock();
        while (clock.GetFrame() < at) {
            clock.Tick();
        }
    }

    void ExpectRoutable(int adv, const SceneParameterStore& store) {
        const int next = store.Get(RoutineKey::kNextScene, -100);
        ASSERT_TRUE(kRoutedScenes.contains(next)) << "next scene " << next;
        if (next == SceneId::kAdv) {
            const int file = store.Get(RoutineKey::kAdvFileNo, -1);
            EXPECT_TRUE(file >= 0 && file <= 1499) << file;
        }
        if (next == SceneId::kTimeWait) {
            const int time = store.Get(RoutineKey::kProgressTime, 0);
            EXPECT_TRUE(time == -1 || time > 9000) << time;
            if (time > 9000) {
                const int after = store.Get(RoutineKey::kProgressTimeScene, -1);
                EXPECT_TRUE(after >= 0 && after < SceneId::kCount && after != SceneId::kTimeWait) << after;
            }
        }
        if (next == SceneId::kPlaceSelect) {
            if (store.Contains(RoutineKey::kHeroPosition.text)) {
                const int place = store.Get(RoutineKey::kHeroPosition, -1);
                EXPECT_TRUE(place >= 0 && place <= 19) << place;
            } else {
                EXPECT_TRUE(kPlainPlaceSelect.contains(adv));
            }
        }
        for (const char* key : kLevelKeys) {
            if (store.Contains(key)) {
                const int level = store.GetIntOrDefault(key, -1);
                EXPECT_TRUE(level >= 0 && level <= 2) << key << " " << level;
            }
        }
        if (store.Contains("MazeScene::MapFileName")) {
            // One of the three mazes the tuning file names.
            const std::string map = store.GetStringOrDefault("MazeScene::MapFileName", "");
            std::set<std::string> mazes;
            for (int k = 0; k < GameConfig::kMazeCount; ++k) {
                mazes.insert(mGame.GetConfig().GetMazeMap(k).mapFile);
            }
            EXPECT_FALSE(map.empty());
            EXPECT_TRUE(mazes.contains(map)) << "maze map '" << map << "'";
        }
    }

    void PlayEveryScript(bool rich, int block) {
        bool first = true;
        for (int adv : ScriptNumbers(block)) {
            SCOPED_TRACE("ADV " + std::to_string(adv));
            SceneParameterStore store;
            NewWorld(rich, 20261214u + static_cast<std::uint32_t>(adv + 1), store, first);
            first = false;
            mGame.ApplyAdvResult(adv, store);
            ExpectRoutable(adv, store);
            if (HasFailure()) {
                return;
            }
        }
    }

    GameState mGame;
    GameConfig mConfig;
    std::vector<std::vector<unsigned char>> mMaps;
};

TEST_P(StorySmoke, EveryScriptLeavesARoutableScene) {
    const auto [rich, block] = GetParam();
    PlayEveryScript(rich, block);
}

INSTANTIATE_TEST_SUITE_P(NewGameAndRichWorld, StorySmoke,
                         testing::Combine(testing::Bool(), testing::Range(0, kBlockCount)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Rich" : "NewGame") + "Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Every placed record (tiles, walking areas, routes) fits the sample maps: no record check fails on a new game.
TEST_F(StorySmoke, PlacedRecordsFitTheSampleMaps) {
    mGame.NewGame(0, "Yamada", "Taro");
    EXPECT_EQ(CheckPlacedRecords(mGame), 0);
}

// The props of the pick-up and hand-over scripts stand on a free tile, next to a walkable one, on the map of
// their own place and of every place a rule moves them to (the night props on their night's map), and no two
// share a tile.
TEST_F(StorySmoke, PropsStandWhereTheHeroCanReachThem) {
    const std::map<int, std::vector<int>> movedTo = {{500, {11}}, {502, {11}}, {506, {11}}, {514, {18}}, {515, {2}},
                                                     {520, {2}},  {522, {2}},  {523, {15}}, {526, {18}}, {527, {13}},
                                                     {525, {31}}, {532, {32}}, {533, {35}}};
    // The box (502) starts walled in on place 11: ADV 30 brings it out to the tile beside the entrance.
    constexpr int kBox = 502;
    constexpr std::pair<int, int> kBoxOutside{2, 32};
    std::set<std::pair<int, int>> tiles;
    const auto records = PlacedRecords();
    std::size_t at = 0;
    int props = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        const auto length = static_cast<std::size_t>(PlacedRecordLength(segment.routine));
        for (int id = segment.firstId; id <= segment.lastId; ++id, at += length) {
            ASSERT_LE(at + length, records.size());
            if (id < 500) {
                continue;
            }
            SCOPED_TRACE("object " + std::to_string(id));
            ASSERT_EQ(segment.routine, PlacedRoutine::R100);
            ++props;
            const int x = records[at + 2];
            const int y = records[at + 3];
            EXPECT_TRUE(tiles.insert({x, y}).second) << "tile (" << x << ", " << y << ") twice";
            std::vector<int> places = movedTo.contains(id) ? movedTo.at(id) : std::vector<int>{};
            if (records[at + 1] != 0) {
                places.push_back(records[at + 1]);
            }
            EXPECT_FALSE(places.empty());
            for (int place : places) {
                char name[16];
                std::snprintf(name, sizeof name, "m%02d.map", place);
                TovMapFile map;
                ASSERT_EQ(map.Load(name), 0) << name;
                if (id == kBox) {
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        EXPECT_TRUE(map.GetCell(x + dx, y + dy)->IsBlocked()) << name;
                    const TovMapFile::Cell* outside = map.GetCell(kBoxOutside.first, kBoxOutside.second);
                    ASSERT_NE(outside, nullptr) << name;
                    EXPECT_FALSE(outside->IsBlocked()) << name;
                    continue;
                }
                const TovMapFile::Cell* cell = map.GetCell(x, y);
                ASSERT_NE(cell, nullptr) << name;
                EXPECT_FALSE(cell->IsBlocked()) << name;
                bool reachable = false;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const TovMapFile::Cell* next = map.GetCell(x + dx, y + dy);
                    reachable = reachable || (next != nullptr && !next->IsBlocked());
                }
                EXPECT_TRUE(reachable) << name;
            }
        }
    }
    EXPECT_EQ(props, 35);
}

} // namespace
