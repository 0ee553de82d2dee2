// Whole games on the sample data set, played the way the scene routing hands the game from scene to scene: every
// requested script is finished through the game state (its rule runs), the map's time runs out through
// AdvanceTime until the day's closing script is asked for, and the time-progress and result scenes are finished
// the same way. From a new game through the weekly skipped days to the festival on day 31.

#include "game/story/GameStoryRules.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "tests/support/FileTestFolder.h"
#include "tests/support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kStoryDataDir = DW_SAMPLE_DATA;

struct PlayedScript {
    int day;
    int adv;
    int next;
    bool operator==(const PlayedScript&) const = default;
};

void PrintTo(const PlayedScript& p, std::ostream* out) {
    *out << "{day " << p.day << ", ADV " << p.adv << ", next " << p.next << "}";
}

class StoryDaysTest : public FileTestFolder {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        for (const char* pack : {"event.dat", "std.dat", "etc.dat"}) {
            ASSERT_EQ(mLoader.AddPackFile((kStoryDataDir + "/" + pack).c_str()), TovPackFileLoader::kAddOk) << pack;
        }
        std::filesystem::copy_file(kStoryDataDir + "/game_config.txt", mFolder / "game_config.txt");
        mGame.SetSystemData(make_smart<SystemData>("data"));
        GameStoryRules::Install(mGame);
        mGame.SetTimeProgressInline(true);
    }

    // The day's objects are taken off after each morning's placement: the story's course does not depend on
    // them, and a day of every object would cost seconds.
    void EmptyTheDay() { GameStateTestAccess::DayObjects(mGame).clear(); }

    void NewGame() {
        mStore.SetInt64("TitleScene::NextScene", 0);
        mGame.OnSceneFinished(SceneId::kTitle, mStore);
        EmptyTheDay();
    }

    int Next() const { return mStore.Get(RoutineKey::kNextScene, -1); }

    // Follows the scenes until the game leaves for the title (or another scene the run does not play).
    void Play(int sceneLimit) {
        for (int i = 0; i < sceneLimit; ++i) {
            switch (Next()) {
            case SceneId::kAdv:
                FinishScript();
                break;
            case SceneId::kRealTime:
                mGame.AdvanceTime(mGame.GetClock().GetFramesLeft(), mStore);
                ASSERT_NE(Next(), SceneId::kRealTime) << "day " << mGame.GetDayNumber() << " ended without a script";
                break;
            case SceneId::kTimeWait:
                (void)mGame.StartTimeProgress(mStore.Get(RoutineKey::kProgressTime, -1));
                ASSERT_TRUE(mGame.FinishTimeProgress());
                mGame.OnSceneFinished(SceneId::kTimeWait, mStore);
                break;
            case SceneId::kResult:
                if (mPreset && mGame.GetDayNumber() + 1 == mPresetBeforeDay) {
                    mPreset(mGame.GetStateBlock());
                }
                mGame.OnSceneFinished(SceneId::kResult, mStore);
                EmptyTheDay();
                mRegularPlayAtMorning[mGame.GetDayNumber()] = mGame.GetSystemData()->IsGameLoaded();
                break;
            default:
                return;
            }
        }
        FAIL() << "still playing after " << sceneLimit << " scenes";
    }

    void FinishScript() {
        const int adv = mStore.Get(RoutineKey::kAdvFileNo, -1);
        const auto items = mHanded.find(adv);
        const std::vector<int> handed = items != mHanded.end() ? items->second : std::vector<int>{};
        mStore.Set(ParamKey<std::int64_t>{"ADVScene::SelectIconNum"}, static_cast<std::int64_t>(handed.size()));
        for (std::size_t j = 0; j < handed.size(); ++j) {
            mStore.SetInt64("ADVScene::SelectIconNo" + std::to_string(j), handed[j]);
        }
        const int day = mGame.GetDayNumber();
        mGame.OnSceneFinished(SceneId::kAdv, mStore);
        mPlayed.push_back({day, adv, Next()});
    }

    // Days 1-30 as they come without a story of their own: the opening and closing scripts of each day, the
    // seventh day of each week skipped.
    static std::vector<PlayedScript> PlainMonth() {
        std::vector<PlayedScript> played = {{1, 1201, SceneId::kRealTime}, {1, 1203, SceneId::kResult}};
        for (int day = 2; day <= 30; ++day) {
            if (day % 7 == 0) {
                continue;
            }
            played.push_back({day, 1202, SceneId::kRealTime});
            played.push_back({day, 1203, SceneId::kResult});
        }
        return played;
    }

    void ExpectRegularPlayOnlyOffOnTheFestivalMorning() {
        for (const auto& [day, on] : mRegularPlayAtMorning) {
            EXPECT_EQ(on, day != 31) << "day " << day;
        }
        EXPECT_EQ(mRegularPlayAtMorning.size(), 26u);
        EXPECT_TRUE(mGame.GetSystemData()->IsGameLoaded()) << "the closing rule turns regular play on again";
    }

    GameState mGame;
    SceneParameterStore mStore;
    std::vector<PlayedScript> mPlayed;
    std::map<int, bool> mRegularPlayAtMorning;
    std::map<int, std::vector<int>> mHanded;
    int mPresetBeforeDay = 0;
    std::function<void(StateBlock&)> mPreset;
};

