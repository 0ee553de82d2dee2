// Every script number, once on the new game of the sample data set as it starts and once on a world where the
// story is far along in odd ways: no rule may crash, and the scene keys it leaves must be ones the router can
// follow.

#include "game/story/GameStoryRules.h"
#include "game/world/GameState.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "tests/support/FileTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// The script numbers of one block: the three handlers' ranges, with the numbers outside every range in the first.
std::vector<int> ScriptNumbers(int block) {
    std::vector<int> numbers;
    if (block == 0) {
        numbers = {-1, 1500, 5000};
    }
    for (int n = block * 500; n < (block + 1) * 500; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// (rich world, block of script numbers)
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

    // A fresh new game; `rich` turns it into a world far along in the story, from the seed.
    void NewWorld(bool rich, std::uint32_t seed, SceneParameterStore& store) {
        mGame.NewGame(0, "Yamada", "Taro");
        if (!rich) {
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
        for (int adv : ScriptNumbers(block)) {
            SCOPED_TRACE("ADV " + std::to_string(adv));
            SceneParameterStore store;
            NewWorld(rich, 20261214u + static_cast<std::uint32_t>(adv + 1), store);
            mGame.ApplyAdvResult(adv, store);
            ExpectRoutable(adv, store);
            if (HasFailure()) {
                return;
            }
        }
    }

    GameState mGame;
};

TEST_P(StorySmoke, EveryScriptLeavesARoutableScene) {
    const auto [rich, block] = GetParam();
    PlayEveryScript(rich, block);
}

INSTANTIATE_TEST_SUITE_P(NewGameAndRichWorld, StorySmoke, testing::Combine(testing::Bool(), testing::Range(0, 3)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Rich" : "NewGame") + "Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
