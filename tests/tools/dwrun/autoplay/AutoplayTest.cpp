// The autoplayer's own rules on the stand-in screens and a made-up map (it clicks only what a screen
// offers, and its picks follow its seed), and a short game from the logo through the title and the first
// script to the map (plain build only).
#include "game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/app/StandInTable.h"
#include "game/shell/StandInScene.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
#include "tests/tools/dwrun/autoplay/AutoplayTestSupport.h"
#include "tools/dwrun/autoplay/AutoplayRules.h"
#include "tools/dwrun/autoplay/Autoplayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace autoplaytest;

AutoplaySight SightOf(const StandInSpec& spec) {
    StandInScene scene(spec);
    AutoplaySight sight;
    sight.mainId = spec.overlay ? SceneId::kRealTime : spec.id;
    sight.overlayId = spec.overlay ? spec.id : -1;
    scene.DescribeForPlayer(sight.view);
    return sight;
}

using Click = std::tuple<int, int, int>;

// The clicks (and pointer rests) of `decisions` looks at one screen.
std::vector<Click> Clicks(std::uint64_t seed, const AutoplaySight& sight, int decisions) {
    AutoplayRules rules(seed, -1);
    rules.OnDayStart();
    std::vector<Click> clicks;
    for (int i = 0; i < decisions; ++i) {
        const AutoplayAction action = rules.Decide(sight);
        if (action.kind == AutoplayAction::Kind::kClick || action.kind == AutoplayAction::Kind::kHover)
            clicks.emplace_back(action.x, action.y, action.button);
    }
    return clicks;
}

bool Offered(const PlayerView& view, const Click& click) {
    for (const PlayerTarget& target : view.targets)
        if (Click{target.x, target.y, target.button} == click)
            return true;
    return false;
}

TEST(AutoplayRulesTest, ClicksOnlyWhatAStandInOffers) {
    for (const StandInSpec& spec : StandInSpecs()) {
        const AutoplaySight sight = SightOf(spec);
        for (std::uint64_t seed = 1; seed <= 8; ++seed)
            for (const Click& click : Clicks(seed, sight, 40))
                EXPECT_TRUE(Offered(sight.view, click)) << spec.className << " seed " << seed << " clicked "
                                                        << std::get<0>(click) << "," << std::get<1>(click);
    }
}

TEST(AutoplayRulesTest, MapTalksWalksAndLooksAroundThenEndsTheDayFromTheMenu) {
    AutoplaySight sight;
    sight.mainId = SceneId::kRealTime;
    sight.view.Add(100, 120, PlayerTarget::Kind::kPerson, 20, "map");
    sight.view.Add(420, 200, PlayerTarget::Kind::kProp, 500, "map");
    sight.view.Add(200, 300, PlayerTarget::Kind::kExit, 1, "map");
    sight.view.Add(7, 240, PlayerTarget::Kind::kScroll, 0, "map");
    sight.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<Click> clicks = Clicks(seed, sight, 3 * AutoplayRules::kDayBudget);
        for (const Click& click : clicks)
            EXPECT_TRUE(Offered(sight.view, click)) << "seed " << seed;
        ASSERT_FALSE(clicks.empty());
        EXPECT_EQ(clicks.back(), (Click{320, 240, 1})) << "seed " << seed;
    }
}

