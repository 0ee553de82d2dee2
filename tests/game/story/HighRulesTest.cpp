// The rules of scripts 1000-1499 and the shape of their table.

#include "game/shell/EventCgTable.h"
#include "game/story/GameStoryRules.h"
#include "game/story/RuleBooks.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using storytest::StoryWorld;
using Minutes = std::map<int, int>;

namespace {

// The scripts with a rule, as the table of the 1000-1499 block lists them.
constexpr int kRuledScripts[] = {1050, 1051, 1052, 1053, 1054, 1055, 1057, 1058, 1059, 1060, 1061, 1062, 1064,
                                 1065, 1066, 1067, 1069, 1070, 1071, 1072, 1073, 1075, 1076, 1077, 1078, 1079,
                                 1081, 1082, 1083, 1085, 1086, 1087, 1089, 1201, 1203, 1496, 1497, 1498, 1499};

// Data row numbers must already be sorted. After the code numbers are added and everything is
// sorted, adjacent_find catches any number with two rules, whether listed twice or in both the
// data and the code. The final equality then requires the union to match kRuledScripts exactly.
TEST(HighRulesTable, DataAndCodeTogetherCoverTheTableOnce) {
    const RuleBook& book = HighRules();
    std::vector<int> numbers;
    for (const RuleRow& row : book.rows) {
        numbers.push_back(row.adv);
    }
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    numbers.insert(numbers.end(), book.codeNumbers.begin(), book.codeNumbers.end());
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "a number with two rules";
    EXPECT_EQ(numbers, std::vector<int>(std::begin(kRuledScripts), std::end(kRuledScripts)));
}

TEST(HighRulesTable, TheCodeHasACaseForItsNumbersOnly) {
    StoryWorld world;
    const RuleBook& book = HighRules();
    for (int adv = 1000; adv < 1500; ++adv) {
        // A fresh StoryEffects is built for each number, so one script's effects cannot affect the
        // next check.
        StoryEffects fx(world.game, world.store, adv, 0);
        const bool listed = std::find(book.codeNumbers.begin(), book.codeNumbers.end(), adv) != book.codeNumbers.end();
        // code returns true for exactly the numbers in codeNumbers and false for every other
        // number from 1000 to 1499.
        EXPECT_EQ(book.code(fx), listed) << "ADV " << adv;
    }
}

TEST(HighRulesTable, PictureNumbersMatchTheEventPictureTable) {
    // Each named constant must equal the index the picture table finds for its file name.
    EXPECT_EQ(EventCg::kEs3202c, EventCgTable::FindIndex("es3202c.dgf"));
    EXPECT_EQ(EventCg::kEs3301b, EventCgTable::FindIndex("es3301b.dgf"));
    EXPECT_EQ(EventCg::kEs3301c, EventCgTable::FindIndex("es3301c.dgf"));
    EXPECT_EQ(EventCg::kEs3301e, EventCgTable::FindIndex("es3301e.dgf"));
    EXPECT_EQ(EventCg::kEs4502b, EventCgTable::FindIndex("es4502b.dgf"));
    // And every picture a data row names.
    for (const RuleBook* book : {&LowRules(), &MidRules(), &HighRules()}) {
        for (const RuleRow& row : book->rows) {
            for (const Effect& effect : row.effects) {
                if (effect.op == EffectOp::kPictureSeen) {
                    EXPECT_EQ(effect.a, EventCgTable::FindIndex(effect.text)) << effect.text;
                }
            }
        }
    }
}

TEST(HighRules, Adv1073MarksItsPictureAndStaysOnTheMap) {
    StoryWorld world;
    world.Apply(1073);
    const std::vector<std::string> expected = {
        "picture es3202c.dgf seen", "value 84 := 1",    "value 75 := 1",    "notify 32 arg 0",  "notify 327 arg 0",
        "notify 328 arg 0",         "notify 329 arg 0", "notify 330 arg 0", "notify 331 arg 0", "notify 332 arg 0",
        "notify 333 arg 0",         "notify 334 arg 0", "notify 335 arg 0", "notify 336 arg 0", "recollection 18"};
    // The full trace is compared in order. The picture is marked first and the recollection
    // unlocked last.
    EXPECT_EQ(world.trace, expected);
    EXPECT_TRUE(world.game.GetSystemData()->IsCgSeen(EventCgTable::FindIndex("es3202c.dgf")));
    EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(18));
    // kRealTime as the next scene is what the test name calls staying on the map.
    EXPECT_EQ(world.Next(), SceneId::kRealTime);
    // The 11 OnMessage entries match the 11 notify lines in the trace.
    EXPECT_EQ(world.journal.With("OnMessage ").size(), 11u);
}

TEST(HighRules, Adv1496LeadsToTheFestivalOnlyWhenValue111Is1) {
    {
        StoryWorld world;
        // Only value 111 = 1 sets day index 29, goes to kTimeWait and stores -1 as the progress
        // time.
        world.SetValue(111, 1);
        world.Apply(1496);
        EXPECT_EQ(world.game.GetStateBlock().GetDayIndex(), 29);
        EXPECT_EQ(world.Next(), SceneId::kTimeWait);
        EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, 0), -1);
    }
    // Both 0 and 2 leave the day index at 0 and stay on the map, so the rule tests for exactly 1.
    for (int value : {0, 2}) {
        SCOPED_TRACE(value);
        StoryWorld world;
        world.SetValue(111, value);
        world.Apply(1496);
        EXPECT_EQ(world.game.GetStateBlock().GetDayIndex(), 0);
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
    }
}

