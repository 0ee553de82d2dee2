// The after-script step: its order, the time charge, the milestones, the partner choice and the accompanying
// effects, on a new-game world of recording behaviours.

#include "game/story/GameStoryRules.h"
#include "game/story/StoryEffects.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using storytest::StoryWorld;
using Minutes = std::map<int, int>;

namespace {

constexpr ParamKey<std::int64_t> kProgressTimeScene = RoutineKey::kProgressTimeScene;

// A script without a rule of its own (the ordinary day-start script).
constexpr int kNoRuleAdv = 1202;

// The after-script step for ADV 1051 is checked as a whole. Its rule runs while the script is
// still unplayed and the clock is still at 0. The flag is then set, and the milestone mail is
// queued before the partner poll. Every day object's OnAdvFinished sees the clock already charged
// with 3000 frames (ten minutes at 300 frames each).
TEST(AfterScriptStep, RunsItsStepsInOrder) {
    // ADV 1051: value 66 := 1; notify 34; recollection 20. Ten game minutes.
    StoryWorld world(Minutes{{1051, 10}});
    GameState& game = world.game;
    // Joining 3, 4, 6 and 7 fulfils the group-0 boys milestone (see EachNeedsItsOwnCompanions), so
    // mail 422 1 lands in the journal and its position can be compared with the poll.
    game.GetStateBlock().SetCompanion(3, true);
    game.GetStateBlock().SetCompanion(4, true);
    game.GetStateBlock().SetCompanion(6, true);
    game.GetStateBlock().SetCompanion(7, true);
    // Companion 20 answers the first poll, so the partner search stops there and value 401 becomes
    // 5.
    world.journal.pollAnswers[20] = true;

    // Both captures start at the opposite of the expected values, so the checks below fail if
    // message 34 is never delivered.
    bool playedDuringRule = true;
    int clockDuringRule = -1;
    // The hook runs while the rule is sending notify 34, so it records what the rule itself sees
    // of the played flag and the clock.
    world.journal.onMessage = [&](int id, int, int) {
        if (id == 34) {
            playedDuringRule = game.GetStateBlock().TestFlag(1051);
            clockDuringRule = game.GetClock().GetFrame();
        }
    };
    // One entry is recorded per OnAdvFinished call, which lets the test compare the call count
    // with the number of day objects.
    std::vector<int> clockAtFinish;
    world.journal.onAdvFinished = [&](int) { clockAtFinish.push_back(game.GetClock().GetFrame()); };

    world.Apply(1051);

    EXPECT_FALSE(playedDuringRule) << "the rule sees its own script unplayed";
    EXPECT_EQ(clockDuringRule, 0);
    EXPECT_EQ(game.GetStateBlock().GetFlagValue(1051), 1);
    // The trace holds the rule's effects as text, in the order the rule issued them.
    EXPECT_EQ((std::vector<std::string>{"value 66 := 1", "notify 34 arg 3000", "recollection 20"}), world.trace);
    EXPECT_TRUE(game.GetSystemData()->IsRecollectionUnlocked(20));

    // The ASSERTs below stop the test if either line is missing, before the order of the two
    // indices is compared.
    const int mail = world.journal.IndexOf("RTChara422::QueueMail 422 1");
    const int poll = world.journal.IndexOf("Poll 20");
    ASSERT_GE(mail, 0);
    ASSERT_GE(poll, 0);
    EXPECT_LT(mail, poll) << "milestones come before the partner choice";
    EXPECT_EQ(world.Value(401), 5);

    ASSERT_EQ(clockAtFinish.size(), game.GetDayObjects().size());
    for (int frame : clockAtFinish) {
        EXPECT_EQ(frame, 3000) << "OnAdvFinished comes after the time charge";
    }
    EXPECT_LT(poll, world.journal.IndexOf("OnAdvFinished 0"));
    // 3000 frames is under the 9000-frame cutoff tested in ChargeCase, so the charge is made at
    // once. The scene stays kRealTime, and kProgressTime keeps its stored -1 even though the read
    // default is 0.
    EXPECT_EQ(world.Next(), SceneId::kRealTime);
    EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, 0), -1);
}