TEST(AutoplayRulesTest, NobodyAndNoWayOutInSightMeansAWiderLookAroundBeforeTheDayEnds) {
    // A corner of a place with only the screen edges offered: the look around goes on past one visit's usual
    // length, then the day ends from the menu; with an exit in sight the usual look is all there is.
    AutoplaySight empty;
    empty.mainId = SceneId::kRealTime;
    for (int edge = 0; edge < 4; ++edge)
        empty.view.Add(edge < 2 ? 7 + 626 * edge : 320, edge < 2 ? 240 : 7 + 466 * (edge - 2),
                       PlayerTarget::Kind::kScroll, edge, "map");
    empty.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    AutoplaySight withExit = empty;
    withExit.view.Add(200, 300, PlayerTarget::Kind::kExit, 1, "map");
    // The look-around steps before the first click (the menu, or the exit).
    const auto looks = [](std::uint64_t seed, const AutoplaySight& sight) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        rules.OnScreenChange(sight);
        int hovers = 0;
        for (int i = 0; i < 200; ++i) {
            const AutoplayAction action = rules.Decide(sight);
            if (action.kind == AutoplayAction::Kind::kClick)
                return std::make_pair(hovers, Click{action.x, action.y, action.button});
            hovers += action.kind == AutoplayAction::Kind::kHover || action.kind == AutoplayAction::Kind::kWait;
        }
        return std::make_pair(hovers, Click{-1, -1, -1});
    };
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const auto [lost, end] = looks(seed, empty);
        EXPECT_EQ(lost, AutoplayRules::kScrollsPerVisit * AutoplayRules::kLostScrollRounds) << seed;
        EXPECT_EQ(end, (Click{320, 240, 1})) << seed;
        EXPECT_LE(looks(seed, withExit).first, AutoplayRules::kScrollsPerVisit) << seed;
    }
}

TEST(AutoplayRulesTest, EveningDayHoldsTheFastForwardUntilTheGaugeShowsTheEveningThenWalksOn) {
    AutoplaySight sight;
    sight.mainId = SceneId::kRealTime;
    sight.view.Add(100, 120, PlayerTarget::Kind::kPerson, 20, "map");
    sight.view.Add(200, 300, PlayerTarget::Kind::kExit, 1, "map");
    sight.view.Add(600, 380, PlayerTarget::Kind::kHold, 1, "map");
    sight.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    const Click menu{320, 240, 1};
    int eveningDays = 0;
    int plainDays = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        sight.view.dayGauge = 100;
        AutoplayAction action;
        int decisions = 0;
        // The day's walks first, then (on an evening day) the fast-forward held, never the day's end.
        do {
            action = rules.Decide(sight);
            ASSERT_NE(action.kind, AutoplayAction::Kind::kWait) << "seed " << seed;
            EXPECT_TRUE(Offered(sight.view, Click{action.x, action.y, action.button})) << "seed " << seed;
        } while (++decisions < 60 && action.kind == AutoplayAction::Kind::kClick &&
                 Click{action.x, action.y, action.button} != menu);
        if (!rules.IsEveningDay()) {
            ++plainDays;
            EXPECT_EQ((Click{action.x, action.y, action.button}), menu) << "seed " << seed;
            continue;
        }
        ++eveningDays;
        ASSERT_EQ(action.kind, AutoplayAction::Kind::kHold) << "seed " << seed;
        EXPECT_EQ((Click{action.x, action.y, action.button}), (Click{600, 380, 0}));
        EXPECT_EQ(action.settle, AutoplayRules::kFastForwardFrames);
        EXPECT_EQ(rules.Decide(sight).kind, AutoplayAction::Kind::kHold) << "until the evening, seed " << seed;
        // 17:30: someone is talked to and places are walked to again, no hold and no day's end.
        sight.view.dayGauge = AutoplayRules::kEveningGauge;
        for (int i = 0; i < 10; ++i) {
            action = rules.Decide(sight);
            ASSERT_EQ(action.kind, AutoplayAction::Kind::kClick) << "seed " << seed;
            EXPECT_NE((Click{action.x, action.y, action.button}), menu) << "seed " << seed;
            EXPECT_NE(action.x, 600) << "seed " << seed;
        }
    }
    EXPECT_GT(eveningDays, 0);
    EXPECT_GT(plainDays, 0);
}

TEST(AutoplayRulesTest, NothingOfferedMeansNoClick) {
    AutoplayRules rules(7, -1);
    rules.OnDayStart();
    for (const int id : {SceneId::kLogo, SceneId::kTitle, SceneId::kAdv, SceneId::kRealTime, SceneId::kResult}) {
        AutoplaySight sight;
        sight.mainId = id;
        EXPECT_EQ(rules.Decide(sight).kind, AutoplayAction::Kind::kWait) << id;
    }
}

