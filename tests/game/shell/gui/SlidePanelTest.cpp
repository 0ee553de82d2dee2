// The slide panel's ramp and input switch, and the game GUI manager's place in the pass.
#include "game/shell/gui/SlidePanel.h"
#include "engine/gui/TovGUIParts.h"
#include "engine/task/TovGameObject.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/gui/TovGUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Records what the slide asks of a panel: each placement, each build request and each idle call;
// drawing does nothing.
class RecordingPanel : public SlidePanel {
public:
    void Draw() override {}
    void BuildWidgets(int n) override { built.push_back(n); }
    void Idle() override { ++idles; }
    void PlaceWidgets(int x, int y) override { placed.emplace_back(x, y); }

    std::vector<std::pair<int, int>> placed;
    std::vector<int> built;
    int idles = 0;
};

TEST(SlidePanel, ThirtyFramesFromTheRightEdgeThenInputComesBack) {
    RecordingPanel panel;
    // From (640, 0) to (0, 0) over 30 frames; starting places nothing yet and turns part input off
    // while drawing stays on.
    panel.StartSlide(640, 0, 0, 0, 30);
    EXPECT_TRUE(panel.IsSliding());
    EXPECT_FALSE(panel.IsSlideDone());
    EXPECT_FALSE(panel.GetGui().IsUpdateEnabled()) << "parts take no input during the slide";
    EXPECT_TRUE(panel.GetGui().IsDrawEnabled());
    EXPECT_TRUE(panel.placed.empty());
    // Frame k places the panel at 640 - 640 * k / 30 with integer division (frame 1 at 619, frame
    // 30 at 0); input comes back only on frame 30, and idle work never runs during the slide.
    for (int k = 1; k <= 30; ++k) {
        panel.Move();
        ASSERT_EQ(panel.placed.size(), std::size_t(k));
        EXPECT_EQ(panel.placed.back(), std::make_pair(640 - 640 * k / 30, 0)) << "frame " << k;
        EXPECT_EQ(panel.GetSlideX(), 640 - 640 * k / 30);
        EXPECT_EQ(panel.GetGui().IsUpdateEnabled(), k == 30) << "frame " << k;
        EXPECT_EQ(panel.idles, 0);
    }
    EXPECT_TRUE(panel.IsSlideDone());
    EXPECT_FALSE(panel.IsSliding());
    // Once the slide is done, Move calls Idle instead of placing the panel again.
    panel.Move();
    EXPECT_EQ(panel.idles, 1) << "idle work resumes after the slide";
    EXPECT_EQ(panel.placed.size(), 30u);
    EXPECT_TRUE(panel.built.empty()) << "the base never builds parts";
}

TEST(SlidePanel, BothAxesRampTogether) {
    RecordingPanel panel;
    // Both axes follow the same ramp: x from 0 to 100 and y from -480 to 0 over 4 frames move by
    // 25 and 120 together.
    panel.StartSlide(0, -480, 100, 0, 4);
    const std::pair<int, int> expected[] = {{25, -360}, {50, -240}, {75, -120}, {100, 0}};
    for (const auto& e : expected) {
        panel.Move();
        EXPECT_EQ(panel.placed.back(), e);
    }
    EXPECT_EQ(panel.GetSlideY(), 0);
}

TEST(SlidePanel, ZeroFramesPlacesAtOnce) {
    RecordingPanel panel;
    // With zero frames StartSlide places the panel at the target at once, marks the slide done and
    // turns input back on before any Move.
    panel.StartSlide(640, 0, 20, 30, 0);
    ASSERT_EQ(panel.placed.size(), 1u);
    EXPECT_EQ(panel.placed[0], std::make_pair(20, 30));
    EXPECT_TRUE(panel.IsSlideDone());
    EXPECT_FALSE(panel.IsSliding());
    EXPECT_TRUE(panel.GetGui().IsUpdateEnabled());
    EXPECT_EQ(panel.GetSlideX(), 20);
    EXPECT_EQ(panel.GetSlideY(), 30);
    panel.Move();
    EXPECT_EQ(panel.idles, 1);
}

// A part that logs its update and draw.
class LoggingPart : public TovGUIParts {
public:
    // Keeps a reference to the log, which must outlive the part.
    explicit LoggingPart(std::vector<std::string>& log) : mLog(log) {}
    void Update() override { mLog.push_back("parts update"); }
    void Draw() override { mLog.push_back("parts draw"); }

private:
    std::vector<std::string>& mLog;
};

// A screen that moves and draws at the main scene's priorities and owns a GUI manager.
class Screen : public TovGameObject {
public:
    explicit Screen(std::vector<std::string>& log) : mLog(log), mPart(log) {}
    int Init() override {
        // The manager's tasks start from Init at the same move and draw priorities the screen
        // itself is started with.
        mGui.StartTasks(priority::kMainScene.move, priority::kMainScene.draw);
        mGui.AddParts(1, &mPart);
        return 0;
    }
    void Move() override { mLog.push_back("screen move"); }
    void Draw() override { mLog.push_back("screen draw"); }

    TovGUIManager mGui;

private:
    std::vector<std::string>& mLog;
    LoggingPart mPart;
};

TEST(TovGUIManager, TasksSitOneAboveTheOwnersPriorities) {
    TovTaskManager::Scoped scoped;
    std::vector<std::string> log;
    Screen screen(log);
    ASSERT_EQ(screen.Start(priority::kMainScene.move, priority::kMainScene.draw, true), 0);
    // Each task sits one above the priority it was given; the expected log shows each GUI task
    // running right after its owner's task of the same kind.
    EXPECT_EQ(screen.mGui.GetUpdateTask().GetPriority(), priority::kMainScene.move + 1);
    EXPECT_EQ(screen.mGui.GetDrawTask().GetPriority(), priority::kMainScene.draw + 1);
    EXPECT_TRUE(screen.mGui.GetUpdateTask().IsRegistered());
    EXPECT_TRUE(screen.mGui.GetDrawTask().IsRegistered());
    // Started tasks take effect only at ApplyPending; RunPass then runs all moves before all
    // draws.
    scoped.Get().ApplyPending();
    scoped.Get().RunPass();
    const std::vector<std::string> expected = {"screen move", "parts update", "screen draw", "parts draw"};
    EXPECT_EQ(log, expected);
}

TEST(TovGUIManager, ItsTasksLeaveWithIt) {
    TovTaskManager::Scoped scoped;
    {
        TovGUIManager gui;
        // The update task lands at 0x100 + 1 = 0x101 once ApplyPending has run.
        gui.StartTasks(0x100, 0x200);
        scoped.Get().ApplyPending();
        EXPECT_EQ(scoped.Get().GetRunMap().count(0x101), 1u);
    }
    // Leaving the scope destroyed the manager; its tasks are removed at the next ApplyPending,
    // which leaves the run map empty.
    scoped.Get().ApplyPending();
    EXPECT_TRUE(scoped.Get().GetRunMap().empty());
}

} // namespace
