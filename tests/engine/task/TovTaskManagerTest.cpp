/*
 * Tests the task manager's pass loop using ProbeTask, which logs its name each time it runs and
 * can call an action from inside Run to register, unregister, destroy, reprioritise or seek during
 * a pass. The fixture's Frame clears the log, applies pending changes and runs one pass. Each test
 * can therefore compare a frame's run order with a list of names. Ordered gives tasks names that
 * follow their addresses, so tests of equal-priority order can state the expected sequence in
 * advance. Later tests drive the same manager through the owners TovSingleTask, TovGameObject and
 * TovTask.
 */
#include "engine/task/TovTaskManager.h"
#include "engine/task/TovGameObject.h"
#include "engine/task/TovSingleTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A task that records its name and runs an optional action from inside its Run.
class ProbeTask : public TovTaskBase {
public:
    ProbeTask(std::vector<std::string>& log, std::string name) : mLog(log), mName(std::move(name)) {}
    void Run() override {
        // Logs before the action runs, so the log shows this task ran even when the action removes
        // it.
        mLog.push_back(mName);
        if (mAction) {
            // A copy: the action may destroy this task, and with it mAction.
            const std::function<void()> action = mAction;
            action();
        }
    }
    void SetName(std::string name) { mName = std::move(name); }
    // Public so a test can set or clear it between frames; an empty function makes Run only log.
    std::function<void()> mAction;

private:
    std::vector<std::string>& mLog;
    std::string mName;
};

class TaskManagerTest : public ::testing::Test {
protected:
    // The priority is set before Register, so the task is registered at that priority. It still
    // only joins a pass after ApplyPending. With registerNow false the task stays unregistered,
    // for tests of SetPriority on an idle task.
    std::unique_ptr<ProbeTask> Make(const std::string& name, std::uint32_t priority, bool registerNow = true) {
        auto task = std::make_unique<ProbeTask>(mLog, name);
        task->SetPriority(priority);
        if (registerNow)
            task->Register();
        return task;
    }
    // ApplyPending comes before RunPass, so registrations and priority changes made since the last
    // frame take part in this pass. The returned copy is this pass's run order.
    std::vector<std::string> Frame() {
        mLog.clear();
        Manager().ApplyPending();
        Manager().RunPass();
        return mLog;
    }
    TovTaskManager& Manager() { return mScoped.Get(); }
    // Unregistered tasks named prefix0, prefix1, ... in ascending address order.
    std::vector<std::unique_ptr<ProbeTask>> Ordered(const std::string& prefix, int count) {
        std::vector<std::unique_ptr<ProbeTask>> tasks;
        for (int i = 0; i < count; ++i)
            tasks.push_back(std::make_unique<ProbeTask>(mLog, ""));
        // Sorting by pointer before naming gives the names the address order, which cannot be
        // known until the allocations exist.
        std::sort(tasks.begin(), tasks.end(), [](const auto& x, const auto& y) { return x.get() < y.get(); });
        for (int i = 0; i < count; ++i)
            tasks[i]->SetName(prefix + std::to_string(i));
        return tasks;
    }

    TovTaskManager::Scoped mScoped;
    std::vector<std::string> mLog;
};

using Names = std::vector<std::string>;

TEST_F(TaskManagerTest, EmptyManagerPassReturnsAtOnce) {
    EXPECT_TRUE(Frame().empty());
    // With no sets in the run map there is no priority to seek to, so the seek reports false.
    EXPECT_FALSE(Manager().SeekToPriority(0));
}

TEST_F(TaskManagerTest, PrioritiesRunInUnsignedAscendingOrder) {
    // The tasks are made in neither ascending nor descending order, so the pass order must come
    // from the priorities. 0xa0000000 has its top bit set, so running it last shows the comparison
    // is unsigned.
    auto last = Make("a0", 0xa0000000);
    auto first = Make("40", 0x40300000);
    auto middle = Make("80", 0x80800000);
    EXPECT_EQ(Frame(), (Names{"40", "80", "a0"}));
}

TEST_F(TaskManagerTest, EqualPrioritiesRunInAscendingAddressOrder) {
    auto tasks = Ordered("t", 4);
    // Registration order 2, 0, 3, 1 differs from address order, so running t0..t3 shows that
    // addresses, not registration order, settle ties.
    for (int i : {2, 0, 3, 1}) {
        tasks[i]->SetPriority(0x80800000);
        tasks[i]->Register();
    }
    EXPECT_EQ(Frame(), (Names{"t0", "t1", "t2", "t3"}));
}

