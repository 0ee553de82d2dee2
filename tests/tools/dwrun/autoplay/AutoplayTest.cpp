// The autoplayer's own rules on the stand-in screens and a made-up map (it clicks only what a screen
// offers, and its picks follow its seed), and a short game from the logo through the title and the first
// script to the map (plain build only).
#include "game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/app/StandInTable.h"
#include "game/shell/StandInScene.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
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

// The title's main menu (new game, load, extras at x 100, 200, 300) and its load panel (slots 0-3 at y 100 + 20 *
// slot, and its close button).
AutoplaySight TitleMenu() {
    AutoplaySight title;
    title.mainId = SceneId::kTitle;
    for (const int button : {1, 2, 3})
        title.view.Add(100 * button, 300, PlayerTarget::Kind::kButton, button, "title-main");
    return title;
}

AutoplaySight LoadPanel() {
    AutoplaySight load;
    load.mainId = SceneId::kTitle;
    for (int slot = 0; slot < 4; ++slot)
        load.view.Add(300, 100 + 20 * slot, PlayerTarget::Kind::kButton, slot, "load");
    load.view.Add(600, 450, PlayerTarget::Kind::kButton, -1, "load");
    return load;
}

// The first click the rules make on a screen just come up.
AutoplayAction ClickOn(AutoplayRules& rules, const AutoplaySight& sight) {
    rules.OnScreenChange(sight);
    AutoplayAction action;
    for (int i = 0; i < 10 && action.kind != AutoplayAction::Kind::kClick; ++i)
        action = rules.Decide(sight);
    return action;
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

// A map screen of people, props and an exit (ids: people below 100, props from 500 on).
AutoplaySight MapSight(std::initializer_list<int> ids) {
    AutoplaySight sight;
    sight.mainId = SceneId::kRealTime;
    int x = 60;
    for (const int id : ids) {
        sight.view.Add(x, 200, id >= 500 ? PlayerTarget::Kind::kProp : PlayerTarget::Kind::kPerson, id, "map");
        x += 60;
    }
    sight.view.Add(200, 300, PlayerTarget::Kind::kExit, 1, "map");
    sight.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    return sight;
}

// The place select offering these places, each button at x = 50 * its place.
AutoplaySight PlaceSelect(std::initializer_list<int> places) {
    AutoplaySight sight;
    sight.mainId = SceneId::kPlaceSelect;
    for (const int place : places)
        sight.view.Add(50 * place, 200, PlayerTarget::Kind::kButton, place, "place");
    return sight;
}

// The id of the map target a click went to, -1 for anything else.
int ClickedId(const AutoplaySight& sight, const AutoplayAction& action) {
    if (action.kind != AutoplayAction::Kind::kClick)
        return -1;
    for (const PlayerTarget& target : sight.view.targets)
        if (target.x == action.x && target.y == action.y &&
            (target.kind == PlayerTarget::Kind::kPerson || target.kind == PlayerTarget::Kind::kProp))
            return target.id;
    return -1;
}

// The next talk on a map screen (walks away and looks around are let pass); -1 when none comes.
int NextTalk(AutoplayRules& rules, const AutoplaySight& sight) {
    for (int i = 0; i < 10; ++i)
        if (const int id = ClickedId(sight, rules.Decide(sight)); id >= 0)
            return id;
    return -1;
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

// The map at a time of the afternoon (minutes from 14:00, as the gauge shows them).
AutoplaySight MapAt(int minute, std::initializer_list<int> ids) {
    AutoplaySight sight = MapSight(ids);
    sight.view.dayGauge = minute * PlayerView::kGaugeScale / 240 + 1;
    return sight;
}

// With an appointment due elsewhere: the hero leaves by the way out in sight (MapSight's) and picks its place
// among those offered.
void ExpectSetOff(AutoplayRules& rules, const AutoplaySight& map, std::initializer_list<int> offered, int place,
                  std::uint64_t seed) {
    rules.OnScreenChange(map);
    const AutoplayAction leave = rules.Decide(map);
    EXPECT_EQ(std::make_tuple(leave.x, leave.y), std::make_tuple(200, 300)) << seed;
    const AutoplaySight places = PlaceSelect(offered);
    rules.OnScreenChange(places);
    EXPECT_EQ(rules.Decide(places).x, 50 * place) << seed;
}

void ReadMessage(AutoplayRules& rules, const std::string& text) {
    AutoplaySight message;
    message.mainId = SceneId::kAdv;
    message.view.Add(320, 240, PlayerTarget::Kind::kAnywhere, 0, "message");
    message.view.text = text;
    rules.OnScreenChange(message);
    (void)rules.Decide(message);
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

TEST(AutoplayRulesTest, APlaceAndTimeReadInAMessageIsKeptThereUntilTheOneNamedIsMet) {
    // "At twenty to three to the special wing" names place 7 from minute 40 to 60.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        ReadMessage(rules, "今日は二時四十分に特別棟へ行ってみるよ。");
        // Before it is due the day goes on as usual; once due, the hero sets off through the first way out.
        ExpectSetOff(rules, MapAt(30, {20}), {3, 7, 9}, 7, seed);
        // There: a look at the corner the words name, and no word to anyone before the time they name.
        const AutoplaySight before = MapAt(41, {150, 6});
        rules.OnScreenChange(before);
        for (int i = 0; i < 40; ++i)
            ASSERT_LT(ClickedId(before, rules.Decide(before)), 0) << seed;
        // Then the one named (object 6) is talked to, before one of the school's extras, and given a second word.
        const AutoplaySight there = MapAt(45, {150, 6});
        rules.OnScreenChange(there);
        int talk = -1;
        for (int i = 0; i < 40 && talk < 0; ++i)
            talk = ClickedId(there, rules.Decide(there));
        EXPECT_EQ(talk, 6) << seed;
        rules.OnScreenChange(there);
        EXPECT_EQ(NextTalk(rules, there), 6) << seed;
        // Afterwards the day is the player's own again, and ends from the menu in time.
        const AutoplaySight late = MapAt(61, {});
        std::vector<Click> clicks;
        for (int i = 0; i < 3 * AutoplayRules::kDayBudget; ++i)
            if (const AutoplayAction action = rules.Decide(late); action.kind == AutoplayAction::Kind::kClick)
                clicks.emplace_back(action.x, action.y, action.button);
        ASSERT_FALSE(clicks.empty()) << seed;
        EXPECT_EQ(clicks.back(), (Click{320, 240, 1})) << seed;
    }
}

TEST(AutoplayRulesTest, NewsForTheClassRepIsTakenToHimOnceHisMailCanHaveCome) {
    // Read at minute 30 on place 3: the class rep (object 21) at his seat on place 11, from twelve minutes on.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        const AutoplaySight elsewhere = PlaceSelect({3});
        rules.OnScreenChange(elsewhere);
        ASSERT_EQ(rules.Decide(elsewhere).x, 150) << seed;
        const AutoplaySight here = MapAt(30, {20});
        rules.OnScreenChange(here);
        (void)rules.Decide(here);
        ReadMessage(rules, "委員長にも知らせておこう。");
        ExpectSetOff(rules, here, {3, 8, 11}, 11, seed);
        // No word to anyone before the time; then he comes first, of all the classmates at their seats.
        const AutoplaySight early = MapAt(38, {3, 35, 21, 4});
        rules.OnScreenChange(early);
        for (int i = 0; i < 20; ++i)
            ASSERT_LT(ClickedId(early, rules.Decide(early)), 0) << seed;
        const AutoplaySight due = MapAt(43, {3, 35, 21, 4});
        rules.OnScreenChange(due);
        int talk = -1;
        for (int i = 0; i < 20 && talk < 0; ++i)
            talk = ClickedId(due, rules.Decide(due));
        EXPECT_EQ(talk, 21) << seed;
    }
}

TEST(AutoplayRulesTest, AnAppointmentAtAClosedPlaceIsLeftForTheDay) {
    AutoplayRules rules(1, -1);
    rules.OnDayStart();
    ReadMessage(rules, "今日は二時四十分に特別棟へ行ってみるよ。");
    const AutoplaySight places = PlaceSelect({3});
    (void)rules.Decide(MapAt(45, {20}));
    rules.OnScreenChange(places);
    EXPECT_EQ(rules.Decide(places).x, 150);
    // Back on a map: no way out is taken for it again today.
    const AutoplaySight map = MapAt(46, {20});
    rules.OnScreenChange(map);
    EXPECT_EQ(NextTalk(rules, map), 20);
}

TEST(AutoplayRulesTest, WordsThatAnErrandIsDoneDropItsAppointments) {
    // The dog (object 326) is named in the courtyard (place 18) from minute 182; its owner's thanks end the errand.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules pending(seed, -1);
        pending.OnDayStart();
        ReadMessage(pending, "五時を過ぎたら、中庭にいるよ。");
        ExpectSetOff(pending, MapAt(175, {20}), {4, 11, 18}, 18, seed);
        AutoplayRules done(seed, -1);
        done.OnDayStart();
        ReadMessage(done, "五時を過ぎたら、中庭にいるよ。");
        ReadMessage(done, "あれ、ゴンにごはんをくれてたの、");
        const AutoplaySight map = MapAt(175, {20});
        done.OnScreenChange(map);
        EXPECT_EQ(NextTalk(done, map), 20) << seed;
    }
}

