// The rules of scripts 500-996 that test, loop or compute, at the edges their table names.

#include "game/story/GameStoryRules.h"
#include "game/story/RuleBooks.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using storytest::StoryWorld;
using Minutes = std::map<int, int>;

namespace {

// EX k costs k + 1 minutes: the cost a rule chose shows on the clock.
Minutes ExPlusOne() {
    // Checks the story rules of scripts 500-996 the same way as the lower block. Each case builds
    // a fresh StoryWorld, sets items, handed items, values or companions, applies one script and
    // reads items, values, companions, the journal, the trace, the store and the next scene.
    // ExPlusOne gives every EX entry 0-39 its own cost, so the frames on the clock or in the
    // progress-time key show which EX a rule chose: EX k shows as (k + 1) × 300 frames.
    // JoinThreeOfGroup2 prepares the crowd count that scripts 723 and 732 read. Some tests read
    // world.trace, the lines a rule records in order, to check the order in which it acts.
    Minutes ex;
    for (int k = 0; k < 40; ++k) {
        // EX 0 costs 1 minute, so even the first entry moves the clock.
        ex[k] = k + 1;
    }
    return ex;
}

TEST(MidRules, Adv608StartsTheCompanyWithItem23OrValue25) {
    struct Case {
        bool handed;
        int value25;
        bool starts;
    };
    // The company starts when item 23 is handed, when value 25 is 1, or both. Only neither case
    // leaves it unstarted with item 23 still held.
    const Case cases[] = {{true, 0, true}, {false, 1, true}, {true, 1, true}, {false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.handed) + " " + std::to_string(c.value25));
        StoryWorld world;
        world.game.GetStateBlock().AddItem(23);
        world.SetValue(25, c.value25);
        if (c.handed) {
            world.HandOver({23});
        }
        world.Apply(608);
        // Starting takes item 23 even when value 25 alone opened the way.
        EXPECT_EQ(world.game.GetStateBlock().HasItem(23), !c.starts);
        // Value 28 gets 36, the same number as the object type that starts accompanying, and value
        // 27 gets 1.
        EXPECT_EQ(world.Value(28), c.starts ? 36 : 0);
        EXPECT_EQ(world.Value(27), c.starts ? 1 : 0);
        EXPECT_EQ(world.journal.With("RTChara036::StartAccompanying").size(), c.starts ? 1u : 0u);
        EXPECT_EQ(world.journal.With("OnMessage 131 ").size(), c.starts ? 1u : 0u);
    }
}

TEST(MidRules, Adv512PrefersItem32Then34Then33) {
    struct Case {
        std::vector<int> handed;
        int value65;
        int ex;
        std::vector<int> heldAfter;
        bool joins27;
        bool recollection12;
    };
    // Handed 32 wins and joins 27 at EX 35. Otherwise 34 is taken at EX 35. 33 alone unlocks
    // recollection 12 at EX 34 with value 65 at 1, but takes nothing at EX 35 with value 65 at 0.
    // An unheld 31 costs EX 36.
    const Case cases[] = {
        {{33, 34, 32}, 1, 35, {33, 34}, true, false}, {{33, 34}, 1, 35, {32, 33}, false, false},
        {{33}, 1, 34, {32, 34}, false, true},         {{33}, 0, 35, {32, 33, 34}, false, false},
        {{31}, 1, 36, {32, 33, 34}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.handed) + " value 65 = " + std::to_string(c.value65));
        StoryWorld world(Minutes{}, ExPlusOne());
        for (int item : {32, 33, 34}) {
            world.game.GetStateBlock().AddItem(item);
        }
        world.SetValue(65, c.value65);
        HandOverList(world, c.handed);
        world.Apply(512);
        // Every one of these costs goes through the time-progress scene.
        EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, 0), (c.ex + 1) * 300);
        EXPECT_EQ(HeldItems(world), c.heldAfter);
        EXPECT_EQ(world.game.GetStateBlock().IsCompanion(27), c.joins27);
        EXPECT_EQ(world.game.GetSystemData()->IsRecollectionUnlocked(12), c.recollection12);
    }
}

