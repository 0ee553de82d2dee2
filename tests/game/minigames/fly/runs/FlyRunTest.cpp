// The fly game through the real root and the sample data: the swat policy wins the easy level with seed 1,
// and (plain build only: a whole idle game is long under the sanitizers) doing nothing loses.
#include "tests/game/app/HeadlessTestSupport.h"

#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/world/MinigameKeys.h"
#include "game/world/SceneRequest.h"
#include "tools/dwrun/policies/MinigamePolicy.h"

#include <gtest/gtest.h>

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

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(FlyRunTest, IdleLoses) {
    if (!HeadlessFolder::HasSampleData())
        GTEST_SKIP() << "no sample data built";
    EXPECT_EQ(RunFly("idle"), 0);
}
#endif

} // namespace
