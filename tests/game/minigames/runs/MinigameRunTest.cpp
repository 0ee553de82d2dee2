// The maze, climb, daruma and bug games played headless through the real game root, as `dwrun --scene N
// --policy NAME` plays them (seed 1, the sample data): each run ends by itself with the result its policy
// earns, the same seed gives the same checksum, and the OpenGL pictures of play show the field with the help
// picture gone and the figures where the game state puts them (the pictures go to <build>/screenshots). A run costs
// about a second in the plain build and several in the sanitizer build, which plays only the shortest.
#include "tests/game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/minigames/climb/ClimbScene.h"
#include "game/minigames/climb/ClimbSceneImpl.h"
#include "game/minigames/daruma/DarumaScene.h"
#include "game/minigames/daruma/DarumaSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
#include "tools/dwrun/policies/MinigamePolicy.h"
#include "tools/lib/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct SceneRun {
    const char* name;
    int scene;
    std::vector<std::pair<std::string, std::string>> sets;
    const char* policy;
    std::string_view resultKey;
    int result;
    int frames; // about how long it runs
};

struct Outcome {
    int code = -1;
    int result = -1;
    std::uint64_t checksum = 0;
    std::vector<std::vector<std::uint32_t>> shots;
};

// A pass of the bug game with the first bugs in the air (OpenGL passes are slow offscreen: kept short).
constexpr int kMusiShotFrame = 300;

// Plays one run; with shot frames (OpenGL) keeps the picture after each and stops after the last. atShot sees
// the main scene as each picture shows it.
Outcome Play(const SceneRun& run, const std::vector<int>& shotFrames = {},
             const std::function<void(SceneBase&)>& atShot = {}) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.seed = 1;
    options.dataDir = folder.Path();
    options.gl = !shotFrames.empty();
    HeadlessRunner runner(options);
    Outcome out;
    if (!runner.Start())
        return out;
    EXPECT_TRUE(runner.StartScene(run.scene, run.sets)) << run.name;
    runner.SetFrameHook(PolicyDriver(runner, CreateMinigamePolicy(run.policy), runner.GetFrame()));
    HeadlessScript script;
    script.until.kind = HeadlessUntil::Kind::kMainFinished;
    for (const int frame : shotFrames) {
        HeadlessEvent shot;
        shot.frame = frame;
        shot.kind = HeadlessEvent::Kind::kShot;
        shot.text = "play.png";
        script.events.push_back(shot);
    }
    runner.SetShotHandler([&](const std::string&, const std::vector<std::uint32_t>& argb, unsigned, unsigned) {
        out.shots.push_back(argb);
        SceneBase* scene = runner.GetRoot().GetRoutine().GetMainScene();
        if (atShot && scene != nullptr)
            atShot(*scene);
    });
    out.code = runner.RunScript(script, shotFrames.empty() ? 20000 : shotFrames.back() + 1);
    out.result = runner.GetRoot().GetParameters().GetIntOrDefault(run.resultKey, -1);
    out.checksum = runner.Checksum();
    return out;
}

// The picture of play for a person to look at: <build>/screenshots/NAME.
void SaveForViewing(const std::vector<std::uint32_t>& shot, const char* name) {
    const std::filesystem::path folder = std::filesystem::path(DW_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    std::vector<unsigned char> bgra;
    for (const std::uint32_t pixel : shot)
        for (int b = 0; b < 4; ++b)
            bgra.push_back(static_cast<unsigned char>(pixel >> (8 * b)));
    std::string error;
    EXPECT_TRUE(WritePngBgra((folder / name).string(), 640, 480, bgra.data(), error)) << error;
}

std::uint32_t At(const std::vector<std::uint32_t>& shot, int x, int y) {
    return shot[std::size_t(y) * 640 + std::size_t(x)] & 0xFFFFFFu;
}

class MinigameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HeadlessFolder::HasSampleData())
            GTEST_SKIP() << "the sample data set is not built";
    }
};

using namespace MinigameKeys;
const SceneRun kRuns[] = {
    {"maze, straight, idle",
     SceneId::kMaze,
     {{"MazeScene::MapFileName", "maze-straight.map"}},
     "idle",
     kMazeResult.text,
     1,
     470},
    {"maze, far, 5 seconds, idle",
     SceneId::kMaze,
     {{"MazeScene::MapFileName", "maze-far.map"}, {"MazeScene::GameTime", "5"}},
     "idle",
     kMazeResult.text,
     0,
     800},
    {"climb, NORMAL, dodging",
     SceneId::kClimb,
     {{"ClimbScene::GameLevel", "1"}},
     "climb-dodge",
     kClimbResult.text,
     1,
     1970},
    {"climb, NORMAL, idle", SceneId::kClimb, {{"ClimbScene::GameLevel", "1"}}, "idle", kClimbResult.text, 0, 640},
    {"daruma, following", SceneId::kDaruma, {}, "daruma-follow", kDarumaResult.text, 1, 1140},
    {"daruma, always walking", SceneId::kDaruma, {}, "hold-left", kDarumaResult.text, 2, 700},
    {"daruma, idle", SceneId::kDaruma, {}, "idle", kDarumaResult.text, 0, 630},
    {"bugs, EASY, catching", SceneId::kMusi, {{"MusiScene::GameLevel", "2"}}, "musi-catch", kMusiResult.text, 1, 1910},
    {"bugs, EASY, idle", SceneId::kMusi, {{"MusiScene::GameLevel", "2"}}, "idle", kMusiResult.text, 0, 2500},
};

