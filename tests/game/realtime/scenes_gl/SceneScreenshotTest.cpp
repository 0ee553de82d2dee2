// The three scenes of the map drawn from the built sample data (<build>/dist) on the OpenGL backend under
// the offscreen driver, as whole frames of the task manager between the screen filter's begin and end:
// the map after a scripted walk with a mail notice, the place selection by day and by night, and the
// time-progress screen with its gauge half full. The pictures go to <build>/screenshots; the tests check
// what the sample data makes tellable apart. Skipped when the sample data has not been built.
#include "tests/game/app/HeadlessTestSupport.h"
#include "tests/support/GraphicsFixture.h"
#include "tests/support/Screenshot.h"

#include "engine/file/TovPackFileLoader.h"
#include "engine/log/TovLog.h"
#include "engine/task/TovTaskManager.h"
#include "engine/util/TovMouse.h"
#include "engine/util/TovRandom.h"
#include "game/realtime/MailNotice.h"
#include "game/realtime/PlaceSelectScene.h"
#include "game/realtime/PlaceSelectSceneImpl.h"
#include "game/realtime/RTScene.h"
#include "game/realtime/RTSceneImpl.h"
#include "game/realtime/TimeWaitScene.h"
#include "game/realtime/TimeWaitSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/world/RTChara.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

// The mean of R, G and B over every pixel, on the channel's 0..255 scale; an empty capture gives 0
// rather than dividing by zero.
double MeanBrightness(const std::vector<std::uint32_t>& pixels) {
    double sum = 0;
    for (std::uint32_t p : pixels) {
        sum += screenshot::Channel(p, 0) + screenshot::Channel(p, 1) + screenshot::Channel(p, 2);
    }
    return pixels.empty() ? 0 : sum / (3.0 * double(pixels.size()));
}

class SceneScreenshotTest : public GraphicsFixture {
protected:
    void SetUp() override {
        const std::filesystem::path dist = std::filesystem::path(DW_BINARY_DIR) / "dist";
        if (!std::filesystem::exists(dist / "std.dat")) {
            GTEST_SKIP() << "no sample data in " << dist;
        }
        // The sample data linked into a folder of the test's own: what the game writes stays out of dist.
        mData.emplace(dist);
        // The working folder and log name are saved here and put back in TearDown, since the game
        // writes into the current folder.
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(mData->Path());
        mOldLog = TovLog::GetFileName();
        TovLog::SetFileName("scene_screenshots_log.txt", true);
        // The packs are added before GameRoot is built, so the root finds its data when it loads.
        for (const char* pack : {"event.dat", "std.dat", "etc.dat"}) {
            ASSERT_EQ(TovPackFileLoader::GetInstance().AddPackFile(pack), TovPackFileLoader::kAddOk) << pack;
        }
        GraphicsFixture::SetUp();
        UseAdapter(platform::gfx::Backend::OpenGL);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
        GameRootOptions options;
        options.bgmThreading = BgmPlayer::Threading::kStepped;
        options.seed = 7;
        options.writeSystemInfo = false;
        mRoot = std::make_unique<GameRoot>(options);
        mRoot->SetStoryRules(nullptr);
        // Seeded with the same 7 as the options, so the new game and every later random draw
        // repeat from run to run.
        TovRandom::Seed(7);
        // "山田" "太郎", the default hero names.
        Game().NewGame(1, "\x8E\x52\x93\x63", "\x91\xBE\x98\x59");
        ASSERT_NE(Game().GetHero(), nullptr);
        // Scenes draw between the filter's begin and end priorities, and the captured frame is the
        // filter's output.
        mRoot->GetScreenFilter().Setup(priority::kFilterBegin, priority::kFilterEnd);
        Mouse().SetArea(0, 0, 640, 480);
        // TearDown releases the scene, the root and the graphics only when SetUp got this far.
        mStarted = true;
    }
    void TearDown() override {
        if (mStarted) {
            // The scene holds a raw pointer to the root, so it goes first.
            mScene.reset();
            mRoot.reset();
            GraphicsFixture::TearDown();
        }
        // A skipped run never filled mData, so there is nothing further to undo.
        if (!mData) {
            return;
        }
        TovPackFileLoader::GetInstance().RemoveAll();
        TovLog::SetFileName(mOldLog.c_str(), false);
        std::filesystem::current_path(mPrevious);
        mData.reset();
    }

