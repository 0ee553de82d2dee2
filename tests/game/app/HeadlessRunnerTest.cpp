#include "HeadlessTestSupport.h"

#include "engine/task/TovTaskManager.h"
#include "game/app/HeadlessRunner.h"
#include "game/app/SceneTable.h"
#include "game/app/StandInTable.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/SceneRequest.h"
#include "game/world/StateBlock.h"

#include "platform/os/StopRequest.h"
#include "tests/support/Sanitized.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string instead of
// an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SceneTable, EveryIdButThreeMakesOneSceneWithItsRoot) {
    TovTaskManager::Scoped tasks;
    GameRoot root;
    FillSceneTable(root.GetSceneFactory());
    for (int id = -1; id <= SceneFactoryTable::kSceneCount; ++id) {
        SCOPED_TRACE(id);
        smart_ptr<SceneBase> scene = root.GetRoutine().CreateScene(id);
        const bool expected = id >= 0 && id < 24 && id != 3;
        // A null scene stands for an id the table does not fill; ASSERT stops at the first
        // mismatch and SCOPED_TRACE names its id.
        ASSERT_EQ(!scene.IsNull(), expected);
        if (expected) {
            // Each created scene must point back at the root whose routine made it, and must not
            // start finished.
            EXPECT_EQ(scene->root, &root);
            EXPECT_FALSE(scene->finished);
        }
    }
    EXPECT_EQ(StandInSpecs().size(), 23u);
}

// What a stand-in leaves in the store when nobody touches it, and with each of its buttons.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStandIns(root.GetSceneFactory()); }

    // Starts the stand-in of scene id as the routine would and runs it until it finishes (at most 200 frames).
    SceneBase* Run(int id, int clickButton = -1) {
        root.GetRoutine().WriteSceneInputs(id);
        scene = root.GetRoutine().CreateScene(id);
        // EXPECT failures here do not stop the loop; a Start result of 0 means the scene started.
        EXPECT_EQ(scene->Start(priority::kMainMove, true), 0);
        auto* standIn = dynamic_cast<StandInScene*>(scene.Get());
        EXPECT_NE(standIn, nullptr);
        for (int frame = 0; frame < 200 && !scene->finished; ++frame) {
            TovMouse& mouse = root.GetCursor().GetMouse();
            // The button is down only in the pass with index 5 and up in every other pass, so a
            // click is one press and a release; the point lies 3 pixels inside the rectangle's
            // top-left corner.
            if (clickButton >= 0 && frame == 5) {
                const StandInScene::Rect rect = standIn->ButtonRect(clickButton);
                mouse.SetPosition(rect.left + 3, rect.top + 3);
                mouse.SetButton(0, true);
            } else {
                mouse.SetButton(0, false);
            }
            // Tasks queued since the last pass, such as those Start added, are applied first so
            // that they take part in this pass.
            tasks.Get().ApplyPending();
            tasks.Get().RunPass();
            frames = frame + 1;
        }
        return scene.Get();
    }
    // The "(missing)" fallback makes a key the scene never wrote differ from every expected value.
    std::string Key(const char* key) { return root.GetParameters().GetStringOrDefault(key, "(missing)"); }

    // Members are destroyed in reverse order, so the scene goes first, then the root, and the task
    // manager outlives both.
    TovTaskManager::Scoped tasks;
    GameRoot root;
    smart_ptr<SceneBase> scene;
    int frames = 0;
};

