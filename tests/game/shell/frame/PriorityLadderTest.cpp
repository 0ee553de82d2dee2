// The priority ladder: one pass runs a task at every rung in the order of the ladder's table.
#include "game/shell/PriorityLadder.h"
#include "engine/task/TovTaskBase.h"
#include "engine/task/TovTaskManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each run adds this task's name to a log that the test owns and that must outlive the task.
class RecordingTask : public TovTaskBase {
public:
    RecordingTask(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}
    void Run() override { mLog.push_back(mName); }

private:
    std::string mName;
    std::vector<std::string>& mLog;
};

// The named constant paired with the number that the ladder's table gives for it.
struct Rung {
    const char* name;
    std::uint32_t constant;
    std::uint32_t value; // as the ladder's table gives it
};

// clang-format off
const Rung kLadder[] = {
    {"game root",           priority::kGameRoot,         0x40000000},
    {"frame update start",  priority::kFrameUpdateStart, 0x40100002},
    {"keyboard",            priority::kKeyboard,         0x40200000},
    {"mouse move",          priority::kMouseMove,        0x40200001},
    {"sound",               priority::kSound,            0x40300000},
    {"transition move",     priority::kTransitionMove,   0x40400000},
    {"game routine",        priority::kGameRoutine,      0x80800000},
    {"overlay move",        priority::kOverlayMove,      0x80800001},
    {"routine guard",       priority::kRoutineGuard,     0x81800001},
    {"main move",           priority::kMainMove,         0x82800001},
    {"frame skip check",    priority::kFrameSkipCheck,   0x90000200},
    {"filter begin",        priority::kFilterBegin,      0x91000000},
    {"overlay draw",        priority::kOverlayDraw,      0x9a000000},
    {"transition draw",     priority::kTransitionDraw,   0x9d000000},
    {"mouse draw",          priority::kMouseDraw,        0x9e000000},
    {"filter end",          priority::kFilterEnd,        0x9f000000},
    {"present",             priority::kPresent,          0xa0000000},
};
// clang-format on

TEST(PriorityLadder, OnePassRunsEveryRungInTheTablesOrder) {
    TovTaskManager::Scoped scoped;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<RecordingTask>> tasks;
    // Registered from the top down, so that only the priorities can put them in order.
    for (auto it = std::rbegin(kLadder); it != std::rend(kLadder); ++it) {
        // The constant must equal the table's number, so a changed constant fails here by name.
        EXPECT_EQ(it->constant, it->value) << it->name;
        tasks.push_back(std::make_unique<RecordingTask>(it->name, log));
        tasks.back()->SetPriority(it->constant);
        // The tasks are registered in reverse order of the ladder, so a pass that runs them in the
        // ladder's order has sorted them by priority.
        tasks.back()->Register();
    }
    // Pending registrations are applied first, so all the tasks take part in the one pass.
    scoped.Get().ApplyPending();
    scoped.Get().RunPass();

    std::vector<std::string> expected;
    // The expected log is the table in its own order, lowest number first.
    for (const Rung& rung : kLadder)
        expected.push_back(rung.name);
    EXPECT_EQ(log, expected);
}

TEST(PriorityLadder, SceneLayersUseTheirRungs) {
    // The main scene moves on the main move rung and draws on the filter begin rung; the overlay
    // scene uses the overlay move and overlay draw rungs.
    EXPECT_EQ(priority::kMainScene.move, 0x82800001u);
    EXPECT_EQ(priority::kMainScene.draw, 0x91000000u);
    EXPECT_EQ(priority::kOverlayScene.move, 0x80800001u);
    EXPECT_EQ(priority::kOverlayScene.draw, 0x9a000000u);
}

} // namespace
