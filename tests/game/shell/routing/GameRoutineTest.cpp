/*
 * Tests the game routine that switches the main scene and an overlay scene over it, driving it one
 * task-manager pass at a time. Every id the factory table accepts is built as a FakeScene, which
 * logs its init, execute, draw and destroy into a Recorder stamped with the frame number, so tests
 * check both what happened and in which frame. Frame() applies pending task registrations, runs
 * one pass and then releases the right button, so a RightClick lasts one pass. The parameter store
 * carries the keys the routine writes for each scene and reads back from finished ones, such as
 * the menu choice and the next scene.
 */
#include "engine/task/TovTaskManager.h"
#include "engine/log/TovLog.h"
#include "game/shell/FadeEffect.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/SceneRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// What the fake scenes did, frame by frame.
struct Recorder {
    // Stays 0 through SetUp and rises before each pass in Frame, so events from Start are stamped
    // "0" and those of the first Frame "1".
    int frame = 0;
    std::vector<std::string> events;
    // Constructions per scene id; tests use it to prove a scene was built only once.
    std::map<int, int> created;
    std::map<int, int> executes;
    std::map<int, int> draws;
    // Prefixes the current frame, giving entries like "6 init 0" that Has matches as whole
    // strings.
    void Add(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }
};

// A scene that records its life and draws at its draw priority.
class FakeScene : public SceneBase {
public:
    // Counting happens at construction rather than in Init, so every scene the factory builds is
    // counted.
    FakeScene(int id, Recorder& recorder) : mId(id), mRecorder(recorder) { ++recorder.created[id]; }
    ~FakeScene() override {
        // The draw task is unregistered first, so the manager no longer calls Draw on a scene that
        // is being destroyed.
        mDrawTask.Unregister();
        mRecorder.Add("destroy " + std::to_string(mId));
    }
    int Init() override {
        mRecorder.Add("init " + std::to_string(mId));
        // These four ids are the ones the tests open as overlays; they draw on a rung just above
        // kOverlayDraw, while main scenes draw just above kFilterBegin.
        const bool overlay = mId == SceneId::kConfig || mId == SceneId::kRireki || mId == SceneId::kCharaInfo ||
                             mId == SceneId::kInterruptMenu;
        mDrawTask.Setup((overlay ? priority::kOverlayDraw : priority::kFilterBegin) + 1, this, &FakeScene::Draw, true);
        return 0;
    }
    void Execute() override {
        ++mRecorder.executes[mId];
        mRecorder.Add("execute " + std::to_string(mId));
    }
    void Draw() { ++mRecorder.draws[mId]; }

private:
    int mId;
    Recorder& mRecorder;
    TovTask<FakeScene> mDrawTask;
};

// Stands for the frame timer's skip check: the rung the routine jumps to when it skips the update phase.
struct SkipCheckRung {
    // Run does nothing; only the task's place at kFrameSkipCheck in the task list matters.
    SkipCheckRung() { task.Setup(priority::kFrameSkipCheck, this, &SkipCheckRung::Run, true); }
    void Run() {}
    TovTask<SkipCheckRung> task;
};

class RoutingTest : public ::testing::Test {
protected:
    // Ids for which IsSceneId is false get no factory entry.
    void SetUp() override {
        for (int id = 0; id < SceneFactoryTable::kSceneCount; ++id) {
            if (SceneFactoryTable::IsSceneId(id))
                root.GetSceneFactory().Set(id, [this, id] { return std::make_unique<FakeScene>(id, recorder); });
        }
        // Start already initialises the logo, so its init event is stamped frame 0; 0 is the
        // expected result.
        ASSERT_EQ(Routine().Start(priority::kGameRoutine, true), 0);
    }

    GameRoutine& Routine() { return root.GetRoutine(); }
    SceneParameterStore& Store() { return root.GetParameters(); }