TEST_F(TaskManagerTest, TaskRegisteredDuringPassRunsFromNextPass) {
    std::unique_ptr<ProbeTask> late;
    auto early = Make("early", 1);
    // The guard stops the second frame from making a second late task; late is captured by
    // reference so the test's own pointer holds it.
    early->mAction = [&] {
        if (!late)
            late = Make("late", 2); // a later priority: still not in this pass
    };
    EXPECT_EQ(Frame(), (Names{"early"}));
    // The second frame's ApplyPending adds late, and its priority 2 puts it after early.
    EXPECT_EQ(Frame(), (Names{"early", "late"}));
}

TEST_F(TaskManagerTest, SetPriorityImmediateWhenUnregisteredDeferredWhenRegistered) {
    auto task = Make("t", 5, false);
    task->SetPriority(7);
    EXPECT_EQ(task->GetPriority(), 7u);
    task->Register();
    auto other = Make("o", 6);
    // The task is registered now, so both changes wait for ApplyPending. Only the last one, 9,
    // takes effect, which puts t after o at 6.
    task->SetPriority(3);
    task->SetPriority(9);
    EXPECT_EQ(task->GetPriority(), 7u);
    EXPECT_EQ(Frame(), (Names{"o", "t"}));
    EXPECT_EQ(task->GetPriority(), 9u);
    EXPECT_EQ(Manager().GetRunMap().count(7), 0u); // the emptied set was pruned
}

TEST_F(TaskManagerTest, PriorityChangeDuringPassAppliesNextPass) {
    auto a = Make("a", 1);
    auto b = Make("b", 2);
    // Moving b to 0 while a runs at 1 does not change this pass: b still runs after a, and only
    // runs before a from the next frame.
    a->mAction = [&] { b->SetPriority(0); };
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    a->mAction = nullptr;
    EXPECT_EQ(Frame(), (Names{"b", "a"}));
}

TEST_F(TaskManagerTest, SeekBackRunsEarlierSetsAgainAfterRunningSetFinishes) {
    // Two tasks at the seeking priority: the second still runs before the seek takes effect.
    auto checks = Ordered("check", 2);
    for (auto& check : checks) {
        check->SetPriority(0x90000200);
        check->Register();
    }
    // update and scene come before the checks' set at 0x90000200, and draw comes after it.
    auto update = Make("update", 0x40100002);
    auto scene = Make("scene", 0x82800001);
    auto draw = Make("draw", 0x91000000);
    int seeks = 0;
    checks[0]->mAction = [&] {
        // Only check0's first run seeks. Without this, every return to the set would seek again
        // and the pass would never reach draw.
        if (seeks++ == 0) {
            EXPECT_TRUE(Manager().SeekToPriority(0x40100002));
        }
    };
    // After the seek, check1 still finishes the running set. The pass then resumes at update's set
    // and runs on to draw.
    EXPECT_EQ(Frame(), (Names{"update", "scene", "check0", "check1", "update", "scene", "check0", "check1", "draw"}));
}

TEST_F(TaskManagerTest, SeekForwardSkipsSetsBetween) {
    auto a = Make("a", 1);
    auto b = Make("b", 2);
    auto c = Make("c", 3);
    // Seeking from a's set at 1 to 3 skips b's set at 2 for this pass.
    a->mAction = [&] { EXPECT_TRUE(Manager().SeekToPriority(3)); };
    EXPECT_EQ(Frame(), (Names{"a", "c"}));
}

TEST_F(TaskManagerTest, SeekToMissingPriorityChangesNothing) {
    auto a = Make("a", 1);
    auto b = Make("b", 2);
    // No set has priority 5, so the seek fails and the pass goes on to b.
    a->mAction = [&] { EXPECT_FALSE(Manager().SeekToPriority(5)); };
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    EXPECT_TRUE(Manager().SeekToPriority(2)); // outside a pass: found, no effect
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
}

