// The rules of scripts 1-499 that test, loop or compute, at the edges their table names.

#include "game/story/GameStoryRules.h"
#include "game/story/RuleBooks.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using storytest::StoryWorld;
using Minutes = std::map<int, int>;

namespace {

// Checks the story rules of scripts 1-499 case by case. Each case builds a fresh StoryWorld, sets
// held items, handed items, values, flags, companions or the clock, applies one script with Apply
// and then reads what changed. Results are read back through the state block's items, companions
// and flags, the values, the journal of notified lines, the parameter store and Next, the scene
// the rule requested. The two Minutes maps passed to StoryWorld give a script's own cost and each
// EX entry's cost in minutes. The expected frames count 300 frames per minute, so a frame count
// names the cost a rule chose. Several tests hand over an id other than the rule's item to take
// its kept branch.
TEST(LowRules, Adv224GivesUpOneItemAndPrefersItem12) {
    struct Case {
        std::vector<int> handed;
        std::vector<int> heldAfter;
        bool joins;
    };
    // Item 12 wins whenever it is handed, in any order: {12, 13} and {13, 12} both leave 13 held.
    // 13 alone is given up when 12 is missing. 14 or nothing leaves both items and no companion.
    const Case cases[] = {
        {{12, 13}, {13}, true},  {{13, 12}, {13}, true}, {{13}, {12}, true},
        {{14}, {12, 13}, false}, {{}, {12, 13}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.handed));
        StoryWorld world;
        world.game.GetStateBlock().AddItem(12);
        world.game.GetStateBlock().AddItem(13);
        HandOverList(world, c.handed);
        world.Apply(224);
        EXPECT_EQ(HeldItems(world), c.heldAfter);
        EXPECT_EQ(world.game.GetStateBlock().IsCompanion(12), c.joins);
        // The message to 12 goes out exactly once when 12 joins, and never otherwise.
        EXPECT_EQ(world.journal.With("OnMessage 12 ").size(), c.joins ? 1u : 0u);
    }
}

TEST(LowRules, Adv335RemovesEveryHandedItemAndJoins8OnlyOnAValueOfExactly2) {
    struct Case {
        std::vector<int> handed;
        std::map<int, int> values;
        std::vector<int> heldAfter;
        bool joins;
    };
    // Every handed item is removed whatever the values. A 2 in any single one of values 20, 21 or
    // 22 joins 8 on its own, so {1, 3, 5} with item 20 handed removes 20 but joins nobody.
    const Case cases[] = {
        {{19, 20, 21}, {}, {}, false},       {{20}, {{20, 1}, {21, 3}, {22, 5}}, {19, 21}, false},
        {{}, {{20, 2}}, {19, 20, 21}, true}, {{21, 19}, {{21, 2}}, {20}, true},
        {{}, {{22, 2}}, {19, 20, 21}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.handed) + " " + testing::PrintToString(c.values));
        StoryWorld world;
        for (int item : {19, 20, 21}) {
            world.game.GetStateBlock().AddItem(item);
        }
        HandOverList(world, c.handed);
        for (const auto& [k, v] : c.values) {
            world.SetValue(k, v);
        }
        world.Apply(335);
        EXPECT_EQ(HeldItems(world), c.heldAfter);
        EXPECT_EQ(world.game.GetStateBlock().IsCompanion(8), c.joins);
        // The event picture is marked seen exactly when 8 joins.
        EXPECT_EQ(world.game.GetSystemData()->IsCgSeen(EventCg::kA008a), c.joins);
        EXPECT_EQ(world.journal.With("OnMessage 8 ").size(), c.joins ? 1u : 0u);
    }
}