TEST(AfterScriptStep, Value106FollowsItem43AfterEveryScript) {
    StoryWorld world;
    StateBlock& state = world.game.GetStateBlock();
    state.AddItem(43);
    // kNoRuleAdv runs no rule of its own, so any change to value 106 comes from the after-script
    // step alone.
    world.Apply(kNoRuleAdv);
    EXPECT_EQ(world.Value(106), 1);
    state.RemoveItem(43);
    world.Apply(kNoRuleAdv);
    EXPECT_EQ(world.Value(106), 0);
    // Pushed out by three newer items inside a rule: ADV 1057 adds item 40.
    state.AddItem(43);
    state.AddItem(41);
    state.AddItem(42);
    world.Apply(1057);
    EXPECT_EQ(world.Value(106), 0);
}

// A script with no rule leaves the trace empty. Its 20 minutes become 20 × 300 = 6000 frames, at
// or under 9000, so they are added to the clock at once, and the script is still marked played.
TEST(AfterScriptStep, ScriptWithoutRuleOnlyChargesItsTime) {
    StoryWorld world(Minutes{{kNoRuleAdv, 20}});
    world.Apply(kNoRuleAdv);
    EXPECT_TRUE(world.trace.empty());
    EXPECT_EQ(world.Next(), SceneId::kRealTime);
    EXPECT_EQ(world.game.GetClock().GetFrame(), 6000);
    EXPECT_EQ(world.game.GetStateBlock().GetFlagValue(kNoRuleAdv), 1);
}

// --- The time charge ------------------------------------------------------------------------------------

struct ChargeCase {
    const char* name;
    // The charge in frames, with 300 frames to a game minute.
    int cost;
    // The test writes this into kNextScene before the charge, standing in for a rule's choice.
    int nextBefore; // the next scene the rule chose
    int next;
    // The expected kProgressTime. -1 is what a fresh store holds when no deferred charge was
    // written, even though the test reads with default -100.
    int progressTime;
    int progressTimeScene; // -100: not written
    // The expected clock frame after the charge. 0 means the charge was not applied to the clock.
    int clock;
};

// 9000 frames is charged at once. 9001 is deferred instead: the next scene becomes kTimeWait,
// kProgressTime holds the cost and kProgressTimeScene keeps the scene the rule had chosen, whether
// real time or a minigame. If the rule already chose kTimeWait, nothing is deferred: 600 frames go
// on the clock, while 9001 frames leave it at 0.
TEST(AfterScriptStep, ChargesTimeAtOnceOrThroughTheTimeProgressScene) {
    const ChargeCase cases[] = {
        {"30 minutes at once", 9000, SceneId::kRealTime, SceneId::kRealTime, -1, -100, 9000},
        {"one frame more waits", 9001, SceneId::kRealTime, SceneId::kTimeWait, 9001, SceneId::kRealTime, 0},
        {"a minigame waits first", 9001, SceneId::kMusi, SceneId::kTimeWait, 9001, SceneId::kMusi, 0},
        {"an early day end", 600, SceneId::kTimeWait, SceneId::kTimeWait, -1, -100, 600},
        {"a long early day end", 9001, SceneId::kTimeWait, SceneId::kTimeWait, -1, -100, 0},
    };
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoryWorld world;
        // This reproduces the state a rule leaves behind, because ChargeTime decides by the next
        // scene already in the store.
        world.store.Set(RoutineKey::kNextScene, c.nextBefore);
        GameStoryRules::ChargeTime(world.game, c.cost, world.store);
        EXPECT_EQ(world.Next(), c.next);
        EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, -100), c.progressTime);
        EXPECT_EQ(world.store.Get(kProgressTimeScene, -100), c.progressTimeScene);
        EXPECT_EQ(world.game.GetClock().GetFrame(), c.clock);
    }
}

