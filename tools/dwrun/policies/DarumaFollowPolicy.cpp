#include "tools/dwrun/policies/DarumaFollowPolicy.h"

#include "game/minigames/daruma/DarumaScene.h"
#include "game/minigames/daruma/DarumaSceneImpl.h"

namespace {
constexpr int kFollowDistance = 32;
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
    if (watcher == DarumaOni::kWarning || watcher == DarumaOni::kLookingBack) {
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