TEST(LowRules, Adv295CountsTheAttemptsUpTo2AndNotifies35FromTheSecond) {
    struct Case {
        int before;
        int after;
        bool notifies;
    };
    // EX 14 is 10 minutes: the day has frames enough.
    const Case cases[] = {{0, 1, false}, {1, 2, true}, {2, 2, true}, {5, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Only EX 14 (10 minutes) and EX 15 (20 minutes) cost anything here; the rule's own cost
        // map is empty.
        StoryWorld world(Minutes{}, Minutes{{14, 10}, {15, 20}});
        world.SetValue(17, c.before);
        // Value 16 is set so the test can see the rule clear it.
        world.SetValue(16, 1);
        world.Apply(295);
        EXPECT_EQ(world.Value(17), c.after);
        EXPECT_EQ(world.Value(16), 0);
        EXPECT_EQ(world.journal.With("OnMessage 35 ").size(), c.notifies ? 1u : 0u);
        EXPECT_EQ(world.Next(), SceneId::kPlaceSelect);
        // The plain place select: only the next scene.
        EXPECT_FALSE(world.store.Contains(RoutineKey::kHeroPosition.text));
        // 3000 frames are EX 14's 10 minutes at 300 frames a minute.
        EXPECT_EQ(world.game.GetClock().GetFrame(), 3000);
    }
}

TEST(LowRules, Adv295WithTheKeyStartsTheMazeOfItsAttempt) {
    StoryWorld world(Minutes{}, Minutes{{14, 10}, {15, 20}});
    // Value 15 at 1 takes the maze branch in place of the place select.
    world.SetValue(15, 1);
    world.SetValue(17, 2);
    world.Apply(295);
    EXPECT_EQ(world.Next(), SceneId::kMaze);
    // The maze costs EX 15's 20 minutes, not EX 14's 10.
    EXPECT_EQ(world.game.GetClock().GetFrame(), 20 * 300);
    EXPECT_TRUE(world.store.Contains("MazeScene::GameTime"));
    // The maze map is the one for the attempt number in value 17, here 2, which the rule leaves
    // unchanged.
    EXPECT_EQ(world.store.Get(ParamKey<std::string>{"MazeScene::MapFileName"}, ""),
              world.game.GetConfig().GetMazeMap(2).mapFile);
    EXPECT_EQ(world.Value(17), 2);
}

TEST(LowRules, Adv295ReturnsToTheMapWhenTheDayHasTooFewFramesLeft) {
    StoryWorld world(Minutes{}, Minutes{{14, 10}});
    GameClock& clock = world.game.GetClock();
    // Tick until fewer than 3000 frames, EX 14's 10 minutes, are left in the day.
    while (clock.GetFramesLeft() >= 3000) {
        clock.Tick();
    }
    world.SetValue(17, 1);
    world.Apply(295);
    // The attempt still counts up from 1 to 2 and notifies 35 even though the place select is not
    // requested.
    EXPECT_EQ(world.Value(17), 2);
    EXPECT_EQ(world.journal.With("OnMessage 35 ").size(), 1u);
    EXPECT_NE(world.Next(), SceneId::kPlaceSelect);
}

TEST(LowRules, Adv294ArrivesAtFiveStrictlyAfter) {
    struct Case {
        int arrival; // frame of arrival: now + travel
        bool played707;
        bool companion25;
        int next;
        int adv; // the script that follows, or -1
        int heroPlace;
    };
    // The assertion pins the limit at 54000 so the cases below land exactly on it and one frame
    // past it.
    const int five = StoryEffects::ClockFrameOf(17, 0);
    ASSERT_EQ(five, 54000);
    // Arriving at 54000 exactly counts as in time and moves the hero to place 10. One frame later
    // starts script 709, or 710 once flag 707 was raised, unless 25 is a companion, which keeps
    // the in-time path.
    const Case cases[] = {
        {five, false, false, SceneId::kRealTime, -1, 10},
        {five + 1, false, false, SceneId::kAdv, 709, -1},
        {five + 1, true, false, SceneId::kAdv, 710, -1},
        {five + 1, false, true, SceneId::kRealTime, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        StoryWorld world;
        // The chosen place is 4, so travel is measured from the hero's place to 4.
        world.store.SetInt64("PlaceSelectScene::NextPlace", 4);
        RTChara* hero = world.game.GetHero();
        ASSERT_NE(hero, nullptr);
        const int travel = world.game.GetConfig().GetTravelTime(hero->GetState().place, 4);
        GameClock& clock = world.game.GetClock();
        // Ticking to arrival minus travel makes now plus travel equal the case's arrival; the
        // ASSERT checks the clock really lands on that frame.
        while (clock.GetFrame() < c.arrival - travel) {
            clock.Tick();
        }
        ASSERT_EQ(clock.GetFrame() + travel, c.arrival);
        if (c.played707) {
            world.game.GetStateBlock().IncrementFlag(707);
        }
        world.game.GetStateBlock().SetCompanion(25, c.companion25);
        world.Apply(294);
        // Value 18 is set to 1 on every path.
        EXPECT_EQ(world.Value(18), 1);
        EXPECT_EQ(world.Next(), c.next);
        if (c.adv >= 0) {
            EXPECT_EQ(world.store.Get(RoutineKey::kAdvFileNo, -1), c.adv);
        } else {
            EXPECT_EQ(hero->GetState().place, c.heroPlace);
        }
    }
}

TEST(LowRules, Adv294ReadsPlace1WhenNoPlaceWasChosen) {
    StoryWorld world;
    RTChara* hero = world.game.GetHero();
    ASSERT_NE(hero, nullptr);
    const int travel = world.game.GetConfig().GetTravelTime(hero->GetState().place, 1);
    GameClock& clock = world.game.GetClock();
    // With no PlaceSelectScene::NextPlace stored, travel is measured to place 1. The loop stops at
    // the first frame where now plus that travel passes 54000, so the rule sees a late arrival.
    while (clock.GetFrame() + travel <= 54000) {
        clock.Tick();
    }
    world.Apply(294);
    EXPECT_EQ(world.Next(), SceneId::kAdv);
}

TEST(LowRules, Adv109NeverAddsASecondItem43) {
    for (bool holds : {false, true}) {
        SCOPED_TRACE(holds);
        StoryWorld world;
        world.game.GetStateBlock().AddItem(7);
        if (holds) {
            world.game.GetStateBlock().AddItem(43);
        }
        world.Apply(109);
        // Item 43 appears once whether or not it was already held, next to the untouched 7, and
        // value 106 is set either way.
        EXPECT_EQ(HeldItems(world), (std::vector<int>{7, 43}));
        EXPECT_EQ(world.Value(106), 1);
    }
}

TEST(LowRules, Adv158ChargesTheCostOfTheOutcomeAndNotifiesWithIt) {
    for (bool handed : {true, false}) {
        SCOPED_TRACE(handed);
        // Script 158 costs 2 minutes of its own, EX 4 costs 6 minutes and EX 5 costs 8 minutes.
        StoryWorld world(Minutes{{158, 2}}, Minutes{{4, 6}, {5, 8}});
        world.game.GetStateBlock().AddItem(22);
        world.HandOver({handed ? 22 : 21});
        world.Apply(158);
        // Handing item 22 costs EX 4: 6 × 300 = 1800 frames. Handing 21, which is not held, costs
        // EX 5: 8 × 300 = 2400 frames.
        EXPECT_EQ(world.game.GetClock().GetFrame(), handed ? 1800 : 2400);
        EXPECT_EQ(world.game.GetStateBlock().HasItem(22), !handed);
        EXPECT_EQ(world.game.GetStateBlock().IsCompanion(3), handed);
        if (handed) {
            // Each message carries the script number and the cost in frames.
            EXPECT_EQ(world.journal.With("OnMessage 0 "), (std::vector<std::string>{"OnMessage 0 158 1800"}));
            EXPECT_EQ(world.journal.With("OnMessage 3 "), (std::vector<std::string>{"OnMessage 3 158 1800"}));
        } else {
            EXPECT_TRUE(world.journal.With("OnMessage 3 ").empty());
        }
    }
}

TEST(LowRules, Adv195QueuesTheErrandWithTheNewCostWhenTheItemIsKept) {
    StoryWorld world(Minutes{{195, 2}}, Minutes{{8, 6}, {9, 8}});
    world.Apply(195);
    // With nothing handed, the errand of object 7 is queued with EX 9's 8 minutes, 2400 frames,
    // the same cost the clock shows.
    EXPECT_EQ(world.journal.With("RTChara007::"), (std::vector<std::string>{"RTChara007::QueueErrand 7 2400"}));
    EXPECT_EQ(world.game.GetClock().GetFrame(), 2400);
}

TEST(LowRules, Adv187NotesTheDayNumber) {
    StoryWorld world;
    world.game.GetStateBlock().SetDayIndex(6);
    world.Apply(187);
    EXPECT_EQ(world.Value(5), 1);
    // Value 7 is the day index plus one: index 6 gives 7.
    EXPECT_EQ(world.Value(7), 7);
}

TEST(LowRules, Adv24And25EndTheDayOnlyAfterTheOther) {
    for (int adv : {24, 25}) {
        const int other = adv == 24 ? 25 : 24;
        StoryWorld world;
        world.Apply(adv);
        EXPECT_EQ(world.Next(), SceneId::kRealTime) << adv;
        // A second run of the same script must still leave the day open.
        world.Apply(adv);
        EXPECT_EQ(world.Next(), SceneId::kRealTime) << adv << " again";
        // Only the other script, run after it, ends the day through the time-wait scene with
        // progress time -1.
        world.Apply(other);
        EXPECT_EQ(world.Next(), SceneId::kTimeWait) << other;
        EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, 0), -1);
    }
}