TEST(AutoplayRulesTest, AtAWaitThereForWhoeverComesTheOneNamedAtAShorterTimeIsWatchedFor) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        // Object 6 in a corner of place 7 from minute 94 to 110; then, the later word, the storeroom of place 7
        // all afternoon (minutes 20 to 190), where whoever turns up is talked to.
        ReadMessage(rules, "三時半になったら、特別棟で描いてる。");
        ReadMessage(rules, "特別棟の倉庫に用があるんだ。");
        ExpectSetOff(rules, MapAt(80, {20}), {7, 11}, 7, seed);
        // There: his corner is watched, and nobody else is talked to meanwhile; he is, once in sight.
        const AutoplaySight before = MapAt(100, {20, 150});
        rules.OnScreenChange(before);
        for (int i = 0; i < 40; ++i)
            ASSERT_LT(ClickedId(before, rules.Decide(before)), 0) << seed;
        const AutoplaySight there = MapAt(101, {20, 6});
        EXPECT_EQ(NextTalk(rules, there), 6) << seed;
    }
}

TEST(AutoplayRulesTest, AMeetingForOneDayOnlyComesBeforeOneThatComesRoundEveryDay) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        // Tomorrow only: the corridor (place 13) from minute 50 to 118.
        ReadMessage(rules, "明日、三時前に渡り廊下の壁を見に来て。");
        rules.OnDayStart();
        // Read later, so noted later: the class rep's round, every day, the special wing (place 7) at minute 63.
        ReadMessage(rules, "三時過ぎは特別棟の倉庫にいる。");
        ExpectSetOff(rules, MapAt(65, {20}), {7, 13, 11}, 13, seed);
    }
}