TEST(MidRules, Adv510AddsTheChosenItemAndAlwaysHidesTheIcon) {
    // Choices 1-3 add items 32-34; -1, 0 and 4 fall outside that range and add nothing.
    for (int choice : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(choice);
        StoryWorld world(Minutes{}, ExPlusOne());
        world.Object(342).GetState().icon = 5;
        world.SetValue(47, choice);
        world.Apply(510);
        const bool chosen = choice >= 1 && choice <= 3;
        EXPECT_EQ(HeldItems(world), chosen ? std::vector<int>{31 + choice} : std::vector<int>{});
        EXPECT_EQ(world.Value(46), chosen ? 1 : 0);
        // A choice costs EX 12 (13 minutes, 3900 frames); no choice costs EX 13 (14 minutes, 4200
        // frames).
        EXPECT_EQ(world.game.GetClock().GetFrame(), chosen ? 13 * 300 : 14 * 300);
        // The icon of object 342 is cleared from the 5 set above, for every choice.
        EXPECT_EQ(world.Object(342).GetState().icon, 0);
    }
}

TEST(MidRules, Adv601And604PassTheirArrivalCosts) {
    // ADV 601 and 604 cost 4 minutes of their own, EX 1 is 2 minutes.
    const Minutes own{{601, 4}, {604, 4}};
    struct Case {
        int adv;
        int wait;
    };
    // 601 passes a wait of 1200 frames, 4 minutes; 604 passes 600 frames, 2 minutes.
    for (const Case& c : {Case{601, 1200}, Case{604, 600}}) {
        SCOPED_TRACE(c.adv);
        StoryWorld world(own, ExPlusOne());
        world.SetValue(24, 1);
        world.Apply(c.adv);
        EXPECT_EQ(world.journal.With("RTChara036::ReturnToPlace19"),
                  (std::vector<std::string>{"RTChara036::ReturnToPlace19 36 " + std::to_string(c.wait)}));
        EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(36));
        // The message to 131 carries -1 and 0, not the script and its cost.
        EXPECT_EQ(world.journal.With("OnMessage 131 "), (std::vector<std::string>{"OnMessage 131 -1 0"}));
        EXPECT_EQ(world.game.GetClock().GetFrame(), 600) << "both end on EX 1";
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
    }
    for (int adv : {601, 604}) {
        SCOPED_TRACE(std::to_string(adv) + " before the batting game is won");
        StoryWorld world(own, ExPlusOne());
        world.game.GetStateBlock().SetGameLevel(1);
        world.Apply(adv);
        EXPECT_EQ(world.Next(), SceneId::kBatting);
        // Game level 1 must reach the batting scene unchanged through its GameLevel key.
        EXPECT_EQ(world.store.GetIntOrDefault("BattingScene::GameLevel", -1), 1);
        // The batting branch costs EX 0's 1 minute, and 36 does not join.
        EXPECT_EQ(world.game.GetClock().GetFrame(), 300);
        EXPECT_FALSE(world.game.GetStateBlock().IsCompanion(36));
    }
}

// Three members of role group 2 joined: the crowd extras 440-442 stand for them.
void JoinThreeOfGroup2(StoryWorld& world) {
    // Types 10, 11 and 23 make the group-2 count 3; the ASSERT fails the test if they do not.
    for (int type : {10, 11, 23}) {
        world.game.GetStateBlock().SetCompanion(type, true);
    }
    ASSERT_EQ(world.game.GetStateBlock().CountGroupCompanions(2, 2), 3);
}

TEST(MidRules, Adv723And732PoseTheGroup2Crowd) {
    StoryWorld world;
    JoinThreeOfGroup2(world);
    world.Apply(723);
    // There is one crowd extra per group member: 440-442 get motion 40, and 443, a fourth, is left
    // alone.
    EXPECT_EQ(world.journal.With("RTChara323::SetDayMotion"),
              (std::vector<std::string>{"RTChara323::SetDayMotion 440 40", "RTChara323::SetDayMotion 441 40",
                                        "RTChara323::SetDayMotion 442 40"}));
    for (int id : {440, 441, 442}) {
        EXPECT_EQ(world.Object(id).GetState().motion, 40) << id;
    }
    EXPECT_NE(world.Object(443).GetState().motion, 40);
    // Value 36 records the count, 3.
    EXPECT_EQ(world.Value(36), 3);

    // The journal is cleared so only script 732's lines are compared next.
    world.journal.lines.clear();
    world.SetValue(37, 1);
    world.Apply(732);
    // Script 732 turns 441 and 442 to motion 39 and leaves 440 at 40.
    EXPECT_EQ(world.journal.With("RTChara323::SetDayMotion"),
              (std::vector<std::string>{"RTChara323::SetDayMotion 441 39", "RTChara323::SetDayMotion 442 39"}));
    EXPECT_EQ(world.Object(440).GetState().motion, 40);
    EXPECT_EQ(world.Object(441).GetState().motion, 39);
    EXPECT_EQ(world.Object(442).GetState().direction, 0);
    EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(9));
    EXPECT_EQ(world.Value(402), 1);
    EXPECT_EQ(world.Object(515).GetState().place, 2);
    EXPECT_EQ(world.Next(), SceneId::kTimeWait);
    EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, 0), -1);
}