TEST_F(TaskManagerTest, EmptiedSetStaysUntilApplyPendingUnlessRefilled) {
    auto a = Make("a", 4);
    auto b = Make("b", 8);
    Frame();
    // Unregistering empties both sets, but the sets stay in the run map until the next
    // ApplyPending.
    a->Unregister();
    b->Unregister();
    EXPECT_EQ(Manager().GetRunMap().count(4), 1u);
    EXPECT_EQ(Manager().GetRunMap().count(8), 1u);
    auto refill = Make("refill", 8);
    EXPECT_EQ(Frame(), (Names{"refill"}));
    // The frame's ApplyPending pruned the set at 4, which was still empty. The set at 8 was
    // refilled, so it stays.
    EXPECT_EQ(Manager().GetRunMap().count(4), 0u);
    EXPECT_EQ(Manager().GetRunMap().count(8), 1u);
}

// Removal from inside a pass: the table names which task acts on which, all at one priority unless
// noted, and the tasks expected to run in that pass.
struct RemovalCase {
    // Used both as the test-name suffix and in failure messages.
    const char* name;
    // Index 0..3 of the task whose Run performs the removal.
    int actor;
    // Index of the removed task: 0..3 for t0..t3, or 4 for the task at the later priority.
    int victim;
    // True destroys the victim through its unique_ptr; false only unregisters it.
    bool destroy;
    // Names logged in the pass during which the removal happens.
    Names expected;
};