// Met at the time he named, the class rep may first have other news: he gets a second word at once, and then the
// others there have their turn.
TEST(AutoplayRulesTest, TheOneMetAtTheirTimeIsGivenASecondWord) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        ReadMessage(rules, "明日、五時までに昇降口の席に来て。");
        rules.OnDayStart();
        // The day starts in place 11, where he sits.
        const AutoplaySight seat = MapAt(10, {3, 21, 4});
        std::vector<int> talks;
        for (int talk = 0; talk < 3; ++talk) {
            rules.OnScreenChange(seat);
            talks.push_back(NextTalk(rules, seat));
            ReadMessage(rules, "やあ。");
        }
        EXPECT_EQ(talks[0], 21) << seed;
        EXPECT_EQ(talks[1], 21) << seed;
        EXPECT_NE(talks[2], 21) << seed;
    }
}

// One sentence may name a wait at a place for tomorrow and, should that be missed, a look in on the next days: the
// two stand side by side, though they name the same place, person and first minute.
TEST(AutoplayRulesTest, AMeetingAndALookInTheSameWordsNameAreBothKept) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        // Object 28 at her seat in place 11 before 15:00: tomorrow a meeting, the days after a look in.
        ReadMessage(rules, "明日、三時になる前に席に来てくれる？");
        // Read later: someone in place 4 until 16:00, from tomorrow on, for some days.
        ReadMessage(rules, "四時までなら、裏庭の奥にいるから。");
        // Tomorrow the meeting for that day only comes first, before the other's of every day: the hero stays in
        // place 11, where the day starts, and looks for her.
        rules.OnDayStart();
        const AutoplaySight start = MapAt(1, {20});
        rules.OnScreenChange(start);
        const AutoplayAction first = rules.Decide(start);
        EXPECT_NE(std::make_tuple(first.x, first.y), std::make_tuple(200, 300)) << seed;
        // The day after only the look in is left, and a meeting comes before it.
        rules.OnDayStart();
        ExpectSetOff(rules, MapAt(1, {20}), {4, 11}, 4, seed);
    }
}

