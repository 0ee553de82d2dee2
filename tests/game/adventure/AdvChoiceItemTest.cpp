// The choice and item windows with simulated GUI events, through the interpreter with the real
// stage on the null backend: the click sequence and its timing, the layouts, the hints, and the
// items recorded in picking order.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/adventure/AdvSceneStage.h"
#include "game/adventure/AdvSystem.h"
#include "engine/util/TovMouse.h"
#include "game/shell/PlayerView.h"
#include "tests/game/adventure/AdvStageTestSupport.h"
#include "tests/support/RecordingAdvHost.h"

namespace {

// Fixture that runs a real AdvSceneStage and AdvSystem over a RecordingAdvHost on the null
// graphics backend, so that scripts, windows and the host's log can all be checked from one test.
class AdvChoiceItemTest : public AdvDeviceFixture {
protected:
    void SetUp() override {
        AdvDeviceFixture::SetUp();
        StartDevice(platform::gfx::Backend::Null);
    }
    // The host holds the script and the LoadScriptName param names it before Init runs, which is
    // the call that picks the script up in every test here.
    void Start(const std::string& source) {
        host.AddScript("choice.scr", source);
        host.params.SetString("ADVScene::LoadScriptName", "choice.scr");
        system.Init();
    }
    // One frame: the scene, then the windows' move tasks.
    bool Frame() {
        // Execute comes first so that ChoiceWait or ItemSelect can open a window, and the windows'
        // Move calls come last in the frame; the timing asserted below depends on this order.
        const bool done = system.Execute();
        host.NextFrame();
        stage.GetChoices().Move();
        stage.GetItems().Move();
        return done;
    }

