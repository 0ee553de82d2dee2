// The bug game: the difficulty bands of the five rules, the catch test, the spawner's timing, a bug's flight,
// the arc timer, the catcher and the lagging count, and the scene's play, wind-down and end on the frame.
#include "tests/game/minigames/MinigameFixture.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/musi/MusiSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <cmath>
#include <fstream>
#include <map>

namespace {

using namespace mgtest;

// The fall speed draws 7, the delay 23 (a band with a fixed fall speed draws only the delay: 7).
TEST(BugSpawnRuleTest, BandsByCatchCount) {
    // Each row names a rule and a catch count and gives the fall speed and delay it expects; rows
    // sit on both sides of each band edge, such as 10 and 11 or 40 and 41, so a shifted edge fails
    // one of them.
    struct Case {
        const char* rule;
        int count;
        int fall;
        int delay;
    };
    // clang-format off
    const Case cases[] = {
        {"BugRuleNormal", 0, 5, 67},  {"BugRuleNormal", 5, 5, 67},   {"BugRuleNormal", 10, 5, 67},
        {"BugRuleNormal", 11, 5, 57}, {"BugRuleNormal", 20, 5, 57},  {"BugRuleNormal", 21, 6, 43},
        {"BugRuleNormal", 30, 6, 43}, {"BugRuleNormal", 31, 6, 33},  {"BugRuleNormal", 40, 6, 33},
        {"BugRuleNormal", 41, 8, 23},
        {"BadBugRuleNormal", 0, 8, 87},  {"BadBugRuleNormal", 11, 8, 77}, {"BadBugRuleNormal", 21, 9, 53},
        {"BadBugRuleNormal", 31, 9, 33}, {"BadBugRuleNormal", 41, 11, 18},
        {"BugRuleHard", 0, 5, 67},  {"BugRuleHard", 5, 5, 67},  {"BugRuleHard", 6, 5, 57},
        {"BugRuleHard", 10, 5, 57}, {"BugRuleHard", 11, 6, 53}, {"BugRuleHard", 16, 7, 43},
        {"BugRuleHard", 21, 7, 38}, {"BugRuleHard", 25, 7, 38}, {"BugRuleHard", 26, 9, 28},
        {"BugRuleHard", 31, 9, 23}, {"BugRuleHard", 35, 9, 23}, {"BugRuleHard", 36, 11, 18},
        {"BugRuleHard", 41, 10, 13},
        {"BadBugRuleHard", 0, 6, 87},  {"BadBugRuleHard", 6, 7, 73},  {"BadBugRuleHard", 11, 8, 73},
        {"BadBugRuleHard", 16, 8, 53}, {"BadBugRuleHard", 21, 10, 53}, {"BadBugRuleHard", 26, 9, 33},
        {"BadBugRuleHard", 31, 9, 33}, {"BadBugRuleHard", 36, 15, 18}, {"BadBugRuleHard", 41, 15, 18},
        {"BadBugRuleEasy", 0, 8, 87},  {"BadBugRuleEasy", 11, 8, 77}, {"BadBugRuleEasy", 21, 8, 57},
        {"BadBugRuleEasy", 31, 9, 43}, {"BadBugRuleEasy", 41, 9, 38},
    };
    // clang-format on
    const std::map<std::string, std::shared_ptr<BugSpawnRule>> rules = {
        {"BugRuleNormal", std::make_shared<BugRuleNormal>()},
        {"BadBugRuleNormal", std::make_shared<BadBugRuleNormal>()},
        {"BugRuleHard", std::make_shared<BugRuleHard>()},
        {"BadBugRuleHard", std::make_shared<BadBugRuleHard>()},
        {"BadBugRuleEasy", std::make_shared<BadBugRuleEasy>()},
    };
    // A fresh scripted source for each row, so every Apply draws from the start of 7, 23 whatever
    // the row before took.
    for (const Case& c : cases) {
        TovScriptedRandom random({7, 23});
        TovRandom::Scoped scoped(random);
        // Apply takes the count scaled by 0.02, not the count itself: 11 catches reach it as 0.22,
        // 41 as 0.82.
        const BugSpawn spawn = rules.at(c.rule)->Apply(static_cast<float>(c.count) * 0.02f);
        // Every row expects a rise of 5, so no rule shown varies it by band.
        EXPECT_EQ(spawn.rise, 5) << c.rule << " at " << c.count;
        EXPECT_EQ(spawn.fall, c.fall) << c.rule << " at " << c.count;
        EXPECT_EQ(spawn.delay, c.delay) << c.rule << " at " << c.count;
    }
    // The levels' pairs: hard, normal, easy; nothing outside 0-2.
    EXPECT_NE(dynamic_cast<BugRuleHard*>(BugRulesForLevel(0).good.get()), nullptr);
    EXPECT_NE(dynamic_cast<BadBugRuleHard*>(BugRulesForLevel(0).bad.get()), nullptr);
    EXPECT_NE(dynamic_cast<BugRuleNormal*>(BugRulesForLevel(1).good.get()), nullptr);
    EXPECT_NE(dynamic_cast<BadBugRuleNormal*>(BugRulesForLevel(1).bad.get()), nullptr);
    EXPECT_NE(dynamic_cast<BugRuleNormal*>(BugRulesForLevel(2).good.get()), nullptr);
    EXPECT_NE(dynamic_cast<BadBugRuleEasy*>(BugRulesForLevel(2).bad.get()), nullptr);
    // Level 3 is checked through its good rule only, which comes back null.
    EXPECT_EQ(BugRulesForLevel(3).good, nullptr);
}

// Pieces of the bug game tested one at a time on the fixture's task queue and recorded audio, with
// no scene around them.
class BugPiecesTest : public MinigameFixture {
protected:
    // Builds an unstarted bug with the constructor values 5, 5 and the given draw priority, then
    // sets its state directly; the catch table uses the default, falling, for every bug it places.
    std::shared_ptr<FlyingBug> Bug(int kind, int x, int y, int state = FlyingBug::kFalling) {
        auto bug = std::make_shared<FlyingBug>(kind, x, y, 5, 5, 0x92000008u);
        bug->state = state;
        return bug;
    }
};

// One CheckCatch call per row against a fresh counter and spawner; the numbers 19, 20 and 21 given
// to SetSounds are the catch, bad-catch and rim sounds the rows expect. In both spilling rows the
// target falls by as many as are spilled: 3 to 2 with one, 12 to 10 with two, while a bad bug at 0
// changes nothing.
TEST_F(BugPiecesTest, CheckCatchTable) {
    struct Placed {
        int kind, x, y;
    };
    struct Case {
        const char* name;
        int count;
        std::vector<Placed> bugs;
        int caught;     // returned
        int countAfter; // the counter's target afterwards
        int spilled;    // spilled bugs made
        int left;       // bugs still in the list
        int knockVx;    // vx of the first bug left (0: not knocked)
        std::vector<std::string> sounds;
    };
    // The catcher at (320, 432): net (305, 422)-(335, 449), rims (261, 422)-(305, 448) and (335, 422)-(379, 448).
    const Case cases[] = {
        {"a good bug in the net", 0, {{0, 320, 420}}, 1, 0, 0, 0, 0, {"se play 19"}},
        {"two good bugs in one pass", 4, {{0, 300, 410}, {0, 340, 460}}, 2, 4, 0, 0, 0, {"se play 19", "se play 19"}},
        {"a bad bug at count 3 spills 1", 3, {{1, 320, 430}}, 0, 2, 1, 0, 0, {"se play 20"}},
        {"a bad bug at count 12 spills 2", 12, {{1, 320, 430}}, 0, 10, 2, 0, 0, {"se play 20"}},
        {"a bad bug at count 0 does nothing", 0, {{1, 320, 430}}, 0, 0, 0, 0, 0, {}},
        {"touching net and rim: the net wins", 0, {{0, 285, 430}}, 1, 0, 0, 0, 0, {"se play 19"}},
        {"left rim knocks left", 0, {{0, 284, 430}}, 0, 0, 0, 1, -5, {"se play 21"}},
        {"right rim knocks right", 0, {{1, 356, 430}}, 0, 0, 0, 1, 5, {"se play 21"}},
        {"touching the right rim's edge", 0, {{0, 399, 468}}, 0, 0, 0, 1, 5, {"se play 21"}},
        {"beside the rim", 0, {{0, 400, 430}}, 0, 0, 0, 1, 0, {}},
        {"a rising bug far above", 0, {{0, 320, 320}}, 0, 0, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        // Restarted for each row, because the first spilled bug's speeds and side are drawn from
        // these values, as the comment further down works out.
        TovScriptedRandom random({2, 3, 1});
        TovRandom::Scoped scoped(random);
        CatchCounter counter;
        counter.target = c.count;
        BugSpawner spawner;
        spawner.Setup(0x92810007u, 0x91010005u, 0x91010008u);
        spawner.SetCounter(&counter);
        spawner.SetSounds(&audio, 19, 20, 21);
        for (const Placed& p : c.bugs)
            spawner.AddBug(Bug(p.kind, p.x, p.y));
        // The catcher is used as constructed, without Start; the rows' net and rim rectangles are
        // placed for it at (320, 432).
        BugCatcher catcher;
        // Cleared after set-up so the sound comparison sees only what this CheckCatch played.
        audio.calls.clear();
        EXPECT_EQ(spawner.CheckCatch(catcher), c.caught) << c.name;
        EXPECT_EQ(counter.target, c.countAfter) << c.name;
        EXPECT_EQ(static_cast<int>(spawner.GetSpilled().size()), c.spilled) << c.name;
        EXPECT_EQ(spawner.BugCount(), c.left) << c.name;
        EXPECT_EQ(audio.Lines(), c.sounds) << c.name;
        // Only the first bug left is inspected; a knockVx of 0 marks a bug left as it was, so
        // state, vy -10 and gravity 2 are checked only after a knock from either rim.
        if (c.left > 0) {
            const FlyingBug& bug = *spawner.GetBugs()[0];
            EXPECT_EQ(bug.vx, c.knockVx) << c.name;
            if (c.knockVx != 0) {
                EXPECT_EQ(bug.state, FlyingBug::kKnocked) << c.name;
                EXPECT_EQ(bug.vy, -10) << c.name;
                EXPECT_EQ(bug.gravity, 2) << c.name;
            }
        }
        if (c.spilled > 0) {
            // |vx| 2 % 5 + 5, up 3 % 5 + 15, then the sign (1: odd, leftwards); gravity 1, from the catcher.
            const SpilledBug& s = *spawner.GetSpilled()[0];
            EXPECT_EQ(s.vx, -7) << c.name;
            EXPECT_EQ(s.vy, -18) << c.name;
            EXPECT_EQ(s.gravity, 1) << c.name;
            EXPECT_EQ(s.x, 320) << c.name;
            EXPECT_EQ(s.y, 432) << c.name;
        }
    }
}

// With every draw 1000, 1000 % 10 is 0, so the good delay is 60 and the bad 80; each kind comes
// again delay + 1 passes after its last: good at 0, 61, 122, 183 and bad at 0, 81, 162, all within
// the 200 passes.
TEST_F(BugPiecesTest, BothKindsComeOnTheFirstActivePassThenEveryDelayPlusOne) {
    // x = (1000 & 511) + 64; the normal good rule's delay 1000 % 10 + 60, the easy bad rule's 1000 % 10 + 80.
    TovScriptedRandom random({1000});
    TovRandom::Scoped scoped(random);
    CatchCounter counter;
    BugSpawner spawner;
    spawner.SetRules(BugRulesForLevel(2));
    spawner.SetCounter(&counter);
    spawner.Setup(0x92810007u, 0x91010005u, 0x91010008u);
    spawner.Execute();
    EXPECT_EQ(spawner.BugCount(), 0) << "nothing while inactive";
    // Switched on directly; the pass loop counts the first active Execute as pass 0.
    spawner.active = true;
    std::vector<std::pair<int, int>> released; // pass, kind
    for (int pass = 0; pass < 200; ++pass) {
        const int before = spawner.BugCount();
        spawner.Execute();
        // Bugs past the previous count are taken as this pass's releases, so the check relies on
        // new bugs being appended to the list.
        for (int i = before; i < spawner.BugCount(); ++i)
            released.push_back({pass, spawner.GetBugs()[std::size_t(i)]->kind});
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {61, 0}, {81, 1}, {122, 0}, {162, 1}, {183, 0}};
    EXPECT_EQ(released, expected);
    // Index 1 is the bad bug of pass 0. Its x is (1000 & 511) + 64 = 488 + 64 = 552; vy -5 is the
    // rise of 5 taken upward, and fall speed 8 is the easy bad rule's lowest band.
    FlyingBug& bad = *spawner.GetBugs()[1];
    EXPECT_EQ(bad.x, 552);
    EXPECT_EQ(bad.y, 320);
    EXPECT_EQ(bad.vy, -5);
    EXPECT_EQ(bad.fallSpeed, 8);
    // The third Setup value becomes each bug's falling draw priority, while the first two give its
    // move and draw tasks their priorities.
    EXPECT_EQ(bad.fallingDrawPriority, 0x91010008u);
    EXPECT_EQ(bad.GetMoveTask().GetPriority(), 0x92810007u);
    EXPECT_EQ(bad.GetDrawTask().GetPriority(), 0x91010005u);
}

// A bad bug started rising from y -60 at -5 per pass: one Move takes it to -65, where it has
// turned to falling at its fall speed 9 and its cell changes from 6 to 4.
TEST_F(BugPiecesTest, ABugTurnsToFallInFrontIsKnockedUpAndIsGoneBelowTheScreen) {
    auto bug = std::make_shared<FlyingBug>(FlyingBug::kBad, 200, -60, -5, 9, 0x91010008u);
    ASSERT_EQ(bug->Start(0x92810007u, 0x91010005u, true), 0);
    EXPECT_EQ(bug->Cell(), 6) << "bad, rising";
    bug->Move();
    EXPECT_EQ(bug->y, -65);
    EXPECT_EQ(bug->state, FlyingBug::kFalling);
    EXPECT_EQ(bug->vy, 9);
    EXPECT_EQ(bug->Cell(), 4) << "bad, falling";
    // The new draw priority shows only once the queue applies pending changes, the same
    // ApplyPending the scene's Step runs at the start of each pass.
    mTasks.Get().ApplyPending();
    EXPECT_EQ(bug->GetDrawTask().GetPriority(), 0x91010008u) << "it draws in front of the foreground now";
    EXPECT_EQ(bug->GetMoveTask().GetPriority(), 0x92810007u);

    // A knock of vx -5, 10 upward and gravity 2: the rise shrinks by 2 each Move, 10, 8, 6, 4, 2,
    // 0, then -2 as it starts down, while x drifts 5 left every pass.
    bug->Knock(-5, 10, 2);
    std::vector<int> rise;
    std::vector<int> drift;
    for (int i = 0; i < 7; ++i) {
        const int x = bug->x, y = bug->y;
        bug->Move();
        rise.push_back(y - bug->y);
        drift.push_back(bug->x - x);
    }
    EXPECT_EQ(rise, (std::vector<int>{10, 8, 6, 4, 2, 0, -2}));
    EXPECT_EQ(drift, (std::vector<int>(7, -5)));
    EXPECT_EQ(bug->Cell(), 4) << "knocked bugs show the falling cell";

    // Put at 701 and moved once, the bug counts as gone; SendBugsAway in the scene tests uses 800
    // to the same end.
    bug->y = 701;
    bug->Move();
    EXPECT_TRUE(bug->IsGone());
}

// Setup alone fixes the start angle of 170 degrees, and a Move before Start changes nothing; after
// Start, 101 moves on a limit of 100 leave framesLeft one past zero at -1 while the angle reads
// the end angle of 28 degrees.
TEST_F(BugPiecesTest, ArcTimerAngles) {
    const float kPi = 3.1415927f;
    ArcTimer timer;
    timer.Setup(100);
    EXPECT_FLOAT_EQ(timer.Angle(), 170.0f * kPi / 180.0f);
    EXPECT_NEAR(timer.MarkerX(), 5.0f, 0.5f);
    EXPECT_NEAR(timer.MarkerY(), 344.0f, 0.5f);
    timer.Move();
    EXPECT_EQ(timer.elapsed, 0) << "only while running";
    timer.Start();
    for (int i = 0; i < 101; ++i)
        timer.Move();
    EXPECT_EQ(timer.framesLeft, -1);
    EXPECT_FLOAT_EQ(timer.Angle(), 28.0f * kPi / 180.0f);
    EXPECT_NEAR(timer.MarkerX(), 603.0f, 0.5f);
    EXPECT_NEAR(timer.MarkerY(), 250.0f, 0.5f);
    timer.Setup(0);
    EXPECT_FLOAT_EQ(timer.Angle(), 28.0f * kPi / 180.0f) << "a limit of 0 stands at the end from the start";
    EXPECT_EQ(timer.framesLeft, 0);
}

// Each Move shifts an active catcher 4 pixels, so three moves give 320 plus or minus 12; with both
// buttons down left wins, and x stops at 64 and 576, so 70 ends at 64 rather than 58.
TEST_F(BugPiecesTest, CatcherStopsAtItsEdgesAndBothButtonsGoLeft) {
    struct Case {
        const char* name;
        int from;
        bool left, right, active;
        int after3;
    };
    const Case cases[] = {
        {"left", 320, true, false, true, 308},         {"right", 320, false, true, true, 332},
        {"both go left", 320, true, true, true, 308},  {"stops at 64", 70, true, false, true, 64},
        {"stops at 576", 570, false, true, true, 576}, {"inactive", 320, true, false, false, 320},
    };
    // A fresh mouse for each row, its buttons held through all three moves; Start places the
    // catcher at (320, 432) before the row's x and active flag replace that.
    for (const Case& c : cases) {
        TovMouse mouse;
        mouse.SetButton(0, c.left);
        mouse.SetButton(1, c.right);
        BugCatcher catcher;
        catcher.SetMouse(&mouse);
        ASSERT_EQ(catcher.Start(1, 1, false), 0);
        EXPECT_EQ(catcher.x, 320);
        EXPECT_EQ(catcher.y, 432);
        catcher.x = c.from;
        catcher.active = c.active;
        for (int i = 0; i < 3; ++i)
            catcher.Move();
        EXPECT_EQ(catcher.x, c.after3) << c.name;
    }
}

// Add changes the target at once; shown walks toward it one unit per six Moves, the first unit on
// the first Move: 1 on moves 1 to 6, 2 on 7 to 12, 3 from 13. After Add(-2) the target is 1 and
// eleven moves bring shown back down to it.
TEST_F(BugPiecesTest, ShownCountFollowsOneUnitEverySixPasses) {
    CatchCounter counter;
    counter.Add(3);
    std::vector<int> shown;
    for (int i = 0; i < 14; ++i) {
        counter.Move();
        shown.push_back(counter.shown);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3}));
    counter.Add(-2);
    for (int i = 0; i < 11; ++i)
        counter.Move();
    EXPECT_EQ(counter.shown, 1);
}