// Words that send the hero to someone at once may come from a scene that leaves him where that one stands: seen
// there, they are talked to straight away. Someone named for an hour of their own is met at their place.
TEST(AutoplayRulesTest, TheOneTheWordsSendTheHeroToAtOnceIsTalkedToWhereHeSeesThem) {
    struct Case {
        const char* words;
        int minute;
        int named;
        int place;
        bool talkedToAtOnce;
    };
    const Case cases[] = {
        {"すぐ図書室の入口へ行ってみよう。", 31, 284, 15, true},
        {"三時を過ぎたら理科室に行くね。", 70, 5, 12, false},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            AutoplayRules rules(seed, -1);
            rules.OnDayStart();
            const AutoplaySight before = MapAt(c.minute - 1, {20});
            rules.OnScreenChange(before);
            (void)rules.Decide(before);
            ReadMessage(rules, c.words);
            const AutoplaySight here = MapAt(c.minute, {20, c.named, 286});
            if (c.talkedToAtOnce) {
                rules.OnScreenChange(here);
                EXPECT_EQ(ClickedId(here, rules.Decide(here)), c.named) << c.words << " " << seed;
            } else {
                ExpectSetOff(rules, here, {c.place, 11}, c.place, seed);
            }
        }
    }
}

TEST(AutoplayRulesTest, AnAppointmentAtAPlaceThatTurnsTheHeroAwayIsLeftForTheDay) {
    // The place is offered, but its locked door sends the hero back to the place select before any map shows.
    AutoplayRules rules(1, -1);
    rules.OnDayStart();
    ReadMessage(rules, "今日は二時四十分に特別棟へ行ってみるよ。");
    (void)rules.Decide(MapAt(45, {20}));
    const AutoplaySight places = PlaceSelect({3, 7});
    rules.OnScreenChange(places);
    ASSERT_EQ(rules.Decide(places).x, 350);
    AutoplaySight door;
    door.mainId = SceneId::kAdv;
    door.view.Add(320, 240, PlayerTarget::Kind::kAnywhere, 0, "message");
    rules.OnScreenChange(door);
    (void)rules.Decide(door);
    rules.OnScreenChange(places);
    EXPECT_EQ(rules.Decide(places).x, 150);
    // On that map: no way out is taken for it again today.
    const AutoplaySight map = MapAt(46, {20});
    rules.OnScreenChange(map);
    EXPECT_EQ(NextTalk(rules, map), 20);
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

// A map with the four scroll edges (at x 10 + the scroll direction).
AutoplaySight WithScrollEdges(AutoplaySight sight) {
    for (int direction = 0; direction < 4; ++direction)
        sight.view.Add(10 + direction, 10, PlayerTarget::Kind::kScroll, direction, "map");
    return sight;
}

// A night map: the people and things in view, a way out and the four scroll edges.
AutoplaySight NightMap(std::initializer_list<int> ids) {
    AutoplaySight sight = WithScrollEdges(MapSight(ids));
    sight.view.windows.push_back("night");
    return sight;
}

// The scroll edges the next decisions rest on (as look characters), then whom the decision after them talks to.
std::pair<std::string, int> LooksThenTalk(AutoplayRules& rules, const AutoplaySight& sight) {
    rules.OnScreenChange(sight);
    std::string looks;
    AutoplayAction action = rules.Decide(sight);
    for (; action.kind == AutoplayAction::Kind::kHover; action = rules.Decide(sight))
        looks += static_cast<char>('0' + action.x - 10);
    return {looks, ClickedId(sight, action)};
}

// Words about the night, read by day, are kept only at night and only then: the place they name first, the corner
// they name, the one they name. Tonight's later words send the hero on, the latest first; someone named tonight is
// worth a word again once something has been found since.
TEST(AutoplayRulesTest, TonightsWordsAreKeptAtNightTheLatestFirst) {
    const AutoplaySight nightPlaces = [] {
        AutoplaySight sight = PlaceSelect({6, 11, 13, 14, 16, 18});
        sight.view.windows.push_back("night");
        return sight;
    }();
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        ReadMessage(rules, "夜になったら、掲示板の前で待ってるね。");
        // By day the words are no appointment: the day goes on where it is.
        const AutoplaySight day = MapAt(100, {20});
        rules.OnScreenChange(day);
        EXPECT_EQ(NextTalk(rules, day), 20) << seed;
        // At night: place 14, a look down and right, then object 28.
        rules.OnScreenChange(nightPlaces);
        ASSERT_EQ(rules.Decide(nightPlaces).x, 50 * 14) << seed;
        ASSERT_EQ(LooksThenTalk(rules, NightMap({28, 500})), std::make_pair(std::string("13"), 28)) << seed;
        ReadMessage(rules, "お守りを見つけたら、部室まで持ってきて。");
        ReadMessage(rules, "昼間、昇降口で落としたみたいなの。");
        // The place named last first: the charm's corner of place 11, then her club room.
        rules.OnScreenChange(nightPlaces);
        ASSERT_EQ(rules.Decide(nightPlaces).x, 50 * 11) << seed;
        ASSERT_EQ(LooksThenTalk(rules, NightMap({525})), std::make_pair(std::string("0022"), 525)) << seed;
        rules.OnScreenChange(nightPlaces);
        ASSERT_EQ(rules.Decide(nightPlaces).x, 50 * 6) << seed;
        EXPECT_EQ(LooksThenTalk(rules, NightMap({28})), std::make_pair(std::string("112"), 28)) << seed;
        // Met again with nothing found since: not again. After a find: once more.
        const AutoplaySight later = NightMap({28, 501});
        rules.OnScreenChange(later);
        EXPECT_EQ(NextTalk(rules, later), 501) << seed;
        rules.OnScreenChange(later);
        EXPECT_EQ(NextTalk(rules, later), 28) << seed;
    }
}