constexpr int kSceneLimit = 400;

TEST_F(StoryDaysTest, AMonthWithoutCompanionsEndsWithTheSmallFestival) {
    NewGame();
    Play(kSceneLimit);
    std::vector<PlayedScript> expected = PlainMonth();
    expected.push_back({31, 1498, SceneId::kTitle});
    EXPECT_EQ(mPlayed, expected);
    ExpectRegularPlayOnlyOffOnTheFestivalMorning();
    EXPECT_FALSE(mGame.GetSystemData()->IsBonusAdvUnlocked());
}

TEST_F(StoryDaysTest, FiveMembersOfGroups1And2MakeTheFullFestival) {
    mPresetBeforeDay = 31;
    mPreset = [](StateBlock& state) {
        for (int type : {1, 2, 5, 8, 9, 10, 11, 23, 27, 29}) {
            state.SetCompanion(type, true);
        }
    };
    NewGame();
    Play(kSceneLimit);
    std::vector<PlayedScript> expected = PlainMonth();
    expected.push_back({31, 1497, SceneId::kTitle});
    EXPECT_EQ(mPlayed, expected);
    ExpectRegularPlayOnlyOffOnTheFestivalMorning();
}

TEST_F(StoryDaysTest, TheFestivalWithCompanion20LeadsThroughTheEnding) {
    mPresetBeforeDay = 31;
    mPreset = [](StateBlock& state) {
        state.SetParam(28, 20);
        for (int type : {1, 2, 5, 8, 9, 12, 22, 24, 26, 30, 36, 38, 10, 11, 23, 27, 29, 31, 32, 33, 34, 37}) {
            state.SetCompanion(type, true);
        }
        state.SetFlagValue(982, 1);
    };
    NewGame();
    Play(kSceneLimit);
    std::vector<PlayedScript> expected = PlainMonth();
    expected.push_back({31, 990, SceneId::kAdv});
    expected.push_back({31, 1499, SceneId::kTitle});
    EXPECT_EQ(mPlayed, expected);
    ExpectRegularPlayOnlyOffOnTheFestivalMorning();
    EXPECT_TRUE(mGame.GetSystemData()->IsBonusAdvUnlocked());
}

// The sample maps leave the spots of the position events and the props the story places walkable.
TEST_F(StoryDaysTest, TheSampleMapsHoldThePositionEventsAndTheStoryProps) {
    NewGame();
    struct Spot {
        int place;
        int x;
        int y;
    };
    std::vector<Spot> spots = {{12, 15, 58}, {2, 6, 18}, {2, 6, 19}, {15, 9, 29}};
    for (int x = 14; x <= 37; ++x) {
        for (int y = 7; y <= 27; ++y) {
            spots.push_back({1, x, y});
        }
    }
    for (int x = 2; x <= 9; ++x) {
        for (int y = 9; y <= 17; ++y) {
            spots.push_back({17, x, y});
        }
    }
    // The props on every place they stand in or are moved to.
    for (const auto& [id, places] :
         std::map<int, std::vector<int>>{{185, {2}}, {186, {2}}, {187, {2}}, {349, {17}}, {350, {17}}, {351, {11}}}) {
        const RTChara* prop = mGame.GetRegistry()->Find(id);
        ASSERT_NE(prop, nullptr) << id;
        for (int place : places) {
            spots.push_back({place, prop->GetState().x / 16, prop->GetState().y / 16});
        }
    }
    for (const Spot& spot : spots) {
        const Place* place = mGame.GetPlace(spot.place);
        const TovMapFile::Cell* cell = place->GetCell(spot.x, spot.y);
        ASSERT_NE(cell, nullptr) << "place " << spot.place << " (" << spot.x << ", " << spot.y << ")";
        EXPECT_FALSE(cell->IsBlocked()) << "place " << spot.place << " (" << spot.x << ", " << spot.y << ")";
    }
}

} // namespace