TEST(HighRules, ChallengeGamesUseTheHarderLevel) {
    struct Case {
        int adv;
        int item; // 0: no item needed
        int scene;
        const char* levelKey;
    };
    const Case cases[] = {
        {1055, 16, SceneId::kMusi, "MusiScene::GameLevel"},
        {1061, 0, SceneId::kLibrary, "LibScene::GameLevel"},
        {1064, 0, SceneId::kLibrary, "LibScene::GameLevel"},
        {1066, 15, SceneId::kFlyHit, "SceneFlyHit::GameLevel"},
        {1069, 15, SceneId::kFlyHit, "SceneFlyHit::GameLevel"},
        {1075, 16, SceneId::kUsa, "UsaScene::GameLevel"},
        {1087, 16, SceneId::kUsa, "UsaScene::GameLevel"},
        {1078, 0, SceneId::kBatting, "BattingScene::GameLevel"},
        {1081, 0, SceneId::kBatting, "BattingScene::GameLevel"},
        {1082, 0, SceneId::kPitching, "PitchingScene::GameLevel"},
        {1085, 0, SceneId::kPitching, "PitchingScene::GameLevel"},
    };
    for (const Case& c : cases) {
        for (int gameLevel : {0, 1}) {
            SCOPED_TRACE("ADV " + std::to_string(c.adv) + " game level " + std::to_string(gameLevel));
            StoryWorld world;
            // Both game levels are tried on a fresh world, checking the scene, value 79 and the
            // stored level for each.
            world.game.GetStateBlock().SetGameLevel(gameLevel);
            if (c.item != 0) {
                // The needed item is handed over before the script runs. An item of 0 skips this
                // step.
                world.HandOver({c.item});
            }
            world.Apply(c.adv);
            EXPECT_EQ(world.Next(), c.scene);
            EXPECT_EQ(world.Value(79), 1);
            // EASY (game level 0) is played at NORMAL, NORMAL at HARD.
            EXPECT_EQ(world.store.GetIntOrDefault(c.levelKey, -1), gameLevel == 0 ? 1 : 0);
        }
        // Handing over c.item + 1, a different item, makes the script stay on the map with value
        // 79 at 0 and no level key stored.
        if (c.item != 0) {
            SCOPED_TRACE("ADV " + std::to_string(c.adv) + " without the item");
            StoryWorld world;
            world.HandOver({c.item + 1});
            world.Apply(c.adv);
            EXPECT_EQ(world.Next(), SceneId::kRealTime);
            EXPECT_EQ(world.Value(79), 0);
            EXPECT_FALSE(world.store.Contains(c.levelKey));
        }
    }
}

TEST(HighRules, HandedItemsChooseTheAlternativeCost) {
    struct Case {
        int adv;
        int item;
        bool handed;
        int minutes;
        std::vector<int> values; // set to 1
        int recollection;        // -1: none
    };
    // EX k costs k + 1 minutes here.
    Minutes ex;
    // EX k maps to k + 1 minutes for k from 0 to 39.
    for (int k = 0; k < 40; ++k) {
        ex[k] = k + 1;
    }
    const Case cases[] = {
        {1058, 40, true, 29, {70}, 17}, {1058, 40, false, 30, {}, -1},  {1060, 41, true, 31, {71}, 19},
        {1060, 41, false, 32, {}, -1},  {1071, 42, true, 33, {74}, 16}, {1071, 42, false, 34, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ADV " + std::to_string(c.adv) + (c.handed ? " handed" : " kept"));
        StoryWorld world(Minutes{{c.adv, 5}}, ex);
        world.game.GetStateBlock().AddItem(c.item);
        world.HandOver({c.handed ? c.item : 1});
        world.Apply(c.adv);
        // The expected progress time is minutes × 300 when that is over 9000, otherwise -1. For
        // 1058, 29 × 300 = 8700 and 30 × 300 = 9000 both give -1. For 1060 handed, 31 × 300 = 9300
        // is stored as is.
        EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, 0), c.minutes * 300 > 9000 ? c.minutes * 300 : -1);
        // The item was added to the state first, so it stays only when the other item, 1, was
        // handed over instead.
        EXPECT_EQ(world.game.GetStateBlock().HasItem(c.item), !c.handed);
        for (int value : c.values) {
            EXPECT_EQ(world.Value(value), 1) << "value " << value;
        }
        if (c.recollection >= 0) {
            EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(c.recollection));
        }
    }
}

TEST(HighRules, Adv1060MarksThreePictures) {
    StoryWorld world;
    world.game.GetStateBlock().AddItem(41);
    world.HandOver({41});
    world.Apply(1060);
    // All three pictures must be marked by one run of 1060 with item 41 handed over.
    for (const char* name : {"es3301e.dgf", "es3301b.dgf", "es3301c.dgf"}) {
        EXPECT_TRUE(world.game.GetSystemData()->IsCgSeen(EventCgTable::FindIndex(name))) << name;
    }
}

