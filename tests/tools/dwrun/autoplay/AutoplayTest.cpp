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

#include <set>
#include <tuple>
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
        const std::vector<Click> clicks = Clicks(seed, sight, 40);
        for (const Click& click : clicks)
            EXPECT_TRUE(Offered(sight.view, click)) << "seed " << seed;
        ASSERT_FALSE(clicks.empty());
        EXPECT_EQ(clicks.back(), (Click{320, 240, 1})) << "seed " << seed;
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

TEST(AutoplayRulesTest, PlaceSelectPrefersPlacesNotPickedToday) {
    AutoplaySight sight;
    sight.mainId = SceneId::kPlaceSelect;
    for (int place = 1; place <= 4; ++place)
        sight.view.Add(50 * place, 200, PlayerTarget::Kind::kButton, place, "place");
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