TEST(AutoplayRulesTest, ItemWindowTriesEveryHeldItemOnceBeforeCancelling) {
    // A script that wants one item reopens the window after a wrong one: three held items and the cancel entry.
    AutoplaySight sight;
    sight.mainId = SceneId::kAdv;
    sight.view.windows.emplace_back("item");
    const int items[] = {15, 8, 16, 1};
    for (int i = 0; i < 4; ++i)
        sight.view.Add(100 + 80 * i, 300, PlayerTarget::Kind::kItem, items[i], "item");
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        rules.OnScreenChange(sight);
        std::set<int> handed;
        for (int i = 0; i < 3; ++i) {
            const AutoplayAction action = rules.Decide(sight);
            ASSERT_EQ(action.kind, AutoplayAction::Kind::kClick);
            const int item = items[(action.x - 100) / 80];
            EXPECT_NE(item, 1) << "cancelled before every item was tried, seed " << seed;
            handed.insert(item);
        }
        EXPECT_EQ(handed, (std::set<int>{8, 15, 16})) << seed;
        EXPECT_EQ(rules.Decide(sight).x, 100 + 80 * 3) << "then the cancel entry, seed " << seed;
    }
}

TEST(AutoplayRulesTest, FewPropsADayAndPeopleComeFirst) {
    const AutoplaySight sight = MapSight({20, 500, 501, 502});
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        AutoplayRules rules(seed, -1);
        for (int day = 0; day < 2; ++day) {
            rules.OnDayStart();
            rules.OnScreenChange(sight);
            std::vector<int> talks;
            for (int i = 0; i < 40; ++i)
                if (const int id = ClickedId(sight, rules.Decide(sight)); id >= 0)
                    talks.push_back(id);
            // A prop touched again the same day hands nothing new: only different ones count.
            std::set<int> props;
            for (const int id : talks)
                if (id >= 500)
                    props.insert(id);
            EXPECT_LE(props.size(), std::size_t{AutoplayRules::kPropsPerDay}) << "seed " << seed << " day " << day;
            // The person new today is talked to before any prop.
            if (!talks.empty() && talks.front() >= 500)
                ADD_FAILURE() << "a prop before the person, seed " << seed << " day " << day;
        }
    }
}

// The item window of a script: the held items and the cancel entry (item 1).
AutoplaySight ItemWindow(std::initializer_list<int> items) {
    AutoplaySight sight;
    sight.mainId = SceneId::kAdv;
    sight.view.windows.emplace_back("item");
    int x = 100;
    for (const int item : items) {
        sight.view.Add(x, 300, PlayerTarget::Kind::kItem, item, "item");
        x += 80;
    }
    sight.view.Add(x, 300, PlayerTarget::Kind::kItem, 1, "item");
    return sight;
}

// Plays a talk's script: the item window is answered until it is cancelled, then the map comes back.
void PlayAskThatFindsNothing(AutoplayRules& rules, std::initializer_list<int> held, const AutoplaySight& map) {
    const AutoplaySight window = ItemWindow(held);
    rules.OnScreenChange(window);
    for (std::size_t i = 0; i <= held.size(); ++i)
        ASSERT_EQ(rules.Decide(window).kind, AutoplayAction::Kind::kClick);
    rules.OnScreenChange(map);
}

// Place 4 picked and person 20 there talked to, who asks for an item that none held (15, 8) is.
void AskAtPlace4ForNothingHeld(AutoplayRules& rules, std::uint64_t seed) {
    const AutoplaySight places = PlaceSelect({4});
    rules.OnScreenChange(places);
    ASSERT_EQ(rules.Decide(places).x, 200);
    const AutoplaySight asker = MapSight({20});
    rules.OnScreenChange(asker);
    ASSERT_EQ(NextTalk(rules, asker), 20) << seed;
    PlayAskThatFindsNothing(rules, {15, 8}, asker);
}