TEST(HighRules, Adv1077DependsOnValue77) {
    Minutes ex{{2, 4}, {3, 6}};
    {
        StoryWorld world(Minutes{}, ex);
        world.SetValue(77, 1);
        world.Apply(1077);
        // With value 77 = 1, object 320 is notified with 1800, recollection 25 unlocks and the
        // clock is at frame 1800. Without it there is no notify, and the frame is 1200.
        EXPECT_EQ(world.journal.With("OnMessage 320"), (std::vector<std::string>{"OnMessage 320 1077 1800"}));
        EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(25));
        EXPECT_EQ(world.game.GetClock().GetFrame(), 1800);
    }
    StoryWorld world(Minutes{}, ex);
    world.Apply(1077);
    EXPECT_TRUE(world.journal.With("OnMessage 320").empty());
    EXPECT_EQ(world.game.GetClock().GetFrame(), 1200);
}

TEST(HighRules, Adv1053NotifiesAndUnlocksOnlyWhenValue68Is1) {
    for (const int value : {0, 1}) {
        SCOPED_TRACE(value);
        StoryWorld world;
        world.SetValue(68, value);
        world.Apply(1053);
        // Only value 68 = 1 gives one OnMessage to 37 and unlocks recollection 23. Both values
        // stay on the map.
        EXPECT_EQ(world.journal.With("OnMessage 37 ").size(), value == 1 ? 1u : 0u);
        EXPECT_EQ(world.game.GetSystemData()->IsRecollectionUnlocked(23), value == 1);
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
    }
}

TEST(HighRules, Adv1201StoresTwoEmptyNames) {
    StoryWorld world;
    world.Apply(1201);
    // Both names are seeded with "x", so empty strings afterwards prove the call overwrote them.
    std::string first = "x";
    std::string last = "x";
    ASSERT_TRUE(world.game.GetSystemData()->GetRecollectionNames(28, first, last));
    EXPECT_EQ(first, "");
    EXPECT_EQ(last, "");
}

TEST(HighRules, RecollectionsKeepTheHerosNamesForTheReplay) {
    StoryWorld world;
    world.Apply(1051);
    std::string first;
    std::string last;
    // The names saved with recollection 20 by 1051 are fed to a new game's reset, and that game
    // must show them as its hero's names.
    ASSERT_TRUE(world.game.GetSystemData()->GetRecollectionNames(20, first, last));
    GameState replay;
    replay.ResetForNewGame(0, first, last);
    EXPECT_EQ(replay.GetStateBlock().GetFirstNameText(), "Yamada");
    EXPECT_EQ(replay.GetStateBlock().GetLastNameText(), "Taro");
}

TEST(HighRules, ClosingScriptsReturnToTheTitleWithRegularPlay) {
    for (int adv : {1497, 1498, 1499}) {
        SCOPED_TRACE(adv);
        StoryWorld world;
        // The loaded flag is cleared first, so finding it true afterwards proves the script set
        // it.
        world.game.GetSystemData()->SetGameLoaded(false);
        world.Apply(adv);
        EXPECT_EQ(world.Next(), SceneId::kTitle);
        EXPECT_TRUE(world.game.GetSystemData()->IsGameLoaded());
    }
}

TEST(HighRules, DayEndAndResultScripts) {
    struct Case {
        int adv;
        int next;
        int value;
        int recollection;
    };
    // A value of -1 means no value or recollection check for that case.
    const Case cases[] = {
        {1050, SceneId::kTimeWait, 64, 8}, {1062, SceneId::kTimeWait, 72, 15}, {1203, SceneId::kResult, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adv);
        StoryWorld world;
        world.Apply(c.adv);
        EXPECT_EQ(world.Next(), c.next);
        if (c.value >= 0) {
            EXPECT_EQ(world.Value(c.value), 1);
            EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(c.recollection));
        }
    }
}

TEST(HighRules, PlaceCountersAndItems) {
    StoryWorld world;
    StateBlock& state = world.game.GetStateBlock();
    // The open count of place 5 is recorded first. 1054 lowers it by one and 1086 brings it back.
    const int place5 = state.GetPlaceOpen(5);
    world.Apply(1054);
    EXPECT_EQ(state.GetPlaceOpen(5), place5 - 1);
    EXPECT_EQ(world.journal.With("OnMessage 0 "), (std::vector<std::string>{"OnMessage 0 1054 0"}));
    world.Apply(1086);
    EXPECT_EQ(state.GetPlaceOpen(5), place5);

    // 1059 gives item 41 and takes object 536 off the map, to place 0. 1067 gives item 42 and sets
    // value 82.
    world.Apply(1059);
    EXPECT_TRUE(state.HasItem(41));
    EXPECT_EQ(world.Object(536).GetState().place, 0);
    world.Apply(1067);
    EXPECT_TRUE(state.HasItem(42));
    EXPECT_EQ(world.Value(82), 1);
}

} // namespace