TEST(LowRules, Adv26WritesTheDayPlaceOf322WhereItsTypeKeepsIt) {
    StoryWorld world;
    // Six bytes leave room for the four-byte word the rule writes at the front.
    world.Object(322).GetState().extra = {1, 2, 3, 4, 5, 6};
    world.Apply(26);
    // Bytes 0-3 become the word 14, low byte first, and bytes 4 and 5 keep 5 and 6.
    EXPECT_EQ(world.Object(322).GetState().extra, (std::vector<unsigned char>{14, 0, 0, 0, 5, 6}));
    // Objects 323 and 324 get the same day place, 14.
    EXPECT_EQ(world.journal.With("RTChara323::SetDayPlace"),
              (std::vector<std::string>{"RTChara323::SetDayPlace 323 14", "RTChara323::SetDayPlace 324 14"}));
    EXPECT_EQ(world.journal.With("RTChara002::"), (std::vector<std::string>{"RTChara002::PlaceAt19 2"}));
    EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(2));
    EXPECT_EQ(world.Next(), SceneId::kResult);
}

TEST(LowRules, Adv26SkipsTheWordWhenObject322KeepsTooFewBytes) {
    StoryWorld world;
    // Three bytes are too few for the four-byte word, so the bytes stay as they were.
    world.Object(322).GetState().extra = {9, 9, 9};
    world.Apply(26);
    EXPECT_EQ(world.Object(322).GetState().extra, (std::vector<unsigned char>{9, 9, 9}));
    // The rest of the rule still runs.
    EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(2));
    EXPECT_EQ(world.Next(), SceneId::kResult);
}