    // Declaration order matters: host is built before stage and system, which both take references
    // to it.
    RecordingAdvHost host;
    AdvSceneStage stage{host};
    AdvSystem system{host, stage, host};
};

TEST_F(AdvChoiceItemTest, BarLayout) {
    // The expected values fit bars 64 apart and centred on 224: one bar sits at 224, and three
    // bars sit at 224 - 64, 224 and 224 + 64.
    EXPECT_EQ(AdvChoiceWindow::BarY(1, 0), 224);
    EXPECT_EQ(AdvChoiceWindow::BarY(3, 0), 160);
    EXPECT_EQ(AdvChoiceWindow::BarY(3, 1), 224);
    EXPECT_EQ(AdvChoiceWindow::BarY(3, 2), 288);
    // Icons are 150 apart and centred on 320: a single icon sits at 320, and four icons sit at 320
    // - 225 + 150 i, which is 95, 245, 395 and 545.
    EXPECT_EQ(AdvItemWindow::IconX(1, 0), 320);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(AdvItemWindow::IconX(4, i), 95 + 150 * i);
}

TEST_F(AdvChoiceItemTest, AChoiceFromClickToScript) {
    // The third bar has an empty hint, and string 800 receives the chosen bar's text once the wait
    // reads the choice.
    Start("ChoiceClear\nChoiceAdd \"one\" \"hint one\" 0\nChoiceAdd \"two\" \"hint two\" 0\n"
          "ChoiceAdd \"three\" \"\" 0\nChoiceWait 2\nSet $10 1\nWait 100\nEnd\n");
    // Frame 1 runs the script up to ChoiceWait, which opens the window with the three bars.
    Frame();
    AdvChoiceWindow& w = stage.GetChoices();
    ASSERT_EQ(w.GetBarCount(), 3u);
    // 192 and 256 are BarY(3, 0) and BarY(3, 1), each plus 32.
    EXPECT_EQ(w.GetButton(0).GetY(), 192);
    EXPECT_EQ(w.GetButton(1).GetY(), 256);
    EXPECT_EQ(w.GetGui().GetParts(2), nullptr) << "a bar beyond the count stays hidden";

    // Entering bar 1 shows that bar's hint before any click.
    w.OnGuiEvent(1, AdvChoiceWindow::kEventEnter);
    EXPECT_TRUE(w.IsHintShown());
    EXPECT_EQ(w.GetHintText().GetText(), "hint two");
    // The click disables every face; the other bars fade and the chosen one stays fully visible
    // for 30 frames.
    w.OnGuiEvent(1, AdvChoiceWindow::kEventClick); // clicked in frame 1
    EXPECT_TRUE(w.GetFace(0).IsDisabled());
    EXPECT_TRUE(w.GetFace(1).IsDisabled());
    // Once a bar is chosen, clicks and hovers on the others change neither the selection nor the
    // hint.
    w.OnGuiEvent(0, AdvChoiceWindow::kEventClick);
    w.OnGuiEvent(0, AdvChoiceWindow::kEventEnter);
    EXPECT_EQ(w.GetSelectedIndex(), 1) << "a second click changes nothing";
    EXPECT_EQ(w.GetHintText().GetText(), "hint two");

    // Counting starts at 1 because the Frame call above was frame 1.
    int frame = 1;
    int setAt = 0;
    int scriptAt = 0;
    float chosenAt30 = -1.0f;
    // The bound of 100 frames keeps the loop finite if the script never sets $10.
    while (frame < 100 && scriptAt == 0) {
        ++frame;
        Frame();
        if (w.GetBarCount() > 1) {
            // Frame does not advance the faces, so the test updates them itself in each frame
            // while the bars remain.
            w.GetFace(0).Update();
            w.GetFace(1).Update();
            if (frame == 2) {
                EXPECT_LT(w.GetFace(0).GetAlpha(), 1.0f) << "the other bars fade from the click on";
            }
            if (frame == 31) {
                chosenAt30 = w.GetFace(1).GetAlpha();
            }
            if (frame == 32) {
                EXPECT_LT(w.GetFace(1).GetAlpha(), 1.0f) << "the chosen bar fades 30 frames after the click";
            }
        }
        // setAt records the first frame in which the wait has written the choice into string 800.
        if (setAt == 0 && system.Strings()[800] == "two")
            setAt = frame;
        if (system.Vars()[10] == 1)
            scriptAt = frame;
    }
    EXPECT_FLOAT_EQ(chosenAt30, 1.0f);
    // Clicked in frame 1's GUI pass; the window counts down in frames 2-61 (its move comes after the
    // scene's), so the wait reads the choice in frame 62.
    EXPECT_EQ(setAt, 62);
    EXPECT_EQ(scriptAt, 63) << "the script runs on in the next frame";
    EXPECT_EQ(w.GetBarCount(), 0u);
    EXPECT_FALSE(w.IsHintShown());
    EXPECT_TRUE(host.Saw("cursor shape=-1"));
}

TEST_F(AdvChoiceItemTest, APlayerReadsTheWordsOfEveryBarUntilOneIsChosen) {
    // The bars take clicks only with a mouse to point.
    TovMouse mouse;
    // Without this pointer the bars would take no clicks.
    stage.GetChoices().SetMouse(&mouse);
    Start("ChoiceAdd \"いっしょに行く\" \"\" 0\nChoiceAdd \"また今度\" \"\" 0\nChoiceWait 2\nWait 100\nEnd\n");
    Frame();
    PlayerView view;
    // DescribeForPlayer returns true while the window takes clicks and lists one kChoice target
    // per bar, keyed by bar index.
    ASSERT_TRUE(stage.GetChoices().DescribeForPlayer(view));
    EXPECT_TRUE(view.HasWindow("choice"));
    std::map<int, std::string> words;
    for (const PlayerTarget& bar : view.targets) {
        EXPECT_EQ(bar.kind, PlayerTarget::Kind::kChoice);
        words[bar.id] = bar.text;
    }
    EXPECT_EQ(words, (std::map<int, std::string>{{0, "いっしょに行く"}, {1, "また今度"}}));

    stage.GetChoices().OnGuiEvent(1, AdvChoiceWindow::kEventClick);
    PlayerView chosen;
    EXPECT_FALSE(stage.GetChoices().DescribeForPlayer(chosen)) << "a chosen bar's window takes no more clicks";
    EXPECT_TRUE(chosen.targets.empty());
}

TEST_F(AdvChoiceItemTest, AClickInTheFrameTheCountdownEndsChangesNothing) {
    Start("ChoiceAdd \"one\" \"\" 0\nChoiceAdd \"two\" \"\" 0\nChoiceWait 2\nSet $10 1\nWait 100\nEnd\n");
    AdvChoiceWindow& w = stage.GetChoices();
    // Sixty frames pass before the click, so the countdown starts well after the window has
    // opened.
    for (int frame = 1; frame <= 60; ++frame)
        Frame();
    w.OnGuiEvent(0, AdvChoiceWindow::kEventClick);
    int frames = 0;
    // The loop stops right after the Frame in which the countdown reached 0, and the count must
    // equal kChooseFrames.
    while (w.GetCountdown() != 0 && frames < 100) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(frames, AdvChoiceWindow::kChooseFrames);
    // The GUI pass of this frame comes after the window's move and before the wait reads the choice.
    w.OnGuiEvent(1, AdvChoiceWindow::kEventEnter);
    w.OnGuiEvent(1, AdvChoiceWindow::kEventClick);
    EXPECT_EQ(w.GetSelectedIndex(), 0);
    EXPECT_EQ(w.GetCountdown(), 0);
    Frame();
    EXPECT_EQ(system.Strings()[800], "one");
    Frame();
    EXPECT_EQ(system.Vars()[10], 1) << "the script runs on";
}

TEST_F(AdvChoiceItemTest, ABarWithoutTextIsAChoiceToo) {
    Start("ChoiceAdd \"\" \"\" 0\nChoiceWait 1\nSet $10 1\nWait 100\nEnd\n");
    // The string is preset to "old" so that the empty text written by the choice can be seen to
    // replace it.
    system.Strings()[800] = "old";
    Frame();
    stage.GetChoices().OnGuiEvent(0, AdvChoiceWindow::kEventClick);
    // Going by the timing in the first test, a click after frame 1 is read in frame 62 and $10 is
    // set in frame 63, so 63 more frames cover both.
    for (int i = 0; i < 63; ++i)
        Frame();
    EXPECT_EQ(system.Strings()[800], "");
    EXPECT_EQ(system.Vars()[10], 1);
}

TEST_F(AdvChoiceItemTest, ItemsArePickedAtOnceAndRecordedInOrder) {
    // The host holds items 5 and 44; the window lists them in that order and appends 1, which the
    // test below treats as the cancel entry.
    host.state.AddItem(5);
    host.state.AddItem(44);
    Start("ItemSelect\nItemSelect\nItemSelect\nEnd\n");
    Frame();
    AdvItemWindow& w = stage.GetItems();
    ASSERT_EQ(w.GetItems(), (std::vector<int>{5, 44, 1}));
    // Three icons 150 apart centred on 320 give x = 170, 320 and 470.
    EXPECT_EQ(w.GetButton(0).GetX(), 170);
    EXPECT_EQ(w.GetButton(2).GetX(), 470);
    EXPECT_EQ(w.GetButton(2).GetY(), 240);
    w.OnGuiEvent(0, AdvItemWindow::kEventEnter);
    EXPECT_FALSE(w.GetHintText().GetText().empty());
    w.OnGuiEvent(1, AdvItemWindow::kEventEnter);
    EXPECT_TRUE(w.GetHintText().GetText().empty()) << "item 44 has no hint; nothing read past the table";
    // The pick is taken at once, and the next Frame lets ItemSelect write it into $8000.
    w.OnGuiEvent(0, AdvItemWindow::kEventClick);
    Frame();
    EXPECT_EQ(system.Vars()[8000], 5);
    EXPECT_FALSE(w.IsShown() && w.GetSelection() != 0);
    Frame(); // the second selection opens
    // Frame 185 opened the second selection; the next two frames read this pick and open the third
    // selection.
    w.OnGuiEvent(0, AdvItemWindow::kEventClick);
    Frame();
    Frame();
    w.OnGuiEvent(2, AdvItemWindow::kEventClick);
    Frame();
    EXPECT_EQ(system.Vars()[8000], 1) << "cancel";
    // Every pick is recorded in picking order, the cancel included.
    EXPECT_EQ(system.ChosenItems(), (std::vector<int>{5, 5, 1}));
}

TEST(AdvItemHints, TheTableAndItsCharacterEntries) {
    // Item 1 has its own hint string.
    EXPECT_STREQ(AdvItemWindow::Hint(1), "\x83\x4C\x83\x83\x83\x93\x83\x5A\x83\x8B");
    // Numbers without an entry give an empty string, including negative ones and numbers past the
    // table.
    for (const int empty : {0, 2, 3, 4, 44, 99, -1})
        EXPECT_STREQ(AdvItemWindow::Hint(empty), "") << empty;
    // These ten items all share one hint string.
    for (const int item : {7, 9, 10, 24, 25, 27, 28, 36, 37, 43})
        EXPECT_STREQ(AdvItemWindow::Hint(item), "\x92\x4E\x82\xA9\x82\xC9\x93\x6E\x82\xB9\x82\xBB\x82\xA4\x82\xBE")
            << item;
    EXPECT_STREQ(AdvItemWindow::Hint(14), "\x83\x65\x83\x58\x83\x67\x82\x4F\x82\x50\x82\x4F");
}

} // namespace