// A night's first try heeds tonight's words or not, as the seed picks (like a minigame's first play); taken up
// again after it was lost, it heeds them.
TEST(AutoplayRulesTest, TonightsWordsAreHeededOnSomeFirstTriesAndOnEveryTryAfterALoss) {
    const AutoplaySight title = TitleMenu();
    const AutoplaySight load = LoadPanel();
    AutoplaySight nightPlaces = PlaceSelect({6, 11, 13, 14, 16, 18});
    nightPlaces.view.windows.push_back("night");
    int heededFirst = 0;
    constexpr std::uint64_t kSeeds = 16;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        AutoplayRules rules(seed, -1);
        ClickOn(rules, title);
        rules.OnDayStart();
        ReadMessage(rules, "夜になったら、掲示板の前で待ってるね。");
        rules.OnScreenChange(nightPlaces);
        heededFirst += rules.Decide(nightPlaces).x == 50 * 14;
        // The place comes up, nothing is found, and the night is lost.
        ClickOn(rules, NightMap({}));
        ClickOn(rules, title);
        ClickOn(rules, load);
        rules.OnDayStart();
        ReadMessage(rules, "今夜も、掲示板の前で待ってるね。");
        rules.OnScreenChange(nightPlaces);
        EXPECT_EQ(rules.Decide(nightPlaces).x, 50 * 14) << "seed " << seed << ", after the lost night";
    }
    EXPECT_GT(heededFirst, 0);
    EXPECT_LT(heededFirst, static_cast<int>(kSeeds));
}

// The one the words named stands far off once the look has found them: the hero walks up to them without another
// click meanwhile (it would turn the walk aside), and after their talk the others there have their turn.
TEST(AutoplayRulesTest, TheWalkToTheOneTheWordsNamedIsNotTurnedAside) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        // Object 28 walks ahead to her club room's window: at least twenty minutes after the words.
        const AutoplaySight hall = MapAt(16, {20});
        rules.OnScreenChange(hall);
        (void)rules.Decide(hall);
        ReadMessage(rules, "一緒に来て。部室の窓際で待ってるね。");
        ExpectSetOff(rules, MapAt(22, {20}), {3, 6}, 6, seed);
        const AutoplaySight club = WithScrollEdges(MapAt(37, {28, 340}));
        // In sight as the hero comes in, she is walked up to at once: the look at her corner is not needed.
        ASSERT_EQ(LooksThenTalk(rules, club), std::make_pair(std::string(), 28)) << seed;
        for (int i = 0; i < AutoplayRules::kLongWalkFrames / AutoplayRules::kAppointmentWaitFrames; ++i)
            ASSERT_EQ(rules.Decide(club).kind, AutoplayAction::Kind::kWait) << seed << " decision " << i;
        ReadMessage(rules, "");
        rules.OnScreenChange(club);
        EXPECT_EQ(NextTalk(rules, club), 340) << seed;
    }
}