TEST(LowRules, HandOverRulesActOnlyWithTheirItem) {
    struct Case {
        int adv;
        int item;
        int scene;               // the minigame started, or the map
        std::map<int, int> set;  // values the rule sets
        std::vector<int> joined; // companions the rule adds
    };
    // Each row is one script and the item it needs. The kept run hands item + 100 instead, which
    // is neither held nor the rule's item.
    const Case cases[] = {
        {12, 5, SceneId::kRealTime, {{1, 1}}, {}},
        {33, 7, SceneId::kRealTime, {}, {35}},
        {165, 8, SceneId::kPitching, {{3, 2}, {79, 0}}, {}},
        {215, 11, SceneId::kRealTime, {}, {10}},
        {261, 15, SceneId::kFlyHit, {{14, 1}, {79, 0}}, {}},
        {269, 16, SceneId::kUsa, {{79, 0}}, {}},
        {277, 17, SceneId::kRealTime, {{100, 1}}, {}},
        {289, 43, SceneId::kRealTime, {}, {38}},
        {312, 16, SceneId::kMusi, {{79, 0}}, {}},
    };
    for (const Case& c : cases) {
        for (bool handed : {true, false}) {
            SCOPED_TRACE("ADV " + std::to_string(c.adv) + (handed ? " handed" : " kept"));
            StoryWorld world;
            world.game.GetStateBlock().AddItem(c.item);
            // Value 79 starts at 5 so the rows that set it to 0 show the change, and a kept run
            // must leave it at 5.
            world.SetValue(79, 5);
            world.HandOver({handed ? c.item : c.item + 100});
            world.Apply(c.adv);
            EXPECT_EQ(world.Next(), handed ? c.scene : SceneId::kRealTime);
            for (const auto& [k, v] : c.set) {
                // On the kept path value 79 stays 5 and every other listed value stays 0.
                EXPECT_EQ(world.Value(k), handed ? v : (k == 79 ? 5 : 0)) << "value " << k;
            }
            for (int type : c.joined) {
                EXPECT_EQ(world.game.GetStateBlock().IsCompanion(type), handed) << "companion " << type;
            }
            // Only the pick-up rules keep the item; the minigame rules of 269 and 312 keep it too.
            const bool keeps = !handed || c.adv == 269 || c.adv == 261 || c.adv == 312;
            EXPECT_EQ(world.game.GetStateBlock().HasItem(c.item), keeps);
        }
    }
}