TEST(AutoplayRulesTest, SomeoneWhoAskedForAnItemIsVisitedAgainAfterTheNextFind) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        ASSERT_NO_FATAL_FAILURE(AskAtPlace4ForNothingHeld(rules, seed));
        // Elsewhere, before anything was found: no way back yet.
        AutoplaySight places = PlaceSelect({3, 4, 5, 6});
        rules.OnScreenChange(places);
        const int first = rules.Decide(places).x / 50;
        const AutoplaySight props = MapSight({500});
        rules.OnScreenChange(props);
        ASSERT_EQ(NextTalk(rules, props), 500) << seed;
        AutoplaySight message;
        message.mainId = SceneId::kAdv;
        message.view.Add(320, 240, PlayerTarget::Kind::kAnywhere, 0, "message");
        rules.OnScreenChange(message);
        rules.OnScreenChange(props);
        // A find: back to place 4, where person 20 comes before someone new.
        rules.OnScreenChange(places);
        EXPECT_EQ(rules.Decide(places).x / 50, 4) << "seed " << seed << " (first pick " << first << ")";
        const AutoplaySight back = MapSight({21, 20, 22});
        rules.OnScreenChange(back);
        EXPECT_EQ(NextTalk(rules, back), 20) << seed;
        // Asked once more, nothing found since: someone new again.
        PlayAskThatFindsNothing(rules, {15, 8, 16}, back);
        EXPECT_NE(NextTalk(rules, back), 20) << seed;
    }
}

// The different props touched in a day on a map of one person and many props, after person 20 asked for an item
// that none of `held` was.
std::set<int> PropsOfAnErrandDay(std::uint64_t seed, std::initializer_list<int> held) {
    const AutoplaySight map = MapSight({20, 500, 501, 502, 503, 504, 505, 506});
    AutoplayRules rules(seed, -1);
    rules.OnDayStart();
    rules.OnScreenChange(map);
    std::set<int> props;
    if (NextTalk(rules, map) != 20) {
        ADD_FAILURE() << "person 20 not talked to first, seed " << seed;
        return props;
    }
    PlayAskThatFindsNothing(rules, held, map);
    for (int i = 0; i < 200 && rules.GetMapBudget() > 0; ++i) {
        const int id = ClickedId(map, rules.Decide(map));
        if (id < 500)
            continue;
        props.insert(id);
        rules.OnScreenChange(map);
    }
    return props;
}

AutoplaySight ChoiceOf(const std::vector<std::string>& bars) {
    AutoplaySight choice;
    choice.mainId = SceneId::kAdv;
    choice.view.windows.emplace_back("choice");
    for (std::size_t i = 0; i < bars.size(); ++i) {
        choice.view.Add(320, 200 + 64 * static_cast<int>(i), PlayerTarget::Kind::kChoice, static_cast<int>(i), "choice");
        choice.view.targets.back().text = bars[i];
    }
    return choice;
}

// The bar's words the rules click after reading `asked`.
std::string AnswerTo(AutoplayRules& rules, const std::string& asked, const std::vector<std::string>& bars) {
    ReadMessage(rules, asked);
    const AutoplaySight choice = ChoiceOf(bars);
    rules.OnScreenChange(choice);
    const AutoplayAction click = rules.Decide(choice);
    for (const PlayerTarget& bar : choice.view.targets)
        if (bar.x == click.x && bar.y == click.y)
            return bar.text;
    return "";
}

// Seeds of games on the line among a hundred spread over all bits, as the autoplayer's mixed seeds are; both
// lines are well represented there.
std::vector<std::uint64_t> SeedsOn(AutoplayRules::Line line, std::size_t count) {
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t k = 1; seeds.size() < count && k <= 100; ++k)
        if (const std::uint64_t seed = k * 0x9e3779b97f4a7c15ull; AutoplayRules::LineOf(seed) == line)
            seeds.push_back(seed);
    EXPECT_EQ(seeds.size(), count) << "too few games on one line";
    return seeds;
}