TEST_F(StandInTest, DefaultsComeAfterTheTimeOut) {
    struct Case {
        int id;
        std::vector<std::pair<const char*, const char*>> keys;
    };
    // The place selection's default is expected to echo this value: its case below wants NextPlace
    // "9".
    root.GetParameters().SetInt64("GameRoutine::HeroPosition", 9);
    const Case cases[] = {
        {SceneId::kTitle,
         {{"TitleScene::NextScene", "0"},
          {"TitleScene::GameLevel", "1"},
          {"TitleScene::FirstName", GameRoutine::kDefaultFirstName},
          {"TitleScene::LastName", GameRoutine::kDefaultLastName}}},
        {SceneId::kAdv, {{"ADVScene::SelectIconNum", "0"}}},
        {SceneId::kFlyHit, {{"SceneFlyHit::Result", "0"}}},
        {SceneId::kPitching, {{"PitchingScene::Result", "0"}}},
        {SceneId::kLibrary, {{"LibScene::Result", "0"}}},
        {SceneId::kBatting, {{"BattingScene::Result", "0"}}},
        {SceneId::kClimb, {{"ClimbScene::Result", "0"}}},
        {SceneId::kMaze, {{"MazeScene::Result", "0"}}},
        {SceneId::kMusi, {{"MusiScene::Result", "0"}}},
        {SceneId::kPlaceSelect, {{"PlaceSelectScene::NextPlace", "9"}}},
        {SceneId::kInterruptMenu, {{"InterruptMenuScene::ClickNo", "4"}}},
        {SceneId::kKaisou, {{"KaisouScene::ReturnScene", "0"}}},
    };
    // All cases share one fixture, so each Run replaces the scene while keys written by earlier
    // cases stay in the store.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Run(c.id);
        EXPECT_TRUE(scene->finished);
        // The scene must end exactly on the timeout pass, not earlier and not at the 200-pass cap.
        EXPECT_EQ(frames, StandInScene::kTimeoutFrames);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(Key(key), value) << key;
    }
    // The rabbit game writes its result under the fly game's key.
    root.GetParameters().SetString("SceneFlyHit::Result", "x");
    Run(SceneId::kUsa);
    // Because "x" was stored first, this "0" can only come from the rabbit game's run and not from
    // the earlier fly-game case.
    EXPECT_EQ(Key("SceneFlyHit::Result"), "0");
}

TEST_F(StandInTest, ButtonsWriteTheirChoice) {
    struct Case {
        int id;
        int button;
        std::vector<std::pair<const char*, const char*>> keys;
    };
    // Buttons are given by index, for example: the place selection's button 0 writes 1 and button
    // 18 writes 19 (index + 1), the interrupt menu writes the index unchanged, and the title's
    // buttons 0, 1 and 5 write 1, 3 and 7.
    const Case cases[] = {
        {SceneId::kTitle, 0, {{"TitleScene::NextScene", "1"}, {"TitleScene::LoadFileNo", "0"}}},
        {SceneId::kTitle, 1, {{"TitleScene::NextScene", "3"}}},
        {SceneId::kTitle, 5, {{"TitleScene::NextScene", "7"}}},
        {SceneId::kFlyHit, 0, {{"SceneFlyHit::Result", "1"}}},
        {SceneId::kDaruma, 0, {{"MazeScene::Result", "1"}}},
        {SceneId::kDaruma, 1, {{"MazeScene::Result", "2"}}},
        {SceneId::kPlaceSelect, 0, {{"PlaceSelectScene::NextPlace", "1"}}},
        {SceneId::kPlaceSelect, 18, {{"PlaceSelectScene::NextPlace", "19"}}},
        {SceneId::kInterruptMenu, 0, {{"InterruptMenuScene::ClickNo", "0"}}},
        {SceneId::kInterruptMenu, 5, {{"InterruptMenuScene::ClickNo", "5"}}},
        {SceneId::kKaisou, 0, {{"KaisouScene::ReturnScene", "1"}, {"KaisouScene::ExecADVNo", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " button " + std::to_string(c.button));
        Run(c.id, c.button);
        EXPECT_TRUE(scene->finished);
        // Six passes: the click lands in the pass with index 5, and the scene ends in that same
        // pass, well before the timeout.
        EXPECT_EQ(frames, 6);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(Key(key), value) << key;
    }
}

TEST_F(StandInTest, TheMapEndsWithARequestForThePlaceSelect) {
    Run(SceneId::kRealTime);
    EXPECT_TRUE(scene->finished);
    EXPECT_TRUE(root.GetGameState().HasPendingRequest());
}

TEST(HeadlessScriptTest, BadLinesAreReportedWithTheirLineNumbers) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"10 jump 1 2", "input:1: unknown command \"jump\""},
        {"# comment\n10 click 5", "input:2: \"click\" needs X and Y"},
        {"20 move 1 1\n10 move 2 2", "input:2: frame 10 goes back before frame 20"},
        {"5 key NOPE down", "input:1: unknown key \"NOPE\""},
        {"5 key RETURN sideways", "input:1: a key goes down, up or press, not \"sideways\""},
        {"5 answer maybe", "input:1: \"answer\" is yes or no"},
        {"until frame 3", "input:1: expected \"until scene N\" or \"until key KEY VALUE\""},
        {"x move 1 1", "input:1: a line starts with a frame number or \"until\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HeadlessScript script;
        std::vector<std::string> errors;
        // A false return must come with the message in errors; the exact text is compared, quotes
        // included.
        EXPECT_FALSE(ParseHeadlessScript(c.text, script, errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.error);
    }
    HeadlessScript script;
    std::vector<std::string> errors;
    // Equal frame numbers on consecutive lines (3 and 3, 4 and 4) pass the order check, since only
    // a decrease fails; the comment line and the until line add no events, which leaves four.
    ASSERT_TRUE(ParseHeadlessScript("# two frames\n3 click 10 20\n3 key escape press\n4 text a # b\n"
                                    "4 set Key::Name some value\nuntil key Key::Name some\n",
                                    script, errors));
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_EQ(script.events[1].virtualKey, 0x1B);
    // A '#' inside a text argument stays part of the text instead of starting a comment, and a set
    // value keeps its inner space.
    EXPECT_EQ(script.events[2].text, "a # b");
    EXPECT_EQ(script.events[3].value, "some value");
    // The last line sets the end condition rather than adding an event.
    EXPECT_EQ(script.until.kind, HeadlessUntil::Kind::kKey);
}

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here skips every test of this fixture when the built data is absent.
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
    }
};