TEST(LowRules, Adv313AndAdv318) {
    {
        StoryWorld world;
        world.game.GetStateBlock().AddItem(18);
        world.HandOver({18});
        // Handing item 18 removes it, sets value 29 to 1 and puts the hero at place 3.
        world.Apply(313);
        EXPECT_FALSE(world.game.GetStateBlock().HasItem(18));
        EXPECT_EQ(world.Value(29), 1);
        EXPECT_EQ(world.game.GetHero()->GetState().place, 3);
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
    }
    {
        StoryWorld world;
        // Without the item the rule falls back to the place select and writes no night-day key.
        world.Apply(313);
        EXPECT_EQ(world.Next(), SceneId::kPlaceSelect);
        EXPECT_FALSE(world.store.Contains(RoutineKey::kNightDay.text));
    }
    {
        // Script 318 costs 1 minute of its own, EX 16 costs 2 minutes and EX 17 costs 3 minutes.
        StoryWorld world(Minutes{{318, 1}}, Minutes{{16, 2}, {17, 3}});
        world.SetValue(80, 1);
        world.game.GetStateBlock().AddItem(21);
        world.HandOver({16});
        world.Apply(318);
        // With value 80 at 1, handing 16 leaves 18 as the only held item in place of 21, and costs
        // EX 16: 2 × 300 = 600 frames.
        EXPECT_EQ(HeldItems(world), (std::vector<int>{18}));
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
        EXPECT_EQ(world.game.GetClock().GetFrame(), 600);
    }
    {
        StoryWorld world(Minutes{{318, 1}}, Minutes{{16, 2}, {17, 3}});
        world.HandOver({16});
        world.Apply(318);
        // Without value 80, the same handover starts the Musi minigame at the rule's own 1 minute,
        // 300 frames.
        EXPECT_EQ(world.Next(), SceneId::kMusi);
        EXPECT_EQ(world.game.GetClock().GetFrame(), 300);
    }
    {
        StoryWorld world(Minutes{{318, 1}}, Minutes{{16, 2}, {17, 3}});
        world.Apply(318);
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
        // Nothing handed costs EX 17: 3 × 300 = 900 frames.
        EXPECT_EQ(world.game.GetClock().GetFrame(), 900);
    }
}

TEST(LowRules, MazesAndTheCompanionPairOf230) {
    for (int adv : {291, 292, 293}) {
        StoryWorld world;
        world.Apply(adv);
        EXPECT_EQ(world.Next(), SceneId::kMaze) << adv;
        EXPECT_TRUE(world.store.Contains("MazeScene::MapFileName"));
        // Scripts 291, 292 and 293 load maze maps 0, 1 and 2.
        EXPECT_EQ(world.store.Get(ParamKey<std::string>{"MazeScene::MapFileName"}, ""),
                  world.game.GetConfig().GetMazeMap(adv - 291).mapFile);
    }
    for (int adv : {230, 234}) {
        for (int v11 : {0, 1}) {
            StoryWorld world;
            // Value 12 is set in both runs; value 11 alone decides whether 24 joins.
            world.SetValue(12, 1);
            world.SetValue(11, v11);
            world.Apply(adv);
            EXPECT_EQ(world.game.GetStateBlock().IsCompanion(24), v11 == 1) << adv;
        }
    }
}

} // namespace