TEST(AutoplayRulesTest, AnOfferToGoRoundTogetherIsAnsweredAsTheGamesLineWants) {
    using Line = AutoplayRules::Line;
    struct Case {
        const char* asked;
        const char* yes;
        const char* no;
        // Whether the game on the line says yes; -1: either, as the generator picks.
        int repSays;
        int climberSays;
    };
    const Case cases[] = {
        {"学園祭の準備、君に仕切ってもらえないかな。", "引き受ける", "自信がない", 1, -1},
        {"これからは、僕もいっしょに回っていいかな。", "いっしょに行こう", "一人で大丈夫", 1, -1},
        {"よかったら、僕もいっしょに回ろうか。", "いっしょに行こう", "一人で大丈夫", 1, -1},
        {"学校の中を見て回らない？", "いっしょに行く", "また今度", 0, -1},
        {"いっしょに見て回ろうよ。", "いっしょに行く", "また今度", 0, -1},
        {"ねえ、やっぱり、いっしょに回ってもいい？", "いっしょに回る", "ひとりで回る", 0, 0},
        {"わたしも入れてもらえるかな。", "もちろん", "また今度", 1, -1},
        {"この前の話、考えてくれた？", "いっしょに行こう", "もう少し待って", 1, -1},
    };
    for (const Line line : {Line::kClassRep, Line::kClimber}) {
        for (const std::uint64_t seed : SeedsOn(line, 4)) {
            AutoplayRules rules(seed, -1);
            rules.OnDayStart();
            for (const Case& c : cases) {
                const int says = line == Line::kClassRep ? c.repSays : c.climberSays;
                if (says < 0)
                    continue;
                // Read from the words, not from where the bar stands.
                EXPECT_EQ(AnswerTo(rules, c.asked, {c.yes, c.no}), says != 0 ? c.yes : c.no) << c.asked << seed;
                EXPECT_EQ(AnswerTo(rules, c.asked, {c.no, c.yes}), says != 0 ? c.yes : c.no) << c.asked << seed;
            }
        }
    }
    // The same bars after other words are no offer: answered as the generator picks.
    std::set<std::string> answers;
    for (const std::uint64_t seed : SeedsOn(Line::kClassRep, 12)) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        answers.insert(AnswerTo(rules, "今日はいい天気だね。", {"いっしょに行く", "また今度"}));
    }
    EXPECT_EQ(answers.size(), 2u);
}

TEST(AutoplayRulesTest, AnErrandAllowsAFewMorePropsWhileTheHandsHaveRoom) {
    // One item held: the hero looks for the wanted one among more props than a day's usual few, never more than
    // his free hands; with full hands nothing held is pushed out for it.
    constexpr std::size_t kUsual = AutoplayRules::kPropsPerDay;
    int beyond = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::set<int> room = PropsOfAnErrandDay(seed, {8});
        EXPECT_LE(room.size(), kUsual + AutoplayRules::kErrandProps) << seed;
        beyond += room.size() > kUsual ? 1 : 0;
        EXPECT_LE(PropsOfAnErrandDay(seed, {8, 15, 16}).size(), kUsual) << seed;
    }
    EXPECT_GT(beyond, 0) << "no seed looked beyond the usual few props on an errand";
}

TEST(AutoplayRulesTest, OnlyWordsAreSometimesFollowedByASecondTalkStraightAway) {
    // The same first talk ends in words only, or in a choice: only words make a second talk straight away likely.
    const AutoplaySight map = MapSight({20, 21, 22, 23});
    AutoplaySight words;
    words.mainId = SceneId::kAdv;
    words.view.Add(320, 240, PlayerTarget::Kind::kAnywhere, 0, "message");
    AutoplaySight choice;
    choice.mainId = SceneId::kAdv;
    choice.view.windows.emplace_back("choice");
    choice.view.Add(320, 200, PlayerTarget::Kind::kChoice, 0, "choice");
    constexpr int kSeeds = 24;
    int again[2] = {0, 0};
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        for (int chose = 0; chose < 2; ++chose) {
            AutoplayRules rules(seed, -1);
            rules.OnDayStart();
            rules.OnScreenChange(map);
            const int first = NextTalk(rules, map);
            ASSERT_GE(first, 0) << seed;
            const AutoplaySight& script = chose != 0 ? choice : words;
            rules.OnScreenChange(script);
            ASSERT_EQ(rules.Decide(script).kind, AutoplayAction::Kind::kClick);
            rules.OnScreenChange(map);
            again[chose] += NextTalk(rules, map) == first ? 1 : 0;
        }
    }
    // One in kTalkAgainOdds after words; after a choice only the odd pick of someone met before.
    EXPECT_GE(again[0], kSeeds / AutoplayRules::kTalkAgainOdds / 2);
    EXPECT_LT(again[0], kSeeds);
    EXPECT_LT(again[1], again[0]);
}