    GameState& Game() { return mRoot->GetGameState(); }
    TovMouse& Mouse() { return mRoot->GetCursor().GetMouse(); }
    // Sets the root before Start, which needs it; assigning mScene destroys any earlier scene
    // first.
    template <class Scene> Scene& StartScene() {
        auto scene = std::make_unique<Scene>();
        Scene& s = *scene;
        s.root = mRoot.get();
        mScene = std::move(scene);
        EXPECT_EQ(s.Start(priority::kMainMove, true), 0);
        return s;
    }
    // One frame: keyboard state, the mouse at (x, y) with the button held or not, pending task
    // changes applied, then one pass of every task.
    void Frame(int x, int y, bool down = false) {
        mRoot->GetKeyboard().Execute();
        Mouse().SetPosition(x, y);
        Mouse().SetButton(0, down);
        mTasks.Get().ApplyPending();
        mTasks.Get().RunPass();
    }

    TovTaskManager::Scoped mTasks;
    std::unique_ptr<GameRoot> mRoot;
    std::unique_ptr<SceneBase> mScene;
    std::optional<HeadlessFolder> mData;
    std::filesystem::path mPrevious;
    std::string mOldLog;
    bool mStarted = false;
};

TEST_F(SceneScreenshotTest, MapAfterAWalkWithTheMailNotice) {
    Game().MoveToPlace(Game().GetHero(), 5, true);
    Game().PostMail("\x83\x65\x83\x58\x83\x67"); // テスト
    mRoot->GetParameters().Set(RoutingKey::kRtMovePriority, priority::kMainMove);
    mRoot->GetParameters().Set(RoutingKey::kRtDrawPriority, priority::kFilterBegin);
    RTScene& scene = StartScene<RTScene>();
    Frame(420, 300);
    // The click on the second frame starts the walk; up to 90 more frames let it run without the
    // scene ending.
    Frame(420, 300, true);
    for (int i = 0; i < 90 && !scene.finished; ++i) {
        Frame(420, 300);
    }
    ASSERT_FALSE(scene.finished);
    // The posted mail leaves the notice waiting, not open, so it shows in the picture.
    EXPECT_EQ(scene.GetImpl()->GetNotice().GetState(), MailNotice::kWaiting);
    EXPECT_GT(scene.GetImpl()->GetView().GetCharacterCount(), 0);
    const std::vector<std::uint32_t> pixels = screenshot::Save("scene_map_walk");
    EXPECT_GT(MeanBrightness(pixels), 20.0);
}

TEST_F(SceneScreenshotTest, PlaceSelectionByDayAndByNight) {
    Game().MoveToPlace(Game().GetHero(), 5, true);
    double brightness[2] = {};
    for (int night : {0, 1}) {
        // night indexes brightness as well: 0 is day at 10:05, 1 is night at 19:05.
        mRoot->GetParameters().Set(RoutingKey::kPlaceSelectNightDay, night);
        mRoot->GetParameters().Set(RoutingKey::kPlaceSelectHeroPlace, 5);
        mRoot->GetParameters().Set(RoutingKey::kPlaceSelectNowDay, 3);
        mRoot->GetParameters().Set(RoutingKey::kPlaceSelectNowHour, night ? 19 : 10);
        mRoot->GetParameters().Set(RoutingKey::kPlaceSelectNowMinute, 5);
        StartScene<PlaceSelectScene>();
        // The cursor is held over the fifth place's position for 40 frames before the capture.
        const auto p = PlaceSelectSceneImpl::kPlacePositions[4];
        for (int i = 0; i < 40; ++i) {
            Frame(p.x, p.y);
        }
        brightness[night] =
            MeanBrightness(screenshot::Save(night ? "scene_place_select_night" : "scene_place_select_day"));
        // The day scene is dropped before the night one starts, so only one scene runs at a time.
        mScene.reset();
    }
    EXPECT_GT(brightness[0], brightness[1] + 40) << "the day picture is the brighter";
}

TEST_F(SceneScreenshotTest, TimeProgressWithTheGaugeHalfFull) {
    TimeWaitScene& scene = StartScene<TimeWaitScene>();
    for (int i = 0; i < 10; ++i) {
        Frame(320, 240);
    }
    // The value is set after ten frames and one more frame draws it before the capture.
    scene.GetImpl()->GetGauge().SetValue(50);
    Frame(320, 240);
    const std::vector<std::uint32_t> pixels = screenshot::Save("scene_time_progress_half");
    ASSERT_EQ(pixels.size(), 640u * 480u);
    // The fill strip reaches 224 pixels from x = 92: green inside, not beyond.
    const std::uint32_t inside = pixels[std::size_t(230) * 640 + 200];
    const std::uint32_t beyond = pixels[std::size_t(230) * 640 + 92 + 224 + 60];
    EXPECT_GT(screenshot::Channel(inside, 1), 150);
    EXPECT_LT(screenshot::Channel(inside, 0), 100);
    EXPECT_NE(inside, beyond);
}

} // namespace