TEST(MidRules, Adv733ChoosesTheMapMusicBeforeTellingTheSix) {
    StoryWorld world;
    world.SetValue(402, 1);
    world.game.GetStateBlock().SetPartner(1);
    world.Apply(733);
    // at gives a line's index in the trace, or the trace size when the line is missing, so a
    // missing line sorts last.
    const auto at = [&](const char* line) {
        return std::find(world.trace.begin(), world.trace.end(), line) - world.trace.begin();
    };
    const auto music = at("next map, music chosen");
    // The music line must be present, or the comparisons below would measure against the end of
    // the trace.
    ASSERT_LT(music, static_cast<long>(world.trace.size()));
    // Value 105 is set before the music is chosen, and the music is chosen before 4 is notified.
    EXPECT_LT(at("value 105 := 1"), music);
    EXPECT_LT(music, at("notify 4 arg 0"));
    // Message 25 goes out twice.
    EXPECT_EQ(world.journal.With("OnMessage 25 ").size(), 2u);
    EXPECT_EQ(world.Value(402), 0);
    EXPECT_EQ(world.Value(105), 1);
    EXPECT_EQ(world.Next(), SceneId::kRealTime);
}

TEST(MidRules, Adv733KeepsItsMapMusicWhenAReactionMovesTheHero) {
    StoryWorld world;
    RTChara& hero = world.Object(0);
    // The hero stands at place 9 before the rule runs, so place 9's music is the one it should
    // choose.
    world.game.MoveToPlace(&hero, 9, true);
    const std::string chosen = GameState::PlaceMusic(9);
    // The two places must have different music, or the test could not tell which one was chosen.
    ASSERT_NE(chosen, GameState::PlaceMusic(2));
    // A reaction to message 4 moves the hero to place 2 while the rule is still running.
    world.journal.onMessage = [&](int id, int, int) {
        if (id == 4) {
            world.game.MoveToPlace(&hero, 2, true);
        }
    };
    world.Apply(733);
    EXPECT_EQ(hero.GetState().place, 2) << "the reaction ran";
    // The music stays place 9's, because it was chosen before message 4 moved the hero.
    EXPECT_EQ(world.store.Get(RoutineKey::kPlayBgm, ""), chosen);
    EXPECT_EQ(world.Next(), SceneId::kRealTime);
}

TEST(MidRules, Adv970CountsOneMorePlayOf171) {
    StoryWorld world;
    // Flag 171 starts at 1, so one more play makes 2.
    world.game.GetStateBlock().IncrementFlag(171);
    world.Apply(970);
    EXPECT_EQ(world.game.GetStateBlock().GetFlagValue(171), 2);
    EXPECT_EQ(world.game.GetStateBlock().GetFlagValue(970), 1);
    EXPECT_EQ(world.journal.With("OnMessage 320 ").size(), 1u);
}

TEST(MidRules, Adv973EndsTheSecondNightAtTheTitle) {
    StoryWorld world;
    // Value 400 is set to 2, which the trace reports as "end night 2".
    world.SetValue(400, 2);
    world.Apply(973);
    EXPECT_EQ(world.Next(), SceneId::kTitle);
    EXPECT_EQ(world.Object(532).GetState().place, 0);
    EXPECT_EQ(world.Object(533).GetState().place, 0);
    const auto it = std::find(world.trace.begin(), world.trace.end(), "end night 2");
    ASSERT_NE(it, world.trace.end());
    // The title request must be the last step the rule records.
    EXPECT_EQ(world.trace.back(), "next title");
}