TEST(AutoplayRulesTest, PlaceSelectPrefersPlacesNotPickedToday) {
    const AutoplaySight sight = PlaceSelect({1, 2, 3, 4});
    AutoplayRules rules(5, -1);
    rules.OnDayStart();
    std::set<int> picked;
    for (int i = 0; i < 4; ++i) {
        const AutoplayAction action = rules.Decide(sight);
        ASSERT_EQ(action.kind, AutoplayAction::Kind::kClick);
        picked.insert(action.x / 50);
    }
    EXPECT_EQ(picked.size(), 4u);
}

TEST(AutoplayRulesTest, TheEveningGoesBackToThePlacesOfTheDayFirst) {
    const AutoplaySight places = PlaceSelect({1, 2, 3, 4, 5, 6, 7, 8});
    // 17:30 on a map with nothing else offered: the evening's walks begin.
    AutoplaySight evening;
    evening.mainId = SceneId::kRealTime;
    evening.view.Add(600, 380, PlayerTarget::Kind::kHold, 1, "map");
    evening.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    evening.view.dayGauge = AutoplayRules::kEveningGauge;
    int eveningDays = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        if (!rules.IsEveningDay())
            continue;
        ++eveningDays;
        const auto pick = [&] {
            rules.OnScreenChange(places);
            return rules.Decide(places).x / 50;
        };
        const std::set<int> day{pick(), pick()};
        rules.OnScreenChange(evening);
        rules.Decide(evening);
        const std::set<int> back{pick(), pick()};
        EXPECT_EQ(back, day) << seed;
        EXPECT_EQ(day.count(pick()), 0u) << "then somewhere new, seed " << seed;
    }
    EXPECT_GT(eveningDays, 0);
}

// At night someone is about: the nearest thing lying around comes first, one not yet touched tonight; with
// nothing in view a short look around, then away through the nearest exit (looked for when none is in sight),
// never a talk.
TEST(AutoplayRulesTest, AtNightTheNearestUntouchedThingFirstElseAShortLookThenAway) {
    AutoplaySight night;
    night.mainId = SceneId::kRealTime;
    night.view.windows.push_back("night");
    night.view.Add(300, 240, PlayerTarget::Kind::kPerson, 20, "map");
    night.view.Add(600, 60, PlayerTarget::Kind::kProp, 533, "map");
    night.view.Add(340, 300, PlayerTarget::Kind::kProp, 532, "map");
    night.view.Add(630, 470, PlayerTarget::Kind::kExit, 2, "map");
    night.view.Add(20, 400, PlayerTarget::Kind::kExit, 1, "map");
    for (int direction = 0; direction < 4; ++direction)
        night.view.Add(10 + direction, 10, PlayerTarget::Kind::kScroll, direction, "map");
    night.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        // The day's budget is spent: the night plays on regardless.
        for (int i = 0; i < 40; ++i)
            rules.Decide(AutoplaySight{SceneId::kRealTime, -1, {}});
        rules.OnScreenChange(night);
        AutoplayAction action = rules.Decide(night);
        EXPECT_EQ(std::tie(action.x, action.y), std::make_tuple(340, 300)) << seed;
        rules.OnScreenChange(night);
        action = rules.Decide(night);
        EXPECT_EQ(std::tie(action.x, action.y), std::make_tuple(600, 60)) << seed;
        rules.OnScreenChange(night);
        int looks = 0;
        do {
            action = rules.Decide(night);
            looks += action.kind == AutoplayAction::Kind::kHover ? 1 : 0;
            ASSERT_NE(std::tie(action.x, action.y), std::make_tuple(300, 240)) << "talked, seed " << seed;
        } while (action.kind != AutoplayAction::Kind::kClick && looks < 100);
        EXPECT_EQ(looks, AutoplayRules::kNightScrolls) << seed;
        EXPECT_EQ(std::tie(action.x, action.y), std::make_tuple(20, 400)) << seed;
        // Looked round and no way out in sight: the look goes on for one.
        AutoplaySight noWayOut = night;
        std::erase_if(noWayOut.view.targets,
                      [](const PlayerTarget& target) { return target.kind == PlayerTarget::Kind::kExit; });
        rules.OnScreenChange(noWayOut);
        for (int i = 0; i < AutoplayRules::kNightScrolls + 4; ++i) {
            action = rules.Decide(noWayOut);
            ASSERT_EQ(action.kind, AutoplayAction::Kind::kHover) << "step " << i << ", seed " << seed;
        }
    }
}