// The scene on the frame. Each pass runs the scene first and then its objects, as with the router's
// priorities; the random source hands out 1 (no drifter, bugs at x 65).
class MusiSceneTest : public MinigameFixture {
protected:
    // The scripted source lives in an optional so it is built after the fixture's SetUp and
    // dropped in TearDown before the fixture's own tear-down.
    void SetUp() override {
        MinigameFixture::SetUp();
        random.emplace(std::vector<std::uint32_t>{1});
        scopedRandom.emplace(*random);
    }
    // Writes a config file with the time limit and catch target, sets level 1 and the base move
    // and draw priorities the scene places its objects from, then builds and initialises a new
    // scene.
    MusiSceneImpl& Start(int limit, int target) {
        std::ofstream("game_config.txt") << "#MUSI_NORMAL_TIMELIMIT " << limit << "\n#MUSI_NORMAL_CATCHNUM " << target
                                         << "\n";
        EXPECT_EQ(mRoot->GetGameState().GetConfig().LoadGameConfig("game_config.txt"), GameConfig::kOk);
        Params().Set(MinigameKeys::kMusiLevel, 1);
        Params().Set(MinigameKeys::kMusiMovePriority, static_cast<int>(0x82800001u));
        Params().Set(MinigameKeys::kMusiDrawPriority, static_cast<int>(0x91000000u));
        mImpl = std::make_unique<MusiSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    // The buttons go on the cursor's mouse, which the catcher reads; audio.pass is advanced first
    // so sounds played in this pass are stamped with it, and pending task changes are applied
    // before Execute so objects registered or moved the pass before run in this one.
    void Step(bool left = false, bool right = false) {
        TovMouse& mouse = mRoot->GetCursor().GetMouse();
        mouse.SetButton(0, left);
        mouse.SetButton(1, right);
        ++audio.pass;
        mTasks.Get().ApplyPending();
        mImpl->Execute();
        mTasks.Get().RunPass();
        audio.Tick();
    }
    // One pass with the left button held, then up to 400 plain passes until state 2, the state in
    // which the catcher is active and play runs.
    void UntilPlay() {
        Step(true);
        for (int i = 0; i < 400 && mImpl->GetState() != 2; ++i)
            Step();
        ASSERT_EQ(mImpl->GetState(), 2);
    }
    // Every bug below the screen, so that the next passes drop them.
    void SendBugsAway() {
        for (const auto& bug : mImpl->GetSpawner().GetBugs())
            bug->y = 800;
    }
    void TearDown() override {
        mImpl.reset();
        scopedRandom.reset();
        MinigameFixture::TearDown();
    }

    std::optional<TovScriptedRandom> random;
    std::optional<TovRandom::Scoped> scopedRandom;
    std::unique_ptr<MusiSceneImpl> mImpl;
};

// Every object sits at the scene's base from the parameters plus 0x10000 plus its own offset: the
// catcher draws at 0x91000000 + 0x10000 + 7 = 0x91010007 and moves at 0x82800001 + 0x10000 + 8 =
// 0x82810009.
TEST_F(MusiSceneTest, ObjectsTakeTheirPlacesInTheLayers) {
    MusiSceneImpl& game = Start(600, 5);
    const std::uint32_t m = 0x82800001u + 0x10000u, d = 0x91000000u + 0x10000u;
    EXPECT_EQ(game.GetBackdrop().GetDrawTask().GetPriority(), d + 1);
    EXPECT_EQ(game.GetArcTimer().GetDrawTask().GetPriority(), d + 2);
    EXPECT_EQ(game.GetDrift().GetDrawTask().GetPriority(), d + 3);
    EXPECT_EQ(game.GetMiddleground().GetDrawTask().GetPriority(), d + 4);
    EXPECT_EQ(game.GetForeground().GetDrawTask().GetPriority(), d + 6);
    EXPECT_EQ(game.GetCatcher().GetDrawTask().GetPriority(), d + 7);
    EXPECT_EQ(game.GetCounter().GetDrawTask().GetPriority(), d + 9);
    EXPECT_EQ(game.GetForeground().GetMoveTask().GetPriority(), m + 5);
    EXPECT_EQ(game.GetSpawner().GetTask().GetPriority(), m + 6);
    EXPECT_EQ(game.GetCatcher().GetMoveTask().GetPriority(), m + 8);
    EXPECT_EQ(game.GetFrame().GetHelp().GetDrawTask().GetPriority(), d + 0xa);
    EXPECT_EQ(game.GetForeground().GetY(), 225);
    EXPECT_EQ(game.GetMiddleground().GetY(), 32);
    EXPECT_EQ(game.GetCatchTarget(), 5);
    // Init's audio in order: the music fade, seven effect loads into slots 15 to 21, then the
    // voice load and play.
    const std::vector<std::string> expected = {
        "bgm fade 180 ",        "se load 15 se500.wav", "se load 16 se501.wav",
        "se load 17 se502.wav", "se load 18 se503.wav", "se load 19 se450.wav",
        "se load 20 se451.wav", "se load 21 se452.wav", "voice load 0 minigame08.wav",
        "voice play 0"};
    EXPECT_EQ(audio.Lines(), expected);
}

// Run with a limit of 30 and then of 0; audio is cleared and the scene reset between runs so each
// count and each Start sees only its own run.
TEST_F(MusiSceneTest, PlayLastsTheLimitPlusOneFrame) {
    for (const int limit : {30, 0}) {
        SCOPED_TRACE(limit);
        audio.calls.clear();
        MusiSceneImpl& game = Start(limit, 5);
        UntilPlay();
        EXPECT_TRUE(game.GetCatcher().active);
        EXPECT_EQ(game.GetSpawner().BugCount(), 2) << "both kinds come in the pass play starts";
        EXPECT_EQ(audio.Count("bgm play music37.ogg loop"), 1);
        // The UntilPlay pass that reached state 2 counts as the first, so a limit of 30 ends after
        // 32 passes and a limit of 0 after 2, with the timer's elapsed one above the limit.
        int passes = 1;
        while (game.GetState() == 2 && passes < 100) {
            Step();
            ++passes;
        }
        EXPECT_EQ(game.GetState(), 3);
        EXPECT_EQ(passes, limit + 2) << "the pass that ends play sees the time run out";
        EXPECT_EQ(game.GetArcTimer().elapsed, limit + 1);
        EXPECT_FALSE(game.GetArcTimer().running);
        EXPECT_FALSE(game.GetSpawner().active);
        mImpl.reset();
    }
}

// Ten left-held passes move the catcher 40 left to 280. Add raises the real target to 5 while
// shown still lags, and the next pass leaves play; in the wind-down the catcher keeps moving 4 per
// pass, the bugs are sent below, and three passes later state 4 comes with shown still under 5,
// ending in result 1.
TEST_F(MusiSceneTest, TheEndTestUsesTheRealCountNotTheShownOne) {
    MusiSceneImpl& game = Start(600, 5);
    UntilPlay();
    for (int i = 0; i < 10; ++i)
        Step(true);
    const int x = game.GetCatcher().x;
    EXPECT_EQ(x, 320 - 40);
    game.GetCounter().Add(5);
    Step(true);
    EXPECT_EQ(game.GetState(), 3) << "the target reached ends play at once";
    EXPECT_EQ(game.GetSpawner().BugCount(), 2) << "no new bugs, the old ones still fly";
    Step(true);
    EXPECT_EQ(game.GetCatcher().x, x - 8) << "the catcher still moves in the wind-down";
    SendBugsAway();
    Step();
    Step();
    Step();
    EXPECT_EQ(game.GetState(), 4);
    EXPECT_LT(game.GetCounter().shown, 5);
    EXPECT_FALSE(game.GetCatcher().active);
    EXPECT_EQ(audio.Count("bgm stop"), 1);
    for (int i = 0; i < 400 && !game.GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_EQ(Params().Get(MinigameKeys::kMusiResult, -1), 1);
}

TEST_F(MusiSceneTest, ABadCatchInTheWindDownTurnsAReachedTargetIntoALoss) {
    MusiSceneImpl& game = Start(600, 5);
    UntilPlay();
    game.GetCounter().Add(5);
    Step();
    ASSERT_EQ(game.GetState(), 3);
    const auto& bugs = game.GetSpawner().GetBugs();
    ASSERT_EQ(bugs.size(), 2u);
    ASSERT_EQ(bugs[1]->kind, FlyingBug::kBad);
    // The good bug is sent below and the bad one put, falling, at (320, 420), the spot where the
    // catch table's first row finds a bug in the net.
    bugs[0]->y = 800;
    bugs[1]->state = FlyingBug::kFalling;
    bugs[1]->x = 320;
    bugs[1]->y = 420;
    bugs[1]->vy = 0;
    Step();
    EXPECT_EQ(game.GetCounter().target, 4) << "a bad bug at 5 spills one";
    EXPECT_EQ(audio.Count("se play 20"), 1);
    // Two more passes close the wind-down into state 5 rather than the 4 a kept target reaches,
    // and the result written is 0.
    Step();
    Step();
    EXPECT_EQ(game.GetState(), 5);
    for (int i = 0; i < 400 && !game.GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_EQ(Params().Get(MinigameKeys::kMusiResult, -1), 0);
}

// A player sees the catcher, a rising bug once it is above the foreground's edge and every falling or
// knocked bug on the screen; a bug behind the foreground or above the screen is not seen.
TEST_F(MusiSceneTest, ThePlayerSeesTheBugsOnTheScreenOnly) {
    // Bugs are added to an unstarted scene and matched to sprites by x, so every x in the table is
    // distinct; a sprite's id is the bug's kind.
    MusiSceneImpl& game = Start(600, 5);
    struct Bug {
        int state;
        int kind;
        int x;
        int y;
        const char* seenAs; // empty: not seen
    };
    // The rows sit on edges: a rising bug at 224 against the foreground's y of 225 from the layer
    // test, falling bugs at -20 unseen and -19 seen, and a falling bug at 500 unseen.
    const Bug bugs[] = {
        {FlyingBug::kRising, FlyingBug::kGood, 100, 320, ""},          // behind the foreground
        {FlyingBug::kRising, FlyingBug::kBad, 120, 224, "rising-bug"}, // just above its edge
        {FlyingBug::kFalling, FlyingBug::kGood, 140, -20, ""},         // above the screen
        {FlyingBug::kFalling, FlyingBug::kBad, 160, -19, "bug"},       // its lowest row shows
        {FlyingBug::kKnocked, FlyingBug::kGood, 180, 400, "bug"},
        {FlyingBug::kFalling, FlyingBug::kGood, 200, 500, ""}, // below the screen
    };
    for (const Bug& b : bugs) {
        // These bugs are never started or moved; only state, kind and position are set before the
        // view is taken.
        auto bug = std::make_shared<FlyingBug>(b.kind, b.x, b.y, 0, 0, 0u);
        bug->state = b.state;
        game.GetSpawner().AddBug(bug);
    }
    game.GetCatcher().x = 300;
    PlayerView view;
    game.DescribeForPlayer(view);
    ASSERT_FALSE(view.sprites.empty());
    EXPECT_EQ(view.sprites[0].name, "catcher");
    EXPECT_EQ(view.sprites[0].x, 300);
    EXPECT_EQ(view.sprites[0].y, BugCatcher::kY);
    // The catcher is sprite 0; the sprites after it are the bugs the view shows.
    std::vector<PlayerSprite> seen(view.sprites.begin() + 1, view.sprites.end());
    for (const Bug& b : bugs) {
        const auto it = std::find_if(seen.begin(), seen.end(), [&](const PlayerSprite& s) { return s.x == b.x; });
        if (b.seenAs[0] == '\0') {
            EXPECT_EQ(it, seen.end()) << "bug at " << b.x;
            continue;
        }
        ASSERT_NE(it, seen.end()) << "bug at " << b.x;
        EXPECT_EQ(it->name, b.seenAs);
        EXPECT_EQ(it->y, b.y);
        EXPECT_EQ(it->id, b.kind);
    }
}

} // namespace