TEST(MidRules, FirstHandedOf26_38_39) {
    struct Case {
        int adv;
        std::vector<int> handed;
        std::vector<int> heldAfter;
        int ex;
    };
    // For 654, handing 39 and 38 gives up 38 and 39 alone gives up 39, both at EX 22; nothing
    // handed costs EX 23. For 737, {39, 26} gives up 26 at EX 24, and an unheld 5 costs EX 25.
    const Case cases[] = {
        {654, {39, 38}, {26, 39}, 22}, {654, {39}, {26, 38}, 22},    {654, {}, {26, 38, 39}, 23},
        {737, {39, 26}, {38, 39}, 24}, {737, {5}, {26, 38, 39}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ADV " + std::to_string(c.adv) + " " + testing::PrintToString(c.handed));
        StoryWorld world(Minutes{}, ExPlusOne());
        for (int item : {26, 38, 39}) {
            world.game.GetStateBlock().AddItem(item);
        }
        HandOverList(world, c.handed);
        world.Apply(c.adv);
        EXPECT_EQ(HeldItems(world), c.heldAfter);
        EXPECT_EQ(world.game.GetClock().GetFrame(), (c.ex + 1) * 300);
        // Exactly one item gone means the rule took its item.
        const bool given = c.heldAfter.size() == 2;
        // The rule's own value, 30 for 654 and 40 for 737, and recollection 27 or 21 follow that.
        EXPECT_EQ(world.Value(c.adv == 654 ? 30 : 40), given ? 1 : 0);
        EXPECT_EQ(world.game.GetSystemData()->IsRecollectionUnlocked(c.adv == 654 ? 27 : 21), given);
    }
}

// The relay's props stand only on their leg: a prop found before 770 would start the relay (and move object 22)
// before role group 0 is complete.
TEST(MidRules, RelayPropsStandOnlyOnTheirLeg) {
    StoryWorld world;
    const auto places = [&world] {
        return std::pair{world.Object(526).GetState().place, world.Object(527).GetState().place};
    };
    EXPECT_EQ(places(), std::pair(0, 0)) << "a new game's first morning";
    // Script 770 puts 526 at place 18, 773 moves it away and puts 527 at 13, and 776 clears both.
    world.Apply(770);
    EXPECT_EQ(places(), std::pair(18, 0));
    world.Apply(773);
    EXPECT_EQ(places(), std::pair(0, 13));
    world.Apply(776);
    EXPECT_EQ(places(), std::pair(0, 0));
    // Starting the next day brings neither prop back.
    world.game.StartDay(1);
    EXPECT_EQ(places(), std::pair(0, 0));
}

TEST(MidRules, RelayCostsFollowTheHandedItem) {
    // Each leg's pair of scripts needs its own item: 29, 30 or 31.
    for (const auto& [adv, item] :
         std::map<int, int>{{771, 29}, {772, 29}, {774, 30}, {775, 30}, {777, 31}, {778, 31}}) {
        for (bool handed : {true, false}) {
            SCOPED_TRACE(std::to_string(adv) + (handed ? " handed" : " kept"));
            StoryWorld world(Minutes{}, ExPlusOne());
            // item + 1 is never this leg's item (29 hands 30, the next leg's), and nothing is
            // added to the inventory first.
            world.HandOver({handed ? item : item + 1});
            world.Apply(adv);
            // Handing the item costs EX 26 (27 × 300 = 8100 frames); anything else costs EX 27
            // (8400 frames).
            EXPECT_EQ(world.game.GetClock().GetFrame(), handed ? 27 * 300 : 28 * 300);
        }
    }
}

TEST(MidRules, ConditionalCompanyAndItems) {
    struct Case {
        int adv;
        int value;    // the value the rule tests
        int setTo;    // and what it is set to
        int company;  // value 28 afterwards
        int item;     // item held before, or 0
        bool removed; // whether the item is gone afterwards
        int next;
    };
    // Value 42 at 1 sets company 22 for 783 and 784, and 784 also takes item 23. 853 with value 50
    // at 1 ends at the result scene with company 21, while 854 does the same company with value 50
    // at 2. 940 with value 56 at 1 sets company 20 and takes 23.
    const Case cases[] = {
        {783, 42, 1, 22, 0, false, SceneId::kRealTime}, {783, 42, 0, 0, 0, false, SceneId::kRealTime},
        {784, 42, 1, 22, 23, true, SceneId::kRealTime}, {784, 42, 0, 0, 23, false, SceneId::kRealTime},
        {853, 50, 1, 21, 0, false, SceneId::kResult},   {853, 50, 0, 0, 0, false, SceneId::kRealTime},
        {854, 50, 2, 21, 0, false, SceneId::kRealTime}, {940, 56, 1, 20, 23, true, SceneId::kRealTime},
        {941, 56, 0, 0, 23, false, SceneId::kRealTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ADV " + std::to_string(c.adv) + " value " + std::to_string(c.setTo));
        StoryWorld world;
        world.SetValue(c.value, c.setTo);
        if (c.item != 0) {
            world.game.GetStateBlock().AddItem(c.item);
        }
        world.Apply(c.adv);
        // Value 28 stays 0 where the tested value does not match.
        EXPECT_EQ(world.Value(28), c.company);
        if (c.item != 0) {
            EXPECT_EQ(world.game.GetStateBlock().HasItem(c.item), !c.removed);
        }
        EXPECT_EQ(world.Next(), c.next);
    }
    // 783 joins type 22 either way.
    StoryWorld world;
    world.Apply(783);
    EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(22));
}

TEST(MidRules, Adv852EndsTheDayAlways) {
    for (int v49 : {0, 1}) {
        StoryWorld world;
        world.SetValue(49, v49);
        world.game.GetStateBlock().SetPartner(4);
        world.Apply(852);
        // Both runs end at the result scene; value 49 only adds value 109 = 2 and one message to
        // 28.
        EXPECT_EQ(world.Next(), SceneId::kResult);
        EXPECT_EQ(world.Value(109), v49 != 0 ? 2 : 0);
        EXPECT_EQ(world.journal.With("OnMessage 28 ").size(), v49 != 0 ? 1u : 0u);
    }
}

TEST(MidRules, HandOverRulesOfTheLaterBlock) {
    struct Case {
        int adv;
        int item;
        std::map<int, int> values;
        std::vector<std::string> messages;
    };
    // Messages carry the script and its cost in frames: 639's 5700 is EX 18 (19 × 300) and 647's
    // 6300 is EX 20 (21 × 300). 877 and 963 send 0.
    const Case cases[] = {
        {639, 24, {{31, 1}}, {"OnMessage 0 639 5700", "OnMessage 28 639 5700", "OnMessage 340 639 5700"}},
        {647, 25, {{33, 2}}, {"OnMessage 28 647 6300"}},
        {877, 35, {}, {"OnMessage 247 877 0", "OnMessage 280 877 0"}},
        {954, 36, {{57, 1}}, {}},
        {963, 37, {{58, 1}}, {"OnMessage 20 963 0", "OnMessage 503 963 0"}},
    };
    for (const Case& c : cases) {
        for (bool handed : {true, false}) {
            SCOPED_TRACE("ADV " + std::to_string(c.adv) + (handed ? " handed" : " kept"));
            StoryWorld world(Minutes{}, ExPlusOne());
            world.game.GetStateBlock().AddItem(c.item);
            // item + 1 is not held, so the kept runs hand over something the rule ignores.
            world.HandOver({handed ? c.item : c.item + 1});
            world.Apply(c.adv);
            // ADV 877 only looks at the item.
            EXPECT_EQ(world.game.GetStateBlock().HasItem(c.item), !handed || c.adv == 877);
            for (const auto& [k, v] : c.values) {
                EXPECT_EQ(world.Value(k), handed ? v : 0) << "value " << k;
            }
            // On the kept path no message goes out at all.
            EXPECT_EQ(world.journal.With("OnMessage "), handed ? c.messages : std::vector<std::string>{});
        }
    }
}

TEST(MidRules, Adv660And664NeedTheirItem) {
    {
        StoryWorld world;
        // Values 400 and 35 are set alongside the handed item 27 for the path to the result scene.
        world.SetValue(400, 1);
        world.SetValue(35, 1);
        world.game.GetStateBlock().AddItem(27);
        world.HandOver({27});
        world.Apply(660);
        EXPECT_FALSE(world.game.GetStateBlock().HasItem(27));
        EXPECT_EQ(world.Next(), SceneId::kResult);
        EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(13));
    }
    {
        StoryWorld world;
        // An empty world takes neither script's item path and stays on the map.
        world.Apply(660);
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
        world.Apply(664);
        EXPECT_EQ(world.Next(), SceneId::kRealTime);
        // The game-loaded mark is true after these no-item runs and false once 664 starts script
        // 1499.
        EXPECT_TRUE(world.game.GetSystemData()->IsGameLoaded());
    }
    StoryWorld world;
    world.game.GetStateBlock().AddItem(28);
    world.HandOver({28});
    world.Apply(664);
    EXPECT_EQ(world.Next(), SceneId::kAdv);
    // Handing 28 makes 664 start script 1499.
    EXPECT_EQ(world.store.Get(RoutineKey::kAdvFileNo, -1), 1499);
    EXPECT_FALSE(world.game.GetSystemData()->IsGameLoaded());
    EXPECT_TRUE(world.game.GetSystemData()->IsRecollectionUnlocked(14));
}

} // namespace