TEST(AutoplayRulesTest, APlaceTheListDidNotOfferBeforeIsPickedFirst) {
    const auto places = [](std::initializer_list<int> ids) {
        AutoplaySight sight;
        sight.mainId = SceneId::kPlaceSelect;
        for (const int place : ids)
            sight.view.Add(20 * place, 200, PlayerTarget::Kind::kButton, place, "place");
        return sight;
    };
    const AutoplaySight before = places({1, 10, 12, 16});
    const AutoplaySight after = places({1, 10, 11, 12, 14, 15, 16});
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        rules.OnScreenChange(before);
        rules.Decide(before);
        rules.OnScreenChange(after);
        const int place = rules.Decide(after).x / 20;
        EXPECT_TRUE(place == 11 || place == 14 || place == 15) << seed << " picked " << place;
        picked.insert(place);
    }
    EXPECT_GT(picked.size(), 1u);
}

// A game lost before its ending (caught at night) brings the title back: the last save is loaded, a set number
// of times; after that the run starts a new game.
TEST(AutoplayRulesTest, ALostGameIsTakenUpAgainFromTheLastSave) {
    const AutoplaySight title = TitleMenu();
    const AutoplaySight load = LoadPanel();
    AutoplayRules rules(3, -1);
    const auto decide = [&rules](const AutoplaySight& sight) { return ClickOn(rules, sight); };
    EXPECT_EQ(decide(title).x, 100) << "a new game";
    for (int retry = 0; retry < AutoplayRules::kRetriesAfterGameOver; ++retry) {
        EXPECT_EQ(decide(title).x, 200) << "load, retry " << retry;
        EXPECT_EQ(decide(load).y, 100 + 20 * AutoplayRules::kSaveSlot) << retry;
    }
    EXPECT_EQ(rules.GetGameOvers(), AutoplayRules::kRetriesAfterGameOver);
    EXPECT_EQ(decide(title).x, 100) << "a new game once the retries are used up";
}

// A night lost in a place where nothing was found: taken up again, the same list of places is offered and that
// place comes last; a place where something lay is not held against it.
TEST(AutoplayRulesTest, ALostNightTriesThePlacesThatHadNothingLast) {
    const AutoplaySight title = TitleMenu();
    const AutoplaySight load = LoadPanel();
    AutoplaySight places;
    places.mainId = SceneId::kPlaceSelect;
    places.view.windows.push_back("night");
    for (const int place : {1, 10, 12, 16})
        places.view.Add(20 * place, 200, PlayerTarget::Kind::kButton, place, "place");
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        AutoplayRules rules(seed, -1);
        const auto decide = [&rules](const AutoplaySight& sight) { return ClickOn(rules, sight); };
        decide(title);
        std::set<int> tried;
        for (int night = 0; night < 4; ++night) {
            rules.OnDayStart();
            const int place = decide(places).x / 20;
            EXPECT_TRUE(tried.insert(place).second) << "seed " << seed << " place " << place << " again";
            decide(title);
            decide(load);
        }
    }
}

