#include "tools/dwrun/policies/FlySwatPolicy.h"

#include "game/minigames/fly/SceneFlyHit.h"
#include "game/minigames/fly/SceneFlyHitImpl.h"

#include <cmath>

PolicyMouse FlySwatPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* fly = dynamic_cast<SceneFlyHit*>(scene);
    if (mPressed || fly == nullptr || fly->GetImpl() == nullptr || fly->GetImpl()->GetState() != 2) {
        mPressed = false;
        return mouse;
    }
    FlyList& flies = fly->GetImpl()->GetFlies();
    for (std::size_t i = 0; i < flies.GetCount(); ++i) {
        const FlyBase& f = flies.GetFly(i);
        const FlyMotion& m = f.GetMotion();
        if (!m.hittable || m.status != FlyMotion::kAlive || f.GetFront() == nullptr)
            continue;
        FlyMotion next = m;
        next.Step();
        if (!next.IsInside())
            continue;
        mouse.x = static_cast<int>(std::lround(next.x));
        mouse.y = static_cast<int>(std::lround(next.y));
        mouse.left = true;
        mPressed = true;
        return mouse;
    }
    return mouse;
}