class MinigamePolicyRun : public MinigameRunTest, public ::testing::WithParamInterface<int> {};

// One run a test, so that the runs spread over the test processes.
TEST_P(MinigamePolicyRun, EarnsItsResult) {
    const SceneRun& run = kRuns[GetParam()];
    if (kSanitized && run.frames > 500)
        GTEST_SKIP() << "played in the plain build";
    const Outcome out = Play(run);
    EXPECT_EQ(out.code, HeadlessRunner::kDone) << run.name << ": the scene finished";
    EXPECT_EQ(out.result, run.result) << run.name;
}

INSTANTIATE_TEST_SUITE_P(Runs, MinigamePolicyRun, ::testing::Range(0, static_cast<int>(std::size(kRuns))));

TEST_F(MinigameRunTest, TheSameSeedGivesTheSameChecksum) {
    if (kSanitized)
        GTEST_SKIP() << "played in the plain build";
    // The climb game draws the most random values: the wall's segments and every falling object.
    const SceneRun& run = kRuns[3];
    ASSERT_EQ(run.scene, SceneId::kClimb);
    EXPECT_EQ(Play(run).checksum, Play(run).checksum);
}

TEST_F(MinigameRunTest, PicturesOfPlay) {
    // The help picture's colour at its top left (a green-to-dark gradient for the maze) is gone in play; the
    // maze hero stands at the centre of the screen.
    const SceneRun& run = kRuns[0];
    ASSERT_EQ(run.scene, SceneId::kMaze);
    if (kSanitized)
        GTEST_SKIP() << "drawn in the plain build";
    // The help picture just after the first click (still nearly opaque), then the first passes of play.
    const Outcome out = Play(run, {3, 215});
    ASSERT_EQ(out.shots.size(), 2u);
    ASSERT_EQ(out.shots[0].size(), 640u * 480u) << "needs the OpenGL backend";
    ASSERT_EQ(out.shots[1].size(), 640u * 480u);
    const std::vector<std::uint32_t>& help = out.shots[0];
    const std::vector<std::uint32_t>& play = out.shots[1];
    SaveForViewing(play, "maze-play.png");
    EXPECT_NE(At(help, 20, 20), 0u) << "the help picture covers the screen before the first click";
    EXPECT_EQ(At(play, 20, 20), 0u) << "the help picture is gone in play (the maze's corner is empty)";
    // The figure's body is drawn just above the point it stands on (the screen's centre).
    bool figure = false;
    for (int y = 200; y < 240 && !figure; ++y)
        for (int x = 310; x < 330 && !figure; ++x)
            figure = At(play, x, y) != At(play, 300, 250);
    EXPECT_TRUE(figure) << "the hero is drawn at the centre";
}

TEST_F(MinigameRunTest, PictureOfTheBugGame) {
    // The catching run with the first bugs in the air: the scenery, the catcher, the count and the marker.
    const SceneRun& run = kRuns[7];
    ASSERT_EQ(run.scene, SceneId::kMusi);
    if (kSanitized)
        GTEST_SKIP() << "drawn in the plain build";
    const Outcome out = Play(run, {3, kMusiShotFrame});
    ASSERT_EQ(out.shots.size(), 2u);
    ASSERT_EQ(out.shots[1].size(), 640u * 480u) << "needs the OpenGL backend";
    const std::vector<std::uint32_t>& help = out.shots[0];
    const std::vector<std::uint32_t>& play = out.shots[1];
    SaveForViewing(play, "musi-play.png");
    EXPECT_NE(At(help, 20, 300), At(play, 20, 300)) << "the help picture is gone in play";
    EXPECT_NE(At(play, 320, 100), At(play, 320, 460)) << "sky above, grass below";
}

// Where the climb game stood in the picture: the hero's x and the falling objects still on the screen.
struct ClimbMoment {
    int state = -1;
    int heroX = 0;
    struct Falling {
        int x;
        int y;
        int cell;
    };
    std::vector<Falling> falling;
};