// The logo, the title, the script, the map, an exit, the place selection, the map of another place, the
// interrupt menu's end of the day, the time progress, the day's closing script and the result, then day 2 up
// to its place selection; the same seed and input play the same run twice.
TEST_F(HeadlessRunTest, TwoDaysEndOnTheSecondDayTheSameWayEachTime) {
    // The plain run is played once and shared with the other tests that read it; whichever calls
    // first pays for the play.
    const TwoDaysRun& first = PlainTwoDays();
    EXPECT_EQ(first.outcome, HeadlessRunner::kDone);
    EXPECT_EQ(first.mainScene, SceneId::kPlaceSelect);
    EXPECT_EQ(first.dayNumber, 2);
    // The report holds the store as "key=value" lines; the day must end through interrupt-menu
    // choice 3 and the place selection must show day 2.
    EXPECT_NE(first.report.find("InterruptMenuScene::ClickNo=3\n"), std::string::npos);
    EXPECT_NE(first.report.find("PlaceSelectScene::NowDay=2\n"), std::string::npos);
    using namespace SceneId;
    // Twelve main scenes in the order they ran, with the script scene and the map each appearing
    // three times.
    const std::vector<int> expected = {kLogo,     kTitle, kAdv,    kRealTime, kPlaceSelect, kRealTime,
                                       kTimeWait, kAdv,   kResult, kAdv,      kRealTime,    kPlaceSelect};
    EXPECT_EQ(first.scenes, expected);

    // rfind with position 0 only matches at the start, so this checks that the report begins with
    // "frames ".
    EXPECT_EQ(first.report.rfind("frames ", 0), 0u);
    // A second run costs seconds more under the sanitizers and checks nothing they would add to.
#if !defined(DW_SANITIZED)
    const TwoDaysRun second = PlayTwoDays({});
    // The whole report is compared, so any difference between two plays with the same seed and
    // input fails here.
    EXPECT_EQ(first.report, second.report);
#endif
}

// A new game through the real logo, title, name entry, level and the day's first script reaches the map.
TEST_F(HeadlessRunTest, ANewGameReachesTheMap) {
    HeadlessFolder folder;
    HeadlessScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        ParseHeadlessScript(ReadFile(std::string(DW_SOURCE_DIR) + "/data-src/runs/new-game.txt"), script, errors));
    HeadlessOptions options;
    options.dataDir = folder.Path();
    options.seed = 7;
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    // The script must reach its end condition within 3000 frames, and the game must be on the map
    // afterwards.
    EXPECT_EQ(runner.RunScript(script, 3000), HeadlessRunner::kDone);
    EXPECT_EQ(runner.GetMainSceneId(), SceneId::kRealTime);
    // The pre-filled names: family name 山田 in the upper box, given name 太郎 in the lower one.
    const StateBlock& block = runner.GetRoot().GetGameState().GetStateBlock();
    EXPECT_EQ(block.GetFirstNameText(), "\x8e\x52\x93\x63");
    EXPECT_EQ(block.GetLastNameText(), "\x91\xbe\x98\x59");
}