class RemovalDuringPass : public TaskManagerTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalDuringPass, PassContinuesAndRemovedTaskDoesNotRun) {
    const RemovalCase& c = GetParam();
    // Four tasks at one priority in address order t0..t3, then one more at a later priority.
    auto owned = Ordered("t", 4);
    for (int i = 0; i < 4; ++i) {
        owned[i]->SetPriority(10);
        owned[i]->Register();
    }
    auto later = Make("later", 20);
    // victim and destroy are copied out of the case. owned and later are taken by reference, so
    // reset() reaches the test's own pointers.
    owned[c.actor]->mAction = [&, victim = c.victim, destroy = c.destroy] {
        if (victim == 4) {
            if (destroy)
                later.reset();
            else
                later->Unregister();
        } else if (destroy) {
            owned[victim].reset();
        } else {
            owned[victim]->Unregister();
        }
    };
    EXPECT_EQ(Frame(), c.expected) << c.name;
    // The next pass runs what is left, without the removed task.
    Names left;
    for (const std::string& n : c.expected)
        if (!(n == "t" + std::to_string(c.victim) || (c.victim == 4 && n == "later")))
            left.push_back(n);
    // Actions are cleared first; otherwise the actor would act again on a task already reset or
    // unregistered.
    for (auto& task : owned)
        if (task)
            task->mAction = nullptr;
    EXPECT_EQ(Frame(), left) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RemovalDuringPass,
    ::testing::Values(RemovalCase{"UnregisterNext", 0, 1, false, {"t0", "t2", "t3", "later"}},
                      RemovalCase{"DestroyNext", 0, 1, true, {"t0", "t2", "t3", "later"}},
                      RemovalCase{"UnregisterSelf", 1, 1, false, {"t0", "t1", "t2", "t3", "later"}},
                      RemovalCase{"DestroySelf", 1, 1, true, {"t0", "t1", "t2", "t3", "later"}},
                      RemovalCase{"DestroyEarlier", 2, 0, true, {"t0", "t1", "t2", "t3", "later"}},
                      RemovalCase{"UnregisterLastOfSet", 2, 3, false, {"t0", "t1", "t2", "later"}},
                      RemovalCase{"DestroyLaterSet", 0, 4, true, {"t0", "t1", "t2", "t3"}},
                      RemovalCase{"UnregisterLaterSet", 3, 4, false, {"t0", "t1", "t2", "t3"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(TaskManagerTest, UnregisterBeforeApplyDropsPendingAddAndChange) {
    auto task = Make("t", 1);
    // The task now has a pending add and a pending priority change. Unregistering before
    // ApplyPending must drop both.
    task->SetPriority(2);
    task->Unregister();
    EXPECT_EQ(Manager().PendingCount(), 0u);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Manager().GetRunMap().empty());
    auto destroyed = Make("gone", 3);
    destroyed.reset(); // destroyed with its add pending: nothing left behind
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskManagerTest, RemoveOfUnknownTaskDoesNothing) {
    // Never registered. Remove and Unregister on it are expected to leave the manager with nothing
    // to run.
    ProbeTask stray(mLog, "stray");
    Manager().Remove(&stray);
    stray.Unregister();
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskManagerTest, ApplyPendingFromInsideAPassIsDeferred) {
    std::unique_ptr<ProbeTask> added;
    auto a = Make("a", 1);
    a->mAction = [&] {
        if (!added) {
            added = Make("added", 2);
            // Called from inside a pass, ApplyPending leaves added out of this pass; it first runs
            // in the next frame.
            Manager().ApplyPending();
        }
    };
    EXPECT_EQ(Frame(), (Names{"a"}));
    EXPECT_EQ(Frame(), (Names{"a", "added"}));
}

// --- task owners -----------------------------------------------------------------------------------

class Counter : public TovSingleTask {
public:
    explicit Counter(std::vector<std::string>& log) : mLog(log) {}
    // Start returns this value, as the tests check with 3 and 0.
    int Init() override { return mInitResult; }
    void Execute() override { mLog.push_back("execute"); }
    int mInitResult = 0;

private:
    std::vector<std::string>& mLog;
};

class Mover : public TovGameObject {
public:
    explicit Mover(std::vector<std::string>& log) : mLog(log) {}
    void Move() override { mLog.push_back("move"); }
    void Draw() override { mLog.push_back("draw"); }

private:
    std::vector<std::string>& mLog;
};

TEST_F(TaskManagerTest, SingleTaskStartRegistersAndReturnsInit) {
    auto counter = std::make_unique<Counter>(mLog);
    counter->mInitResult = 3;
    // Start with register true places the task at 0x80800000 and returns Init's result.
    EXPECT_EQ(counter->Start(0x80800000, true), 3);
    EXPECT_EQ(counter->GetTask().GetPriority(), 0x80800000u);
    EXPECT_EQ(Frame(), (Names{"execute"}));
    // Destroying the owner removes its task, so the next frame runs nothing.
    counter.reset();
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskManagerTest, SingleTaskStartWithoutRegisterDoesNotRun) {
    Counter counter(mLog);
    EXPECT_EQ(counter.Start(5, false), 0);
    EXPECT_TRUE(Frame().empty());
    counter.GetTask().Register();
    EXPECT_EQ(Frame(), (Names{"execute"}));
}

TEST_F(TaskManagerTest, RestartOfRegisteredTaskMovesItAndDestructionLeavesNothing) {
    auto counter = std::make_unique<Counter>(mLog);
    ASSERT_EQ(counter->Start(5, true), 0);
    auto marker = Make("marker", 7);
    EXPECT_EQ(Frame(), (Names{"execute", "marker"}));
    // Start on a registered task moves it to 9 even with register false, so it now runs after
    // marker at 7.
    ASSERT_EQ(counter->Start(9, false), 0);
    EXPECT_EQ(Frame(), (Names{"marker", "execute"}));
    counter.reset(); // must come out of the set at 9, not look for it at 5
    EXPECT_EQ(Frame(), (Names{"marker"}));
}

TEST_F(TaskManagerTest, GameObjectMovesAndDrawsAtItsPrioritiesAndStopsAtOnce) {
    Mover mover(mLog);
    auto between = Make("between", 0x90000000);
    // Move at 0x82800001 and draw at 0x91000000 come on either side of between at 0x90000000.
    EXPECT_EQ(mover.Start(0x82800001, 0x91000000, true), 0);
    EXPECT_EQ(Frame(), (Names{"move", "between", "draw"}));
    // UnregisterTasks inside the pass stops draw, which has not run yet, in that same pass.
    between->mAction = [&] { mover.UnregisterTasks(); };
    EXPECT_EQ(Frame(), (Names{"move", "between"}));
    between->mAction = nullptr;
    // Called outside a pass, RegisterTasks brings both tasks back for the next frame.
    mover.RegisterTasks();
    EXPECT_EQ(Frame(), (Names{"move", "between", "draw"}));
}

TEST_F(TaskManagerTest, TaskCallsOwnerMemberFunction) {
    struct Owner {
        int calls = 0;
        int Tick() { return ++calls; }
    } owner;
    TovTask<Owner> task;
    task.Run(); // no owner yet: nothing happens
    // Priority 4, the owner and its member function, registered at once. Each of the two frames
    // calls Tick once.
    task.Setup(4, &owner, &Owner::Tick, true);
    Frame();
    Frame();
    EXPECT_EQ(owner.calls, 2);
}

} // namespace
