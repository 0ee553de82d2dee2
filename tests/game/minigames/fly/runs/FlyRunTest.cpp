// The fly game through the real root and the sample data: the swat policy wins the easy level with seed 1,
// and (plain build only: a whole idle game is long under the sanitizers) doing nothing loses. On the OpenGL
// backend the first hit's flash brightens the field under it ("fly-play.png" keeps that picture).
#include "tests/game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/minigames/fly/SceneFlyHit.h"
#include "game/minigames/fly/SceneFlyHitImpl.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "tests/support/Sanitized.h"
#include "tools/dwrun/policies/MinigamePolicy.h"
#include "tools/lib/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

int RunFly(const std::string& policyName) {
    HeadlessFolder folder;
    HeadlessOptions options;
    options.seed = 1;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    if (!runner.Start())
        return -2;
    if (!runner.StartScene(SceneId::kFlyHit, {{"SceneFlyHit::GameLevel", "2"}}))
        return -3;
    runner.SetFrameHook(PolicyDriver(runner, CreateMinigamePolicy(policyName), runner.GetFrame()));
    HeadlessScript script;
    script.until.kind = HeadlessUntil::Kind::kMainFinished;
    if (runner.RunScript(script, 20000) != HeadlessRunner::kDone)
        return -4;
    return runner.GetRoot().GetParameters().Get(MinigameKeys::kFlyHitResult, -1);
}

TEST(FlyRunTest, SwatPolicyWinsTheEasyLevel) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    EXPECT_EQ(RunFly("swat"), 1);
}

#if !defined(DW_SANITIZED)
// Sum of red, green and blue over a square around (cx, cy) of a 640x480 A8R8G8B8 picture.
long Brightness(const std::vector<std::uint32_t>& argb, int cx, int cy, int half) {
    long sum = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= 640 || y >= 480)
                continue;
            const std::uint32_t p = argb[std::size_t(y) * 640 + std::size_t(x)];
            sum += long((p >> 16) & 0xFF) + long((p >> 8) & 0xFF) + long(p & 0xFF);
        }
    return sum;
}

TEST(FlyRunTest, TheFlashOfAHitBrightensTheFieldUnderIt) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    HeadlessFolder folder;
    HeadlessOptions options;
    options.seed = 1;
    options.dataDir = folder.Path();
    options.gl = true;
    HeadlessRunner runner(options);
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(runner.StartScene(SceneId::kFlyHit, {{"SceneFlyHit::GameLevel", "2"}}));
    PolicyDriver driver(runner, CreateMinigamePolicy("swat"), runner.GetFrame());
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> during;
    int flashX = 0;
    int flashY = 0;
    unsigned width = 0;
    unsigned height = 0;
    for (int i = 0; i < 3000 && during.empty(); ++i) {
        driver(runner.GetFrame());
        runner.RunFrame();
        auto* scene = dynamic_cast<SceneFlyHit*>(runner.GetRoot().GetRoutine().GetMainScene());
        ASSERT_NE(scene, nullptr);
        SceneFlyHitImpl* impl = scene->GetImpl();
        if (impl == nullptr || impl->GetFlashes().empty()) {
            before = runner.Capture(width, height);
            continue;
        }
        // The flash registered its tasks in the pass that made it: it is drawn from the next pass on.
        flashX = impl->GetFlashes().front()->GetX();
        flashY = impl->GetFlashes().front()->GetY();
        driver(runner.GetFrame());
        runner.RunFrame();
        during = runner.Capture(width, height);
    }
    ASSERT_EQ(during.size(), 640u * 480u) << "a hit within the run, drawn on the OpenGL backend";
    ASSERT_EQ(before.size(), during.size());
    const std::filesystem::path out = std::filesystem::path(DW_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(out);
    std::vector<unsigned char> bgra;
    for (const std::uint32_t pixel : during)
        for (int b = 0; b < 4; ++b)
            bgra.push_back(static_cast<unsigned char>(pixel >> (8 * b)));
    std::string error;
    EXPECT_TRUE(WritePngBgra((out / "fly-play.png").string(), 640, 480, bgra.data(), error)) << error;
    // The struck fly itself changes the centre; the ring of the flash lies over the field.
    const long ringBefore = Brightness(before, flashX, flashY, 24) - Brightness(before, flashX, flashY, 8);
    const long ringDuring = Brightness(during, flashX, flashY, 24) - Brightness(during, flashX, flashY, 8);
    EXPECT_GT(ringDuring, ringBefore + ringBefore / 10) << "at (" << flashX << ", " << flashY << ")";
}

TEST(FlyRunTest, IdleLoses) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    EXPECT_EQ(RunFly("idle"), 0);
}
#endif

} // namespace