// The scroll edges the next decisions rest on (as look characters), then the decision after them.
std::pair<std::string, AutoplayAction> LooksThenAction(AutoplayRules& rules, const AutoplaySight& sight) {
    std::string looks;
    AutoplayAction action = rules.Decide(sight);
    for (; action.kind == AutoplayAction::Kind::kHover; action = rules.Decide(sight))
        looks += static_cast<char>('0' + action.x - 10);
    return {looks, action};
}

// Comes in at place 12's entry (from the place select) at a minute: the look and the decision after it.
std::pair<std::string, AutoplayAction> ComeInto12(AutoplayRules& rules, int minute) {
    const AutoplaySight places = PlaceSelect({12});
    rules.OnScreenChange(places);
    EXPECT_EQ(rules.Decide(places).x, 50 * 12);
    const AutoplaySight room = WithScrollEdges(MapAt(minute, {20}));
    rules.OnScreenChange(room);
    return LooksThenAction(rules, room);
}

bool IsFloorClick(const AutoplayAction& action, int x, int y) {
    return action.kind == AutoplayAction::Kind::kClick && std::tie(action.x, action.y) == std::tie(x, y);
}

// The window of place 12 the words name: from 14:45 (a quarter of an hour ahead of 15:00) the hero goes there,
// looks from the entry three screens right and one down and clicks the floor where the window shows, then
// leaves the screen alone while he walks; once a day, and only from the entry's view (the look is from there).
TEST(AutoplayRulesTest, ASpotOnTheFloorTheWordsNameIsStoodOnOnceADayFromTheEntry) {
    constexpr int kWindowX = 472, kWindowY = 152;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        ReadMessage(rules, "入口から右下の窓際に立ってると、");
        ExpectSetOff(rules, MapAt(46, {20}), {3, 12}, 12, seed);
        const AutoplaySight room = WithScrollEdges(MapAt(47, {20}));
        rules.OnScreenChange(room);
        const auto [looks, click] = LooksThenAction(rules, room);
        EXPECT_EQ(looks, "1113") << seed;
        ASSERT_TRUE(IsFloorClick(click, kWindowX, kWindowY)) << seed;
        EXPECT_GE(click.settle, AutoplayRules::kWalkFrames) << seed;
        // No scene came of it (walked, nothing happened): not again today, on this visit or after coming in again.
        for (int i = 0; i < 30; ++i)
            ASSERT_FALSE(IsFloorClick(rules.Decide(room), kWindowX, kWindowY)) << seed;
        const auto again = ComeInto12(rules, 60);
        EXPECT_FALSE(IsFloorClick(again.second, kWindowX, kWindowY)) << seed;
        // The next day again, coming in; the scene on the way settles it for good.
        rules.OnDayStart();
        ASSERT_TRUE(IsFloorClick(ComeInto12(rules, 50).second, kWindowX, kWindowY)) << seed;
        ReadMessage(rules, "窓際に立って、外を眺めてみる。");
        rules.OnDayStart();
        EXPECT_FALSE(IsFloorClick(ComeInto12(rules, 50).second, kWindowX, kWindowY)) << seed;
        // Said again after that: done with all the same.
        ReadMessage(rules, "入口から右下の窓際に立っていなさい。");
        rules.OnDayStart();
        EXPECT_FALSE(IsFloorClick(ComeInto12(rules, 50).second, kWindowX, kWindowY)) << seed;
    }
}

// Read in place 12 after walking about there, the spot is out of the look's reach: the day goes on there, and the
// spot waits until the hero comes in again.
TEST(AutoplayRulesTest, ASpotReadOfInsideItsPlaceWaitsForTheHeroToComeInAgain) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        AutoplayRules rules(seed, -1);
        rules.OnDayStart();
        const AutoplaySight places = PlaceSelect({12});
        rules.OnScreenChange(places);
        ASSERT_EQ(rules.Decide(places).x, 50 * 12) << seed;
        const AutoplaySight room = WithScrollEdges(MapAt(60, {20, 21}));
        rules.OnScreenChange(room);
        ASSERT_GE(NextTalk(rules, room), 0) << seed;
        ReadMessage(rules, "入口から右下の窓際に立ってると、");
        rules.OnScreenChange(room);
        for (int i = 0; i < 40; ++i) {
            const AutoplayAction action = rules.Decide(room);
            ASSERT_FALSE(action.kind == AutoplayAction::Kind::kClick && action.x == 472) << seed << " decision " << i;
        }
        EXPECT_TRUE(IsFloorClick(ComeInto12(rules, 70).second, 472, 152)) << seed;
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