// Sample sheet colours: the hero's body and the two falling objects (flower pot, stone) near their tops.
constexpr std::uint32_t kClimbHeroBody = 0x3050C0u;
constexpr std::uint32_t kFlowerPot = 0xC06020u;
constexpr std::uint32_t kStone = 0x707070u;

TEST_F(MinigameRunTest, PictureOfTheClimb) {
    // The dodging run well into play: the hero's body is drawn at the x the game gives him (and in no other
    // lane), every falling object at its own place.
    const SceneRun& run = kRuns[2];
    ASSERT_EQ(run.scene, SceneId::kClimb);
    if (kSanitized)
        GTEST_SKIP() << "drawn in the plain build";
    ClimbMoment moment;
    const Outcome out = Play(run, {3, 420}, [&moment](SceneBase& scene) {
        auto* climb = dynamic_cast<ClimbScene*>(&scene);
        if (climb == nullptr || climb->GetImpl() == nullptr)
            return;
        ClimbSceneImpl& game = *climb->GetImpl();
        moment = {game.GetState(), game.GetHero().GetX(), {}};
        for (const auto& object : game.GetSpawner().GetObjects())
            moment.falling.push_back({object->x, static_cast<int>(object->y), object->cell});
    });
    ASSERT_EQ(out.shots.size(), 2u);
    ASSERT_EQ(out.shots[1].size(), 640u * 480u) << "needs the OpenGL backend";
    const std::vector<std::uint32_t>& play = out.shots[1];
    SaveForViewing(play, "climb-play.png");
    ASSERT_EQ(moment.state, 2) << "still in play";
    EXPECT_EQ(At(play, moment.heroX, 300), kClimbHeroBody) << "hero at x " << moment.heroX;
    for (const int lane : {ClimbHero::kLeftLane, ClimbHero::kCentreLane, ClimbHero::kRightLane}) {
        if (std::abs(lane - moment.heroX) > 40) {
            EXPECT_NE(At(play, lane, 300), kClimbHeroBody) << "no hero in lane " << lane;
        }
    }
    int seen = 0;
    for (const ClimbMoment::Falling& f : moment.falling) {
        const int y = f.y - 18; // six rows below the object's top, under its rim
        if (y < 0 || y >= 480)
            continue;
        EXPECT_EQ(At(play, f.x - 15, y), f.cell == 13 ? kFlowerPot : kStone) << "object at " << f.x << ", " << f.y;
        ++seen;
    }
    EXPECT_GT(seen, 0) << "some objects are falling in the picture";
}

// Where the daruma game stood in the picture: both figures where the field's camera puts them.
struct DarumaMoment {
    int state = -1;
    int heroX = 0, heroY = 0;
    int oniX = 0, oniY = 0;
};

TEST_F(MinigameRunTest, PictureOfTheDaruma) {
    // The following run in play: the camera keeps the two figures about the screen's centre, and each figure's
    // body is drawn where its screen position and the camera put it.
    const SceneRun& run = kRuns[4];
    ASSERT_EQ(run.scene, SceneId::kDaruma);
    if (kSanitized)
        GTEST_SKIP() << "drawn in the plain build";
    DarumaMoment moment;
    const Outcome out = Play(run, {3, 400}, [&moment](SceneBase& scene) {
        auto* daruma = dynamic_cast<DarumaScene*>(&scene);
        if (daruma == nullptr || daruma->GetImpl() == nullptr)
            return;
        DarumaSceneImpl& game = *daruma->GetImpl();
        int hx = 0, hy = 0, wx = 0, wy = 0;
        game.GetHero().GetScreenPosition(hx, hy);
        game.GetOni().GetScreenPosition(wx, wy);
        const int ox = game.GetField().GetOffsetX(), oy = game.GetField().GetOffsetY();
        moment = {game.GetState(), hx + ox, hy + oy, wx + ox, wy + oy};
    });
    ASSERT_EQ(out.shots.size(), 2u);
    ASSERT_EQ(out.shots[1].size(), 640u * 480u) << "needs the OpenGL backend";
    const std::vector<std::uint32_t>& play = out.shots[1];
    SaveForViewing(play, "daruma-play.png");
    ASSERT_EQ(moment.state, 2) << "still in play";
    // The body colours of the sample figures (hero cs999a, watcher cs107a), low on the body, clear of the text.
    EXPECT_EQ(At(play, moment.heroX - 8, moment.heroY - 15), 0x5F2FBEu)
        << "hero at " << moment.heroX << ", " << moment.heroY;
    EXPECT_EQ(At(play, moment.oniX - 8, moment.oniY - 15), 0xBE5F2Fu)
        << "watcher at " << moment.oniX << ", " << moment.oniY;
}

} // namespace