TEST_F(HeadlessRunTest, TheFrameLimitComesFirstWhenTheConditionNeverHolds) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    HeadlessScript script;
    // The condition waits for the album, which a run without input does not reach in 30 frames, so
    // the frame cap decides the outcome.
    script.until = {HeadlessUntil::Kind::kScene, SceneId::kAlbum, {}, {}};
    EXPECT_EQ(runner.RunScript(script, 30), HeadlessRunner::kFrameLimit);
    // The runner stops exactly at the cap, and the game is still on its logo.
    EXPECT_EQ(runner.GetFrame(), 30);
    EXPECT_EQ(runner.GetMainSceneId(), SceneId::kLogo);
}

TEST_F(HeadlessRunTest, ClosingTheWindowAsksAndNoContinues) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    // One frame runs before the close, so the game is already running when the window closes.
    runner.RunFrame();
    // The answer is queued before Close, so the box that the close raises receives "no".
    runner.AnswerNextBox(false);
    runner.Close();
    runner.RunFrame();
    // After "no" the game goes on, and the box is recorded exactly once.
    EXPECT_FALSE(runner.HasQuit());
    ASSERT_EQ(runner.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(runner.GetMessageBoxes()[0],
              "\x8f\x49\x97\xb9\x8a\x6d\x94\x46: "
              "\x83\x51\x81\x5b\x83\x80\x82\xf0\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7\x82\xa9");
    // The second close is answered "yes", and HasQuit is checked only after two more frames.
    runner.AnswerNextBox(true);
    runner.Close();
    runner.RunFrame();
    runner.RunFrame();
    EXPECT_TRUE(runner.HasQuit());
}

TEST_F(HeadlessRunTest, NoPassRunsWhileTheWindowIsInactive) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    runner.RunUntil(3, {});
    // Three active frames have run; this count is the baseline for the inactive stretch.
    const int updates = runner.GetRoot().GetFrameTimer().GetUpdates();
    runner.Queue(platform::os::InputEvent::Window(platform::os::InputEvent::Kind::FocusLost));
    runner.RunUntil(5, {});
    EXPECT_FALSE(runner.GetRoot().IsActive());
    // The count must not change during the five frames without focus.
    EXPECT_EQ(runner.GetRoot().GetFrameTimer().GetUpdates(), updates);
    runner.Queue(platform::os::InputEvent::Window(platform::os::InputEvent::Kind::FocusGained));
    runner.RunUntil(2, {});
    EXPECT_TRUE(runner.GetRoot().IsActive());
    // Exactly two more updates after the two frames with focus: each active frame adds one, and
    // none is made up for the frames spent inactive.
    EXPECT_EQ(runner.GetRoot().GetFrameTimer().GetUpdates(), updates + 2);
}

// The runner takes the program's own turns: a stop request (SIGINT, SIGTERM) ends the run as it ends the
// program, with the settings saved, and the script reports it as not done.
TEST_F(HeadlessRunTest, AStopRequestEndsTheRunAsTheProgramEnds) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    runner.SetFrameHook([](int frame) {
        // The hook raises the request at frame 5; afterwards GetFrame must still read 5.
        if (frame == 5)
            platform::os::RequestStop();
    });
    HeadlessScript script; // no end condition: it would run until the game quits
    // The cap of 600 lies far past frame 5, and the outcome is kFrameLimit rather than kDone.
    EXPECT_EQ(runner.RunScript(script, 600), HeadlessRunner::kFrameLimit);
    // The stop flag is process-wide, so it is cleared straight after the run and before any check,
    // and later tests are not stopped by it.
    platform::os::ClearStopRequest();
    EXPECT_TRUE(runner.HasQuit());
    EXPECT_TRUE(runner.WasInterrupted());
    EXPECT_EQ(runner.GetFrame(), 5) << "the turn that saw the request ran no frame";
    // The settings file must exist in the private folder's data directory, which shows the stop
    // went through the save.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "data" / "system.dat"));
}

} // namespace
