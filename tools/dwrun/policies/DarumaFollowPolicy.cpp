#include "tools/dwrun/policies/DarumaFollowPolicy.h"

#include "game/minigames/daruma/DarumaScene.h"
#include "game/minigames/daruma/DarumaSceneImpl.h"

namespace {
constexpr int kFollowDistance = 32;
// At the top of the path the watcher looks back without a warning: the hero hides before it gets there
// (going down to a hiding place and aside takes him some 30 frames; the watcher climbs a pixel a frame).
constexpr int kLastLookHide = 64;
} // namespace

PolicyMouse DarumaFollowPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* daruma = dynamic_cast<DarumaScene*>(scene);
    if (mRightDown || daruma == nullptr || daruma->GetImpl() == nullptr) {
        mRightDown = false;
        return mouse;
    }
    const DarumaSceneImpl& game = *daruma->GetImpl();
    const DarumaHero& hero = game.GetHero();
    const DarumaOni& oni = game.GetOni();
    const int watcher = oni.GetState();
    const bool lastLookComing = watcher == DarumaOni::kWalking && oni.GetY() <= kLastLookHide;
    if (watcher == DarumaOni::kWarning || watcher == DarumaOni::kLookingBack || lastLookComing) {
        if (hero.GetState() == DarumaHero::kOnPath || hero.GetState() == DarumaHero::kReturning) {
            mouse.right = true;
            mRightDown = true;
        }
        return mouse;
    }
    if (watcher == DarumaOni::kGone || hero.GetY() - oni.GetY() > kFollowDistance)
        mouse.left = true;
    return mouse;
}