    void Frame() {
        ++recorder.frame;
        // Pending registrations are applied before the pass, so a task registered during one pass,
        // such as a new scene's draw task, first runs in the next Frame.
        tasks.Get().ApplyPending();
        tasks.Get().RunPass();
        // A press lasts one frame, as the cursor samples it.
        root.GetCursor().GetMouse().SetButton(1, false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void RightClick() { root.GetCursor().GetMouse().SetButton(1, true); }
    // The running fade's length; 0 when none was started.
    int FadeFrames() {
        // The cast yields null when no effect is set or the effect is not a fade, which FadeFrames
        // reports as 0.
        auto* fade = dynamic_cast<FadeEffect*>(root.GetTransition().GetEffect());
        return fade != nullptr ? fade->GetDuration() : 0;
    }
    bool Has(const std::string& event) const {
        return std::find(recorder.events.begin(), recorder.events.end(), event) != recorder.events.end();
    }

    // Declared first so it is destroyed last, after root and the rung have dropped their tasks
    // from it.
    TovTaskManager::Scoped tasks;
    SkipCheckRung rung;
    // Declared before root so it outlives the scenes root destroys, whose destructors still call
    // Add.
    Recorder recorder;
    GameRoot root;
};

TEST_F(RoutingTest, InitStartsTheLogoAndPreparesTheTitleKeys) {
    EXPECT_EQ(Routine().GetMainId(), SceneId::kLogo);
    EXPECT_EQ(Routine().GetOverlayId(), GameRoutine::kNoOverlay);
    // A new main scene starts with a skip count of 2, the same value seen after the logo is
    // replaced in frame 6.
    EXPECT_EQ(Routine().GetSkipCount(), 2);
    EXPECT_TRUE(Has("0 init 12"));
    EXPECT_EQ(Store().GetIntOrDefault("TitleScene::MovePriority", 0), int(0x82800001u));
    EXPECT_EQ(Store().GetIntOrDefault("TitleScene::DrawPriority", 0), int(0x91000000u));
    EXPECT_EQ(Store().GetStringOrDefault("TitleScene::FirstName", ""), "\x8e\x52\x93\x63"); // 山田
    EXPECT_EQ(Store().GetStringOrDefault("TitleScene::LastName", ""), "\x91\xbe\x98\x59");  // 太郎
}

TEST_F(RoutingTest, AFinishedSceneIsFrozenTwoFramesAndReplacedInTheThird) {
    Frames(3);
    // Set between passes: frames 4 and 5 then skip the logo's update.
    Routine().GetMainScene()->finished = true; // finished in frame 3
    const int executesBefore = recorder.executes[SceneId::kLogo];
    const int drawsBefore = recorder.draws[SceneId::kLogo];
    Frames(2); // frames 4 and 5: skipped, still drawn
    // Execute count is unchanged while draws rise by 2, one per frozen frame.
    EXPECT_EQ(recorder.executes[SceneId::kLogo], executesBefore);
    EXPECT_EQ(recorder.draws[SceneId::kLogo], drawsBefore + 2);
    EXPECT_EQ(Routine().GetMainId(), SceneId::kLogo);
    // The skip count has run down from 2 to 0, so the next pass replaces the scene.
    EXPECT_EQ(Routine().GetSkipCount(), 0);
    Frame(); // frame 6: the game state picks the title, which replaces the logo
    EXPECT_TRUE(Has("6 destroy 12"));
    EXPECT_TRUE(Has("6 init 0"));
    EXPECT_EQ(Routine().GetMainId(), SceneId::kTitle);
    EXPECT_EQ(Routine().GetSkipCount(), 2);
    // The title comes in with a 36-frame fade.
    EXPECT_EQ(FadeFrames(), 36);
    EXPECT_EQ(recorder.created[SceneId::kTitle], 1);
    Frames(5);
    EXPECT_EQ(recorder.created[SceneId::kTitle], 1); // the results were consumed once
    EXPECT_GT(recorder.executes[SceneId::kTitle], 0);
}

// Each case starts its main scene directly, sets state parameter 400 and resets DayEndButtonHide
// to "-1", so the expected value shows what opening the menu wrote: 1 over a script, 0 over the
// map, 1 over the map when 400 is 1, 0 over the place select, and -1 where no menu opens.
TEST_F(RoutingTest, RightClickOpensTheMenuOnlyOverAScriptTheMapOrThePlaceSelect) {
    struct Case {
        const char* name;
        int mainId;
        int value400;
        bool opens;
        int dayEndHide;
    };
    const Case cases[] = {
        {"logo", SceneId::kLogo, 0, false, -1},       {"title", SceneId::kTitle, 0, false, -1},
        {"minigame", SceneId::kFlyHit, 0, false, -1}, {"script", SceneId::kAdv, 0, true, 1},
        {"map", SceneId::kRealTime, 0, true, 0},      {"map, value 400 set", SceneId::kRealTime, 1, true, 1},
        {"place select", SceneId::kPlaceSelect, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Routine().StartMainScene(c.mainId);
        root.GetGameState().GetStateBlock().SetParam(400, c.value400);
        Store().SetString("InterruptMenuScene::DayEndButtonHide", "-1");
        // Opening the menu saves one cursor shape and sets shape 0; the count is taken here to
        // check that exactly one is added.
        const std::size_t shapes = root.GetCursor().GetSavedShapeCount();
        // This first pass lets the new main scene's tasks join before the click.
        Frame();
        RightClick();
        Frame();
        EXPECT_EQ(Routine().HasOverlay(), c.opens);
        EXPECT_EQ(Store().GetIntOrDefault("InterruptMenuScene::DayEndButtonHide", -2), c.dayEndHide);
        if (c.opens) {
            EXPECT_EQ(Routine().GetOverlayId(), SceneId::kInterruptMenu);
            EXPECT_EQ(root.GetCursor().GetSavedShapeCount(), shapes + 1);
            EXPECT_EQ(root.GetCursor().GetShape(), 0);
            // A second right-click while the menu is open does nothing.
            RightClick();
            Frame();
            EXPECT_EQ(recorder.created[SceneId::kInterruptMenu], 1);
            // Closing with kMenuClose leaves no overlay for the next case, and clearing created
            // lets the check above expect 1 in every case.
            Routine().GetOverlay()->finished = true;
            Store().SetInt64("InterruptMenuScene::ClickNo", GameRoutine::kMenuClose);
            Frame();
            recorder.created.clear();
        }
    }
}

TEST_F(RoutingTest, NoMenuOpensOverAFinishedScene) {
    Routine().StartMainScene(SceneId::kRealTime);
    Frame();
    Routine().GetMainScene()->finished = true;
    RightClick();
    Frame();
    EXPECT_FALSE(Routine().HasOverlay());
}

// Each case builds its own task manager, rung and root, so fades and saved cursor shapes from one
// choice do not carry into the next. Choices 0 to 2 open a sub-screen over the map with a 5-frame
// fade, 3 leads to TimeWait with a 36-frame fade, 4 keeps the map and leaves no shape saved, 5
// leads to the title, and 9 only closes the menu.
TEST_F(RoutingTest, TheMenuChoicesLeadWhereTheyShould) {
    struct Case {
        int clickNo;
        int overlayId; // 0: no overlay afterwards
        int mainId;
        int fade;
        int savedShapes; // cursor shapes still saved
    };
    const Case cases[] = {
        {0, SceneId::kConfig, SceneId::kRealTime, 5, 1},    {1, SceneId::kCharaInfo, SceneId::kRealTime, 5, 1},
        {2, SceneId::kRireki, SceneId::kRealTime, 5, 1},    {3, 0, SceneId::kTimeWait, 36, 1},
        {4, 0, SceneId::kRealTime, 5, 0},                   {5, 0, SceneId::kTitle, 36, 1},
        {9, 0, SceneId::kRealTime, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickNo);
        // Same declaration order as the fixture, so fresh is destroyed before the rung and the
        // manager.
        TovTaskManager::Scoped freshTasks;
        SkipCheckRung freshRung;
        GameRoot fresh;
        for (int id = 0; id < SceneFactoryTable::kSceneCount; ++id) {
            if (SceneFactoryTable::IsSceneId(id))
                fresh.GetSceneFactory().Set(id, [this, id] { return std::make_unique<FakeScene>(id, recorder); });
        }
        ASSERT_EQ(fresh.GetRoutine().Start(priority::kGameRoutine, true), 0);
        GameRoutine& routine = fresh.GetRoutine();
        routine.StartMainScene(SceneId::kRealTime);
        // The fixture's Frame without its counter: events are stamped with the fixture's frame,
        // which stays 0 here.
        const auto frame = [&] {
            freshTasks.Get().ApplyPending();
            freshTasks.Get().RunPass();
            fresh.GetCursor().GetMouse().SetButton(1, false);
        };
        frame();
        fresh.GetCursor().GetMouse().SetButton(1, true);
        frame();
        ASSERT_TRUE(routine.HasOverlay());
        // The choice is written before the menu is marked finished; the routine reads it when it
        // handles the finished menu in the next pass.
        fresh.GetParameters().SetInt64("InterruptMenuScene::ClickNo", c.clickNo);
        routine.GetOverlay()->finished = true;
        frame();
        EXPECT_EQ(routine.HasOverlay(), c.overlayId != 0);
        if (c.overlayId != 0) {
            EXPECT_EQ(routine.GetOverlayId(), c.overlayId);
            const std::string name = c.overlayId == SceneId::kConfig    ? "ConfigScene"
                                     : c.overlayId == SceneId::kRireki ? "RirekiScene"
                                                                        : "CharaInfoScene";
            // Sub-screens receive these priority values, which differ from those written for the
            // title.
            EXPECT_EQ(fresh.GetParameters().GetIntOrDefault(name + "::MovePriority", 0), int(0x80800001u));
            EXPECT_EQ(fresh.GetParameters().GetIntOrDefault(name + "::DrawPriority", 0), int(0x9a000000u));
        }
        EXPECT_EQ(routine.GetMainId(), c.mainId);
        auto* fade = dynamic_cast<FadeEffect*>(fresh.GetTransition().GetEffect());
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->GetDuration(), c.fade);
        // Only choice 4 leaves no cursor shape saved.
        EXPECT_EQ(int(fresh.GetCursor().GetSavedShapeCount()), c.savedShapes);
        if (c.clickNo == 3) {
            EXPECT_EQ(fresh.GetParameters().GetIntOrDefault("TimeWaitScene::WaitFrame", 0), -1);
        }
        // A closed sub-screen brings the menu back.
        if (c.overlayId != 0) {
            routine.GetOverlay()->finished = true;
            frame();
            EXPECT_EQ(routine.GetOverlayId(), SceneId::kInterruptMenu);
        }
    }
}

TEST_F(RoutingTest, AnOpenOverlayFreezesTheMainSceneButItKeepsDrawing) {
    Routine().StartMainScene(SceneId::kRealTime);
    Frame();
    RightClick();
    Frame();
    ASSERT_TRUE(Routine().HasOverlay());
    Frame(); // the menu's task joins
    const int executes = recorder.executes[SceneId::kRealTime];
    const int draws = recorder.draws[SceneId::kRealTime];
    const int menuExecutes = recorder.executes[SceneId::kInterruptMenu];
    const int menuDraws = recorder.draws[SceneId::kInterruptMenu];
    // The game clock must not advance while the menu is open.
    const int clock = root.GetGameState().GetClock().GetFrame();
    Frames(3);
    EXPECT_EQ(recorder.executes[SceneId::kRealTime], executes);
    // The frozen map keeps drawing, once per frame, while the menu both executes and draws.
    EXPECT_EQ(recorder.draws[SceneId::kRealTime], draws + 3);
    EXPECT_EQ(recorder.executes[SceneId::kInterruptMenu], menuExecutes + 3);
    EXPECT_EQ(recorder.draws[SceneId::kInterruptMenu], menuDraws + 3);
    EXPECT_EQ(root.GetGameState().GetClock().GetFrame(), clock);
}

// The routine's own input keys are set once; each case writes one scene's keys and compares them
// as strings. ADVFileNo 42 becomes "adv0042.scr", NaightDay 1 becomes NightDay and NowDay "1",
// HeroPosition 7 becomes HeroPlace "7", and ProgressTime 12000 becomes WaitFrame "12000". Daruma
// writes MazeScene keys with "m60.map", and MusicMode writes the Kaisou keys.
TEST_F(RoutingTest, EachSceneGetsItsInputKeys) {
    Store().SetInt64("GameRoutine::ADVFileNo", 42);
    Store().SetString("GameRoutine::PlayBgm", "music07.ogg");
    Store().SetInt64("GameRoutine::NaightDay", 1);
    Store().SetInt64("GameRoutine::HeroPosition", 7);
    Store().SetInt64("GameRoutine::ProgressTime", 12000);
    struct Case {
        int id;
        std::vector<std::pair<const char*, std::string>> keys;
    };
    const std::string main = std::to_string(int(0x82800001u)), draw = std::to_string(int(0x91000000u));
    int hour = -1, minute = -1;
    // The expected hour and minute are whatever the clock reports now.
    root.GetGameState().GetClock().GetTime(hour, minute);
    const Case cases[] = {
        {SceneId::kAdv,
         {{"ADVScene::MovePriority", main}, {"ADVScene::DrawPriority", draw}, {"ADVScene::LoadScriptName", "adv0042.scr"}}},
        {SceneId::kRealTime,
         {{"RTScene::MovePriority", main}, {"RTScene::DrawPriority", draw}, {"RTScene::BgmName", "music07.ogg"}}},
        {SceneId::kPlaceSelect,
         {{"PlaceSelectScene::MovePriority", main},
          {"PlaceSelectScene::NightDay", "1"},
          {"PlaceSelectScene::NowDay", "1"},
          {"PlaceSelectScene::NowWeek", "0"},
          {"PlaceSelectScene::HeroPlace", "7"},
          {"PlaceSelectScene::NowHour", std::to_string(hour)},
          {"PlaceSelectScene::NowMinute", std::to_string(minute)}}},
        {SceneId::kMusi, {{"MusiScene::MovePriority", main}, {"MusiScene::DrawPriority", draw}}},
        {SceneId::kResult, {{"ResultScene::MovePriority", main}, {"ResultScene::DrawPriority", draw}}},
        {SceneId::kTimeWait, {{"TimeWaitScene::DrawPriority", draw}, {"TimeWaitScene::WaitFrame", "12000"}}},
        {SceneId::kDaruma,
         {{"MazeScene::MovePriority", main}, {"MazeScene::DrawPriority", draw}, {"MazeScene::MapFileName", "m60.map"}}},
        {SceneId::kKaisou, {{"KaisouScene::MovePriority", main}, {"KaisouScene::DrawPriority", draw}}},
        {SceneId::kMusicMode, {{"KaisouScene::MovePriority", main}, {"KaisouScene::DrawPriority", draw}}},
        {SceneId::kAlbum, {{"AlbumScene::MovePriority", main}, {"AlbumScene::DrawPriority", draw}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Routine().WriteSceneInputs(c.id);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(Store().GetStringOrDefault(key, "(missing)"), value) << key;
    }
    // The minigames that read their own defaults get nothing.
    const std::size_t before = Store().Size();
    for (const int id : {SceneId::kFlyHit, SceneId::kPitching, SceneId::kUsa, SceneId::kLibrary, SceneId::kBatting,
                         SceneId::kClimb, SceneId::kMaze, SceneId::kLogo})
        Routine().WriteSceneInputs(id);
    EXPECT_EQ(Store().Size(), before);
}

// "3", "-1", "24" and "1000" name no scene, and the empty case writes the non-number "none"; every
// one leads to the title with the default first name.
TEST_F(RoutingTest, ANextSceneThatNamesNoSceneLeadsToTheTitle) {
    for (const char* next : {"3", "-1", "24", "1000", ""}) {
        SCOPED_TRACE(next);
        // A main scene whose results the game state leaves alone, so the key stays as written.
        Routine().StartMainScene(SceneId::kConfig);
        if (*next != '\0')
            Store().SetString("GameRoutine::NextScene", next);
        else
            Store().SetString("GameRoutine::NextScene", "none");
        Frame();
        Routine().GetMainScene()->finished = true;
        // Two frozen passes and a third that replaces the scene, as traced in the frame-3 test.
        Frames(3);
        EXPECT_EQ(Routine().GetMainId(), SceneId::kTitle);
        ASSERT_NE(Routine().GetMainScene(), nullptr);
        EXPECT_EQ(Store().GetStringOrDefault("TitleScene::FirstName", ""), GameRoutine::kDefaultFirstName);
    }
}

TEST_F(RoutingTest, AMissingNextSceneIsTakenAsTheIdOfNoScene) {
    const std::string oldLog = TovLog::GetFileName();
    // Logging is redirected to a file so the test can read what the routine wrote; the old name is
    // restored before the file is read.
    TovLog::SetFileName("routing-missing-next.log", true);
    Routine().StartMainScene(SceneId::kConfig);
    Frame();
    // Assigning a new store removes every key, the next-scene key included.
    Store() = SceneParameterStore(); // no "GameRoutine::NextScene" at all
    Routine().GetMainScene()->finished = true;
    Frames(3);
    TovLog::SetFileName(oldLog.c_str(), false);
    std::ifstream in("routing-missing-next.log", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The missing key is read as 24, which names no scene, so the routine falls back to the title.
    EXPECT_NE(log.find("next scene 24 names no scene"), std::string::npos) << log;
    EXPECT_EQ(Routine().GetMainId(), SceneId::kTitle);
    EXPECT_EQ(Store().GetStringOrDefault("TitleScene::FirstName", ""), GameRoutine::kDefaultFirstName);
}

TEST_F(RoutingTest, AnIdWithoutASceneMakesNothing) {
    // 3, -1 and 24 have no scene; a real id gives a scene linked to root and not yet finished.
    EXPECT_TRUE(Routine().CreateScene(3).IsNull());
    EXPECT_TRUE(Routine().CreateScene(-1).IsNull());
    EXPECT_TRUE(Routine().CreateScene(24).IsNull());
    smart_ptr<SceneBase> scene = Routine().CreateScene(SceneId::kAlbum);
    ASSERT_FALSE(scene.IsNull());
    EXPECT_EQ(scene->root, &root);
    EXPECT_FALSE(scene->finished);
}

} // namespace
