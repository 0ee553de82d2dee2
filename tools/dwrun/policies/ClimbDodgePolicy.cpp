#include "tools/dwrun/policies/ClimbDodgePolicy.h"

#include "game/minigames/climb/ClimbScene.h"
#include "game/minigames/climb/ClimbSceneImpl.h"

#include <algorithm>

namespace {

constexpr int kHeroTop = 270;
constexpr int kHeroBottom = 330;
// Frames a lane change takes, with a little room.
constexpr int kChangeFrames = 14;

// The objects that have not yet passed the hero.
std::vector<const FallingObject*> Ahead(const ClimbSpawner& spawner) {
    std::vector<const FallingObject*> out;
    for (const auto& o : spawner.GetObjects())
        if (static_cast<int>(o->y) - 50 <= kHeroBottom)
            out.push_back(o.Get());
    return out;
}

// The lane of the next wave to arrive that it leaves free; 0 when no wave is coming.
int FreeLane(const std::vector<const FallingObject*>& ahead) {
    float lowest = -1e9f;
    for (const FallingObject* o : ahead)
        lowest = std::max(lowest, o->y);
    bool used[3] = {};
    bool any = false;
    for (const FallingObject* o : ahead) {
        if (o->y >= lowest - 40.0f) {
            used[(o->x - ClimbHero::kLeftLane) / 100] = true;
            any = true;
        }
    }
    if (!any)
        return 0;
    for (int i = 0; i < 3; ++i)
        if (!used[i])
            return ClimbHero::kLeftLane + 100 * i;
    return 0;
}

// Nothing in the lane touches the hero's rows during the next few frames.
bool SafeLane(const std::vector<const FallingObject*>& ahead, int lane) {
    for (const FallingObject* o : ahead) {
        if (o->x != lane)
            continue;
        const float top = o->y - 50.0f;
        const float bottom = o->y + 50.0f + o->speed * kChangeFrames;
        if (bottom >= kHeroTop && top <= kHeroBottom)
            return false;
    }
    return true;
}

} // namespace

PolicyMouse ClimbDodgePolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* climb = dynamic_cast<ClimbScene*>(scene);
    if (mPressed || climb == nullptr || climb->GetImpl() == nullptr) {
        mPressed = false;
        return mouse;
    }
    const ClimbSceneImpl& game = *climb->GetImpl();
    const ClimbHero& hero = game.GetHero();
    if (hero.GetLaneState() != ClimbHero::kSettled)
        return mouse;
    const std::vector<const FallingObject*> ahead = Ahead(game.GetSpawner());
    const int target = FreeLane(ahead);
    if (target == 0 || target == hero.GetX())
        return mouse;
    const int next = hero.GetX() + (target > hero.GetX() ? 100 : -100);
    if (!SafeLane(ahead, next))
        return mouse;
    (target > hero.GetX() ? mouse.right : mouse.left) = true;
    mPressed = true;
    return mouse;
}
