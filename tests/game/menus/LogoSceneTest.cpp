// The opening sequence: when each state begins without clicks, what a click does in each state, the
// sounds and music, the split-flap wipe's pieces, and the falling leaves from a scripted random source.
#include "game/menus/LogoScene.h"
#include "engine/util/TovRandom.h"
#include "game/menus/LeafEmitter.h"
#include "game/menus/LogoSequence.h"
#include "game/menus/SplitWipe.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// Each Open builds a new scene that holds pointers to host and mFinished. TearDown therefore
// releases the scene before the base fixture's own teardown runs.
class LogoTest : public menutest::MenuFixture {
protected:
    void Open() {
        // Cleared on every Open, because ClicksCutTimedStepsShort reopens the scene for each case
        // and a finished flag left from the last case would carry over.
        mFinished = false;
        mImpl = std::make_unique<LogoSceneImpl>(&mFinished, &host);
        ASSERT_EQ(mImpl->Init(), 0);
    }
    void TearDown() override {
        mImpl.reset();
        MenuFixture::TearDown();
    }
    LogoSequence& Seq() { return mImpl->GetSequence(); }
    // One frame; the left button goes down in it when click is set.
    void Step(bool click = false) {
        // The button is set before Move so the sequence sees the click on this very frame. It is
        // released after Execute, so a click lasts exactly one frame and is never read as held.
        Mouse().SetButton(0, click);
        Seq().Move();
        mImpl->Execute();
        Mouse().SetButton(0, false);
    }
    // Frames until the state changes; the frame number (from 1) it changed on.
    int RunToNextState(int& frame) {
        // The frame counter is shared by reference, so back-to-back calls report cumulative frame
        // numbers: the first call returns 61, and the next carries on from 61 to 182. The 2000 cap
        // stops a sequence that never changes state; the returned 2000 then fails the expectation
        // rather than hanging the test.
        const int state = Seq().GetState();
        while (Seq().GetState() == state && frame < 2000) {
            ++frame;
            Step();
        }
        return frame;
    }
    bool mFinished = false;
    std::unique_ptr<LogoSceneImpl> mImpl;
};

TEST_F(LogoTest, StatesBeginOnTheirFramesWithoutClicks) {
    Open();
    EXPECT_EQ(host.cursor.GetShape(), MouseCursor::kNoShape);
    // Init records only these two sound loads and nothing else.
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"load 15 se060.wav", "load 16 se061.wav"}));
    // 60 fade frames, 121 on the first picture, the wipe, 121 on the second, the wipe, the zoom.
    const int expected[] = {61, 182, 219, 340, 377, 414};
    int frame = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(RunToNextState(frame), expected[i]) << "state " << i + 1;
        EXPECT_EQ(Seq().GetState(), i + 1);
        // States 2 and 4 are the two wipes, and the wipe sound is recorded on the frame each one
        // begins.
        if (i + 1 == 2 || i + 1 == 4) {
            EXPECT_EQ(host.TakeEffects(), std::vector<int>{LogoSequence::kWipeSound});
        }
        if (i + 1 == 5) {
            EXPECT_TRUE(host.TakeCalls().empty()) << "no music before the zoom has ended";
        }
    }
    EXPECT_EQ(host.TakeCalls(), std::vector<std::string>{"music 120 music01.ogg"});
    // Five hundred idle frames show that state 6 has no timeout of its own.
    for (int i = 0; i < 500; ++i)
        Step();
    EXPECT_EQ(Seq().GetState(), 6) << "the title picture waits for a click";
    EXPECT_FALSE(mFinished);
    Step(true);
    EXPECT_EQ(Seq().GetState(), 7);
    EXPECT_EQ(host.TakeEffects(), std::vector<int>{LogoSequence::kExitSound});
    EXPECT_EQ(host.TakeCalls(), std::vector<std::string>{"music 20 "});
    // Resetting frame makes each returned count the length of a single state: 19 frames for state
    // 7, 19 for state 8, and 7 for the last.
    frame = 0;
    EXPECT_EQ(RunToNextState(frame), 19);
    EXPECT_EQ(Seq().GetState(), 8);
    frame = 0;
    EXPECT_EQ(RunToNextState(frame), 19);
    frame = 0;
    EXPECT_EQ(RunToNextState(frame), 7);
    EXPECT_TRUE(Seq().IsDone());
    // Reaching the end sets the flag through the pointer given at construction.
    EXPECT_TRUE(mFinished);
    EXPECT_EQ(host.cursor.GetShape(), MouseCursor::kNoShape);
}

TEST_F(LogoTest, ClicksCutTimedStepsShort) {
    struct Case {
        int state;
        int after;
        std::vector<int> effects;
    };
    // A click is ignored during the fade, the first wipe and the zoom. On either picture it jumps
    // straight into the next wipe and plays effect 15. In the second wipe it skips to the zoom
    // silently, and on the title it moves to state 7 with effect 16.
    const Case cases[] = {{0, 0, {}}, {1, 2, {15}}, {2, 2, {}}, {3, 4, {15}}, {4, 5, {}}, {5, 5, {}}, {6, 7, {16}}};
    for (const Case& c : cases) {
        Open();
        while (Seq().GetState() != c.state)
            Step();
        // Two extra frames keep the click off the state's entry frame. TakeEffects then drops any
        // sound that came from the timed entry.
        Step();
        Step();
        host.TakeEffects();
        Step(true);
        EXPECT_EQ(Seq().GetState(), c.after) << "click in state " << c.state;
        EXPECT_EQ(host.TakeEffects(), c.effects) << "click in state " << c.state;
    }
}