// 31 minutes is 9300 frames, over the 9000 cutoff, so no case moves the clock. A script without a
// rule or with a follow-up scene defers the charge and saves that scene. ADV 1050's rule already
// chose kTimeWait, so neither key is written: the reads give the stored -1 and the -100 default.
TEST(AfterScriptStep, RulesChooseWhatFollowsTheTimeProgressScene) {
    struct Case {
        const char* name;
        int adv;
        int next;
        int progressTime;
        int progressTimeScene;
    };
    // 31 game minutes each: 9300 frames.
    const Case cases[] = {
        {"no rule", kNoRuleAdv, SceneId::kTimeWait, 9300, SceneId::kRealTime},
        {"a challenge minigame", 1061, SceneId::kTimeWait, 9300, SceneId::kLibrary},
        {"the result report", 1203, SceneId::kTimeWait, 9300, SceneId::kResult},
        {"a rule that ends the day", 1050, SceneId::kTimeWait, -1, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryWorld world(Minutes{{c.adv, 31}});
        world.Apply(c.adv);
        EXPECT_EQ(world.Next(), c.next);
        EXPECT_EQ(world.store.Get(RoutineKey::kProgressTime, -100), c.progressTime);
        EXPECT_EQ(world.store.Get(kProgressTimeScene, -100), c.progressTimeScene);
        EXPECT_EQ(world.game.GetClock().GetFrame(), 0);
    }
}

// --- Milestones and the partner ------------------------------------------------------------------------

void JoinAll(StateBlock& state, std::initializer_list<int> ids) {
    // Companion flags are set directly, not through GameState::AddCompanion. No journal lines come
    // from this, as CompanionCountProp shows when its journal holds only the AddCompanion line.
    for (int id : ids) {
        state.SetCompanion(id, true);
    }
}

// Every companion id used by these tests: the seven of group 0 (boys 3, 4, 6, 7 and girls 25, 28,
// 35), then the twelve of role group 1 and the ten of role group 2 as DayEventsTest's
// CompleteGroups12 joins them.
constexpr std::initializer_list<int> kAllGroups = {3,  4,  6,  7,  25, 28, 35, 1,  2,  5,  8,  9,  12, 22, 24,
                                                   26, 30, 36, 38, 10, 11, 23, 27, 29, 31, 32, 33, 34, 37};

// With everyone joined, one after-script step queues all four mails in order and sets values 8, 9,
// 10, 107, 41 and 112 to 1. The second run checks that a delivered mark in value 8 stops any
// requeue.
TEST(Milestones, EachMailIsQueuedOnce) {
    StoryWorld world;
    StateBlock& state = world.game.GetStateBlock();
    JoinAll(state, kAllGroups);
    world.Apply(kNoRuleAdv);
    EXPECT_EQ(world.journal.With("RTChara422"),
              (std::vector<std::string>{"RTChara422::QueueMail 422 1", "RTChara422::QueueMail 422 2",
                                        "RTChara422::QueueMail 422 3", "RTChara422::QueueMail 422 4"}));
    for (int param : {8, 9, 10, 107, 41, 112}) {
        EXPECT_EQ(world.Value(param), 1) << "value " << param;
    }

    // The mail sender marks its mails delivered; nothing is queued again.
    world.journal.lines.clear();
    world.SetValue(8, 2);
    // Value 112 is cleared so the second run shows it being written again, not merely left at 1.
    world.SetValue(112, 0);
    world.Apply(kNoRuleAdv);
    EXPECT_TRUE(world.journal.With("RTChara422").empty());
    EXPECT_EQ(world.Value(8), 2);
    EXPECT_EQ(world.Value(112), 1) << "value 112 is set after every script";
}

// Each mail needs its own full set: boys 3, 4, 6, 7 for mail 1, girls 25, 28, 35 for mail 2, and
// 10, 24, 37 for mail 3. Value 41 needs both group-0 halves. In "one missing", 7 and 37 are
// absent, which removes mails 1 and 3 and leaves only mail 2.
TEST(Milestones, EachNeedsItsOwnCompanions) {
    struct Case {
        const char* name;
        std::initializer_list<int> joined;
        std::vector<std::string> mails;
        int value41;
    };
    const Case cases[] = {
        {"group 0 boys", {3, 4, 6, 7}, {"RTChara422::QueueMail 422 1"}, 0},
        {"group 0 girls", {25, 28, 35}, {"RTChara422::QueueMail 422 2"}, 0},
        {"group 0 both", {3, 4, 6, 7, 25, 28, 35}, {"RTChara422::QueueMail 422 1", "RTChara422::QueueMail 422 2"}, 1},
        {"types 10, 24 and 37", {10, 24, 37}, {"RTChara422::QueueMail 422 3"}, 0},
        {"one missing", {3, 4, 6, 25, 28, 35, 10, 24}, {"RTChara422::QueueMail 422 2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryWorld world;
        JoinAll(world.game.GetStateBlock(), c.joined);
        world.Apply(kNoRuleAdv);
        EXPECT_EQ(world.journal.With("RTChara422"), c.mails);
        EXPECT_EQ(world.Value(41), c.value41);
        EXPECT_EQ(world.Value(112), 0);
    }
}

// Value 41 is raised only when it is 0, so a preset 2 survives even when both halves of group 0
// have joined.
TEST(Milestones, Value41IsRaisedOnlyFromZero) {
    StoryWorld world;
    JoinAll(world.game.GetStateBlock(), {3, 4, 6, 7, 25, 28, 35});
    world.SetValue(41, 2);
    world.Apply(kNoRuleAdv);
    EXPECT_EQ(world.Value(41), 2);
}

// Polls go out in the order 20, 21, 22, 25, 28, 36, and the first yes sets value 401 (20→5, 21→4,
// 22→2, 25→1, 28→3, 36→6). In case "22", 36 would also answer but is never asked. With no answer,
// all six are polled and 401 stays 0.
TEST(Partner, AsksInFixedOrderUntilOneAnswers) {
    struct Case {
        const char* name;
        std::vector<int> answering;
        int partner;
        std::vector<std::string> polls;
    };
    const Case cases[] = {
        {"20 before 21", {20, 21}, 5, {"Poll 20"}},
        {"21", {21}, 4, {"Poll 20", "Poll 21"}},
        {"22", {22, 36}, 2, {"Poll 20", "Poll 21", "Poll 22"}},
        {"25", {25}, 1, {"Poll 20", "Poll 21", "Poll 22", "Poll 25"}},
        {"28", {28}, 3, {"Poll 20", "Poll 21", "Poll 22", "Poll 25", "Poll 28"}},
        {"36", {36}, 6, {"Poll 20", "Poll 21", "Poll 22", "Poll 25", "Poll 28", "Poll 36"}},
        {"nobody", {}, 0, {"Poll 20", "Poll 21", "Poll 22", "Poll 25", "Poll 28", "Poll 36"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryWorld world;
        for (int id : c.answering) {
            world.journal.pollAnswers[id] = true;
        }
        world.Apply(kNoRuleAdv);
        EXPECT_EQ(world.Value(401), c.partner);
        EXPECT_EQ(world.journal.With("Poll "), c.polls);
    }
}

// A nonzero value 401 skips the poll entirely, even though companion 20 would answer yes.
TEST(Partner, NobodyIsAskedWhileThereIsAPartner) {
    StoryWorld world;
    world.journal.pollAnswers[20] = true;
    world.SetValue(401, 3);
    world.Apply(kNoRuleAdv);
    EXPECT_EQ(world.Value(401), 3);
    EXPECT_TRUE(world.journal.With("Poll ").empty());
}

// Three members of role group 2 are already in, so adding 31 sends exactly one SetDayMotion to
// object 323. Adding 3, which is outside that group, sends nothing more.
TEST(CompanionCountProp, TheNextCrowdPropStandsForAJoiningMember) {
    StoryWorld world;
    JoinAll(world.game.GetStateBlock(), {10, 23, 27});
    world.game.AddCompanion(31);
    world.game.AddCompanion(3); // not of role group 2
    EXPECT_EQ(world.journal.lines, (std::vector<std::string>{"RTChara323::SetDayMotion 443 39"}));
}

// With all ten role-group-2 ids joined, 37 among them, AddCompanion(37) writes no journal line and
// 37 stays a companion.
TEST(CompanionCountProp, NoPropPastTheTenth) {
    StoryWorld world;
    JoinAll(world.game.GetStateBlock(), {10, 11, 23, 27, 29, 31, 32, 33, 34, 37});
    world.game.AddCompanion(37);
    EXPECT_TRUE(world.journal.lines.empty());
    EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(37));
}

} // namespace
