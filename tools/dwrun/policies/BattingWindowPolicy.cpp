#include "tools/dwrun/policies/BattingWindowPolicy.h"

#include "game/minigames/batting/BattingScene.h"
#include "game/minigames/batting/BattingSceneImpl.h"

namespace {
constexpr int kHomeRunFrom = 527;
constexpr int kHomeRunTo = 532;
constexpr int kWindowFrom = 515;
constexpr int kWindowTo = 545;
} // namespace

PolicyMouse BattingWindowPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* batting = dynamic_cast<BattingScene*>(scene);
    if (mPressed || batting == nullptr || batting->GetImpl() == nullptr) {
        mPressed = false;
        return mouse;
    }
    BattingSceneImpl& game = *batting->GetImpl();
    const BattingBall& ball = game.GetBall();
    const int x = ball.GetX();
    const int step = x - mLastX;
    mLastX = x;
    if (game.GetState() != BattingSceneImpl::kFlightState || !ball.IsActive() || ball.IsFlying() || step == 0)
        return mouse;
    // The press reaches the scene one pass on, after the ball has moved once more.
    const int next = x + step;
    const int after = next + step;
    const bool homeRun = next >= kHomeRunFrom && next <= kHomeRunTo;
    const bool lastChance = next >= kWindowFrom && next <= kWindowTo && (after > kWindowTo || step <= 0);
    if (homeRun || lastChance) {
        mouse.left = true;
        mPressed = true;
    }
    return mouse;
}