// At night people walk about: once every place on the list has had nothing, they are all looked at again, also
// while someone who asked for an item in the day (and is not about at night) would be worth another word.
TEST(AutoplayRulesTest, ANightWhosePlacesAllHadNothingGoesRoundThemAgain) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        ASSERT_NO_FATAL_FAILURE(AskAtPlace4ForNothingHeld(rules, seed));
        AutoplaySight places = PlaceSelect({3, 4, 5, 6});
        places.view.windows.push_back("night");
        // The first place of the night has something to pick up; after it, nothing anywhere.
        rules.OnScreenChange(places);
        (void)rules.Decide(places);
        const AutoplaySight find = NightMap({500});
        rules.OnScreenChange(find);
        ASSERT_EQ(ClickedId(find, rules.Decide(find)), 500) << seed;
        std::vector<int> picks;
        for (int visit = 0; visit < 16; ++visit) {
            rules.OnScreenChange(places);
            picks.push_back(rules.Decide(places).x / 50);
            rules.OnScreenChange(NightMap({}));
        }
        const std::set<int> late(picks.begin() + 8, picks.end());
        EXPECT_EQ(late.size(), 4u) << seed;
    }
}

TEST(AutoplayRulesTest, PicksFollowTheSeed) {
    const StandInSpec* placeSelect = nullptr;
    for (const StandInSpec& spec : StandInSpecs())
        if (spec.id == SceneId::kPlaceSelect)
            placeSelect = &spec;
    ASSERT_NE(placeSelect, nullptr);
    const AutoplaySight sight = SightOf(*placeSelect);
    ASSERT_EQ(sight.view.targets.size(), 20u); // 19 places and the click elsewhere
    EXPECT_EQ(Clicks(3, sight, 30), Clicks(3, sight, 30));
    std::set<std::vector<Click>> sequences;
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        sequences.insert(Clicks(seed, sight, 30));
    EXPECT_GT(sequences.size(), 1u);
    // Re-seeding starts the same sequence again.
    AutoplayRules rules(11, -1);
    const AutoplayAction first = rules.Decide(sight);
    rules.Reseed(11);
    const AutoplayAction again = rules.Decide(sight);
    EXPECT_EQ(std::tie(first.x, first.y), std::tie(again.x, again.y));
}

TEST(AutoplayRulesTest, EveryMinigameHasAWinningAndALosingPolicy) {
    for (const int id : {SceneId::kFlyHit, SceneId::kPitching, SceneId::kUsa, SceneId::kLibrary, SceneId::kBatting,
                         SceneId::kClimb, SceneId::kMaze, SceneId::kMusi, SceneId::kDaruma}) {
        const auto [win, lose] = Autoplayer::PolicyNames(id);
        EXPECT_FALSE(win.empty()) << id;
        EXPECT_NE(win, lose) << id;
    }
    EXPECT_FALSE(Autoplayer::IsMinigame(SceneId::kRealTime));
}

TEST(AutoplayRunTest, PlaysFromTheLogoToTheMap) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    // About fifteen hundred frames of the real game: seconds under a sanitizer.
    if (kSanitized)
        GTEST_SKIP() << "plain build only";
    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    options.seed = 1;
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    Autoplayer autoplayer(runner, AutoplayOptions{1, -1, false});
    int days = 0;
    runner.SetDayStartHook([&](int) { ++days; });
    for (int frame = 0; frame < 3000 && runner.GetMainSceneId() != SceneId::kRealTime; ++frame) {
        autoplayer.Step();
        runner.RunFrame();
    }
    EXPECT_EQ(runner.GetMainSceneId(), SceneId::kRealTime);
    EXPECT_EQ(days, 1);
    const std::map<int, int>& visits = autoplayer.GetVisits();
    for (const int id : {SceneId::kLogo, SceneId::kTitle, SceneId::kAdv})
        EXPECT_EQ(visits.count(id), 1u) << id;
}

} // namespace

// A whole game under dwrun stops on SIGTERM (a CI timeout) with its usual report and exit code 1, instead of
// playing on until its own end.
TEST(DwrunSignalTest, SigtermStopsAWholeGameWithItsReport) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data";
    HeadlessFolder folder;
    const std::string dwrun = std::string(DW_BINARY_DIR) + "/bin/dwrun";
    const std::string command = "timeout -k 10 --preserve-status -s TERM 3 '" + dwrun + "' --data-dir '" +
                                folder.Path() + "' --seed 1 --autoplay 1 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        out.append(buffer, got);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(out.find("frames "), std::string::npos) << out;
    EXPECT_NE(out.find("visited"), std::string::npos) << out;
}
