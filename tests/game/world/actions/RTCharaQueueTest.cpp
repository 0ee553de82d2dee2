#include "support/ActionTestSupport.h"
#include "game/world/actions/MoveActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace actiontest;

namespace {

// An action that writes "<name>.start" / "<name>.update" / "<name>.gone" into a shared trace. It is done
// at its start (updates 0), after `updates` updates, or fails at update `failAt`.
class CountingAction : public CharaAction {
public:
    CountingAction(std::vector<std::string>& trace, std::string name, int updates, int failAt = -1)
        : mTrace(trace), mName(std::move(name)), mUpdatesToDone(updates), mFailAt(failAt) {}
    ~CountingAction() override { mTrace.push_back(mName + ".gone"); }

    void Start() override {
        mTrace.push_back(mName + ".start");
        if (mUpdatesToDone == 0) {
            Finish();
        }
    }
    void Update() override {
        mTrace.push_back(mName + ".update");
        ++mUpdates;
        if (onUpdate) {
            onUpdate();
        }
        if (mUpdates == mFailAt) {
            Fail();
        } else if (mUpdates == mUpdatesToDone) {
            Finish();
        }
    }

    std::function<void()> onUpdate;

private:
    std::vector<std::string>& mTrace;
    std::string mName;
    int mUpdatesToDone;
    int mFailAt;
    int mUpdates = 0;
};

smart_ptr<CountingAction> Counting(std::vector<std::string>& trace, const char* name, int updates, int failAt = -1) {
    return make_smart<CountingAction>(trace, name, updates, failAt);
}

class RTCharaQueueTest : public ::testing::Test {
protected:
    RTCharaQueueTest() : chara(nullptr, 500, 0, 4, 4) {
        chara.onThink = [this] { trace.push_back("think"); };
    }

    std::vector<std::string> trace;
    TestChara chara;
};

using Trace = std::vector<std::string>;

TEST_F(RTCharaQueueTest, StartsEachActionOnceAndChainsCompletedActionsWithinAFrame) {
    EXPECT_TRUE(chara.PushAction(Counting(trace, "a", 0)));
    EXPECT_TRUE(chara.PushAction(Counting(trace, "b", 0)));
    EXPECT_TRUE(chara.PushAction(Counting(trace, "c", 2)));
    EXPECT_TRUE(chara.PushAction(Counting(trace, "d", 1)));
    // Only the action that entered the empty queue has started.
    EXPECT_EQ(trace, Trace({"a.start"}));
    trace.clear();

    chara.RunActions();
    // a and b complete in this frame; c is started and takes its first update in it too.
    EXPECT_EQ(trace, Trace({"a.gone", "b.start", "b.gone", "c.start", "c.update", "think"}));
    trace.clear();

    chara.RunActions();
    EXPECT_EQ(trace, Trace({"c.update", "c.gone", "d.start", "d.update", "d.gone", "think"}));
    EXPECT_FALSE(chara.HasActions());
    trace.clear();

    chara.RunActions();
    EXPECT_EQ(trace, Trace({"think"})); // Think runs with an empty queue too
    EXPECT_EQ(chara.thinks, 3);
    EXPECT_FALSE(chara.PushAction(smart_ptr<CharaAction>()));
    EXPECT_FALSE(chara.HasActions());
}

TEST_F(RTCharaQueueTest, InstantSettersAndTheWalkBehindThemRunInOneFrame) {
    chara.SetMotion(3);
    chara.SetDirection(0);
    chara.PushAction(Counting(trace, "walk", 5));
    EXPECT_EQ(chara.GetState().motion, 3); // started when it entered the empty queue
    EXPECT_EQ(chara.GetState().direction, 3);
    EXPECT_TRUE(trace.empty());

    chara.RunActions();
    EXPECT_EQ(chara.GetState().direction, 0);
    EXPECT_TRUE(chara.GetState().dirty);
    EXPECT_EQ(trace, Trace({"walk.start", "walk.update", "think"}));
    EXPECT_EQ(chara.GetActionCount(), 1u);
}

TEST_F(RTCharaQueueTest, WaitHoldsTheQueueForOneUpdateMoreThanItsFrames) {
    struct Case {
        int frames;
        int startFrame; // the frame in which the action behind the wait starts; 0: when it is queued
    };
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{2, 3}, Case{5, 6}}) {
        SCOPED_TRACE(c.frames);
        Trace events; // outlives the waiter, whose actions write into it when released
        TestChara waiter(nullptr, 501, 0, 1, 1);
        waiter.Wait(c.frames);
        EXPECT_EQ(waiter.GetActionCount(), c.frames == 0 ? 0u : 1u);
        waiter.PushAction(Counting(events, "next", 100));
        int started = events.empty() ? -1 : 0;
        for (int frame = 1; frame <= 10 && started < 0; ++frame) {
            waiter.RunActions();
            if (!events.empty()) {
                started = frame;
            }
        }
        EXPECT_EQ(started, c.startFrame);
    }
}

