// The places and times the words the hero reads name, kept by the autoplayer's rules on made-up maps: the way
// there, the look at the corner named, the wait for the one named and the word with them, tonight's words by
// night, the spot on the floor to stand on.
#include "game/world/SceneRequest.h"
#include "tests/tools/dwrun/autoplay/AutoplayTestSupport.h"
#include "tools/dwrun/autoplay/AutoplayRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace autoplaytest;
using Click = std::tuple<int, int, int>;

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

TEST(AppointmentKeeperTest, APlaceAndTimeReadInAMessageIsKeptThereUntilTheOneNamedIsMet) {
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

TEST(AppointmentKeeperTest, NewsForTheClassRepIsTakenToHimOnceHisMailCanHaveCome) {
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

TEST(AppointmentKeeperTest, AnAppointmentAtAClosedPlaceIsLeftForTheDay) {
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

TEST(AppointmentKeeperTest, WordsThatAnErrandIsDoneDropItsAppointments) {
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

TEST(AppointmentKeeperTest, AtAWaitThereForWhoeverComesTheOneNamedAtAShorterTimeIsWatchedFor) {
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

TEST(AppointmentKeeperTest, AMeetingForOneDayOnlyComesBeforeOneThatComesRoundEveryDay) {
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
TEST(AppointmentKeeperTest, TheOneMetAtTheirTimeIsGivenASecondWord) {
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
TEST(AppointmentKeeperTest, AMeetingAndALookInTheSameWordsNameAreBothKept) {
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
TEST(AppointmentKeeperTest, TheOneTheWordsSendTheHeroToAtOnceIsTalkedToWhereHeSeesThem) {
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

TEST(AppointmentKeeperTest, AnAppointmentAtAPlaceThatTurnsTheHeroAwayIsLeftForTheDay) {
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
TEST(AppointmentKeeperTest, TonightsWordsAreKeptAtNightTheLatestFirst) {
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
TEST(AppointmentKeeperTest, TonightsWordsAreHeededOnSomeFirstTriesAndOnEveryTryAfterALoss) {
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
TEST(AppointmentKeeperTest, TheWalkToTheOneTheWordsNamedIsNotTurnedAside) {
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
TEST(AppointmentKeeperTest, ASpotOnTheFloorTheWordsNameIsStoodOnOnceADayFromTheEntry) {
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
TEST(AppointmentKeeperTest, ASpotReadOfInsideItsPlaceWaitsForTheHeroToComeInAgain) {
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

} // namespace
