#include "tools/dwrun/policies/ClimbDodgePolicy.h"

#include "game/minigames/climb/ClimbScene.h"
#include "game/minigames/climb/ClimbSceneImpl.h"

#include <algorithm>

namespace {

constexpr int kHeroTop = 270;
constexpr int kHeroBottom = 330;
// Frames a lane change takes, with a little room.
constexpr int kChangeFrames = 14;
// Height apart of the objects of one wave at most (they start 36 to 65 pixels above the screen), with room.
constexpr float kWaveSpread = 40.0f;

// The objects that have not yet passed the hero.
std::vector<const FallingObject*> Ahead(const ClimbSpawner& spawner) {
    std::vector<const FallingObject*> out;
    for (const auto& o : spawner.GetObjects())
        if (static_cast<int>(o->y) - 50 <= kHeroBottom)
            out.push_back(o.Get());
    return out;
}

// The lane the next wave to arrive leaves free; 0 when no wave is coming. A wave's objects start up to 30
// pixels apart, so one of them may have passed the hero while the other has not: the wave is told by
// height among all objects, passed or not.
int FreeLane(const std::vector<const FallingObject*>& ahead, const ClimbSpawner& spawner) {
    if (ahead.empty())
        return 0;
    float lowest = ahead.front()->y;
    for (const FallingObject* o : ahead)
        lowest = std::max(lowest, o->y);
    bool used[3] = {};
    for (const auto& o : spawner.GetObjects())
        if (o->y >= lowest - kWaveSpread && o->y <= lowest + kWaveSpread)
            used[(o->x - ClimbHero::kLeftLane) / 100] = true;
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
    const int target = FreeLane(ahead, game.GetSpawner());
    if (target == 0 || target == hero.GetX())
        return mouse;
    const int next = hero.GetX() + (target > hero.GetX() ? 100 : -100);
    if (!SafeLane(ahead, next))
        return mouse;
    (target > hero.GetX() ? mouse.right : mouse.left) = true;
    mPressed = true;
    return mouse;
}