TEST_F(RTCharaQueueTest, FailureStopsTheCharacterLeavingOnlyTheFinishStep) {
    CharacterState& state = chara.GetState();
    state.motion = 1;
    state.direction = 2;
    state.rampPos = 4; // inside a tile step
    state.dirty = false;
    chara.PushAction(Counting(trace, "walk", 10, 2));
    chara.PushAction(Counting(trace, "after", 0));
    int motionAtThink = -1;
    std::size_t queuedAtThink = 0;
    bool finishFrontAtThink = false;
    chara.onThink = [&] {
        motionAtThink = chara.GetState().motion;
        queuedAtThink = chara.GetActionCount();
        finishFrontAtThink = FrontIs<FinishStepAction>(chara);
    };

    chara.RunActions();
    EXPECT_EQ(state.motion, 1);
    chara.RunActions();

    EXPECT_EQ(state.motion, 0);
    EXPECT_EQ(state.direction, 2);
    EXPECT_TRUE(state.dirty);
    // Think ran in the failing frame and saw the stopped character with only the finish step.
    EXPECT_EQ(motionAtThink, 0);
    EXPECT_EQ(queuedAtThink, 1u);
    EXPECT_TRUE(finishFrontAtThink);
    // The action behind the failed one was dropped without being started.
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 3), Trace({"walk.start", "walk.update", "walk.update"}));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "after.start"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "after.gone"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "walk.gone"), 1);

    // The finish step ends the tile step that was in progress.
    const int frames = RunUntilIdle(chara, 20);
    EXPECT_EQ(frames, 10 - 4);
    EXPECT_TRUE(state.IsStepFinished());
}

TEST_F(RTCharaQueueTest, FailureOfAStandingCharacterLeavesTheSpriteAlone) {
    chara.GetState().dirty = false;
    chara.PushAction(Counting(trace, "walk", 10, 1));
    chara.RunActions();
    EXPECT_EQ(chara.GetState().motion, 0);
    EXPECT_FALSE(chara.GetState().dirty);
    EXPECT_TRUE(FrontIs<FinishStepAction>(chara));
}

TEST_F(RTCharaQueueTest, ClearActionsDropsWithoutStartingAndQueuesTheFinishStep) {
    chara.PushAction(Counting(trace, "a", 3));
    chara.PushAction(Counting(trace, "b", 3));
    chara.RunActions();
    trace.clear();

    chara.ClearActions();
    EXPECT_EQ(trace, Trace({"a.gone", "b.gone"}));
    ASSERT_EQ(chara.GetActionCount(), 1u);
    EXPECT_TRUE(FrontIs<FinishStepAction>(chara));
    // The step was finished already: the finish step is done at its start and leaves in the next frame.
    EXPECT_EQ(chara.GetActions().front()->GetStatus(), CharaAction::kDone);
    EXPECT_EQ(RunUntilIdle(chara, 1), 1);
}

TEST_F(RTCharaQueueTest, AnActionMayClearItsOwnQueue) {
    smart_ptr<CountingAction> clearer = Counting(trace, "clearer", 5);
    clearer->onUpdate = [this] { chara.ClearActions(); };
    chara.PushAction(clearer);
    chara.PushAction(Counting(trace, "behind", 0));
    clearer = nullptr;

    chara.RunActions();
    EXPECT_EQ(trace, Trace({"clearer.start", "clearer.update", "behind.gone", "clearer.gone", "think"}));
    EXPECT_TRUE(FrontIs<FinishStepAction>(chara));
}

TEST_F(RTCharaQueueTest, DestroyingTheCharacterReleasesItsActions) {
    Trace events;
    {
        TestChara owner(nullptr, 502, 0, 1, 1);
        owner.PushAction(Counting(events, "a", 3));
        owner.PushAction(Counting(events, "b", 3));
    }
    EXPECT_EQ(events, Trace({"a.start", "a.gone", "b.gone"}));
}

} // namespace