// Over 36 frames, the old top has folded to -π/4 at frame 9 and the new bottom sits at π/4 at
// frame 27. Pieces are compared by index, so their order is part of what is checked.
TEST(SplitWipe, PiecesAlongTheFold) {
    SplitWipe wipe;
    wipe.Start(36);
    using P = SplitWipe::Piece;
    struct Case {
        int elapsed;
        std::vector<P> pieces;
    };
    const Case cases[] = {
        {0, {{SplitWipe::kOldTop, 0}, {SplitWipe::kOldBottom, 0}}},
        {9, {{SplitWipe::kNewTop, 0}, {SplitWipe::kOldTop, -kPi / 4}, {SplitWipe::kOldBottom, 0}}},
        {27, {{SplitWipe::kNewTop, 0}, {SplitWipe::kOldBottom, 0}, {SplitWipe::kNewBottom, kPi / 4}}},
        {36, {{SplitWipe::kNewTop, 0}, {SplitWipe::kNewBottom, 0}}},
    };
    int at = 0;
    for (const Case& c : cases) {
        // The counter `at` is never reset, so the cases run one continuous wipe, each advancing
        // from the last case's frame.
        while (at < c.elapsed) {
            wipe.Update();
            ++at;
        }
        const auto pieces = wipe.Pieces();
        ASSERT_EQ(pieces.size(), c.pieces.size()) << "elapsed " << c.elapsed;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].half, c.pieces[i].half) << "elapsed " << c.elapsed;
            EXPECT_NEAR(pieces[i].pitch, c.pieces[i].pitch, 1e-5) << "elapsed " << c.elapsed;
        }
        EXPECT_EQ(wipe.IsFinished(), c.elapsed == 36);
    }
    SplitWipe instant;
    // A zero length is finished at once, without any Update.
    instant.Start(0);
    EXPECT_TRUE(instant.IsFinished());
}

TEST_F(LogoTest, LeavesSpawnMoveAndLeave) {
    // x, y, scale, speed, direction, spin, then the delay.
    TovScriptedRandom random({1000, 7, 123, 45, 17, 3, 250});
    TovRandom::Scoped scoped(random);
    LeafEmitter leaves;
    leaves.Start(TovRect{-80, -50, 640, 0}, {700, 1500}, {2000, 3000}, {270, 300}, {1, 2}, {100, 200});
    EXPECT_TRUE(leaves.GetLeaves().empty());
    leaves.Update();
    ASSERT_EQ(leaves.GetLeaves().size(), 1u) << "the first leaf comes on the first update";
    const LeafEmitter::Leaf& first = leaves.GetLeaves()[0];
    EXPECT_FLOAT_EQ(first.x, 200);
    EXPECT_FLOAT_EQ(first.y, -43);
    EXPECT_FLOAT_EQ(first.scale, 0.823f);
    EXPECT_FLOAT_EQ(first.speed, 2.045f);
    EXPECT_NEAR(first.direction, 287 * kPi / 180, 1e-5);
    EXPECT_NEAR(first.spin, kPi / 180, 1e-6);
    EXPECT_EQ(leaves.GetCountdown(), 150);

    leaves.Update(); // the leaf turns by its spin, then moves
    const float d = 288 * kPi / 180;
    EXPECT_NEAR(leaves.GetLeaves()[0].x, 200 + 2.045f * std::cos(d), 1e-3);
    EXPECT_NEAR(leaves.GetLeaves()[0].y, -43 - 2.045f * std::sin(d), 1e-3);
    // After the countdown of 150, the second leaf appears on the 151st update after the first
    // spawn. The existing leaf has then run two full 60-frame cycles plus 31 frames.
    for (int i = 0; i < 149; ++i)
        leaves.Update();
    EXPECT_EQ(leaves.GetLeaves().size(), 1u);
    leaves.Update(); // 151 updates after the first spawn
    ASSERT_EQ(leaves.GetLeaves().size(), 2u);
    EXPECT_EQ(leaves.GetLeaves()[0].cellElapsed, 151 % 60);
    EXPECT_EQ(leaves.GetLeaves()[0].cycles, 2);
    EXPECT_LT(leaves.GetLeaves()[0].spin, 0) << "past 300 degrees the spin turns back";

    // A leaf spawned just inside the lower edge falls out and is removed.
    TovScriptedRandom zero({0});
    TovRandom::Scoped scopedZero(zero);
    LeafEmitter low;
    // Every draw is 0, so the leaf spawns at y 579 with speed 5 heading 270 degrees. There sin is
    // -1, so the y step above adds the full speed.
    low.Start(TovRect{0, 579, 10, 579}, {1000, 1000}, {5000, 5000}, {270, 270}, {0, 0}, {1000, 1000});
    low.Update();
    ASSERT_EQ(low.GetLeaves().size(), 1u);
    low.Update(); // y 579 + 5 > 580
    EXPECT_TRUE(low.GetLeaves().empty());
}

} // namespace
