#include "tools/dwrun/policies/FlySwatPolicy.h"

#include "game/minigames/fly/SceneFlyHit.h"
#include "game/minigames/fly/SceneFlyHitImpl.h"

#include <cmath>

PolicyMouse FlySwatPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* fly = dynamic_cast<SceneFlyHit*>(scene);
    if (mPressed || fly == nullptr || fly->GetImpl() == nullptr || fly->GetImpl()->GetState() != 2) {
        // The release stays where the press was: the press is seen a frame after the pointer arrived.
        if (mPressed) {
            mouse.x = mAimX;
            mouse.y = mAimY;
        }
        mPressed = false;
        return mouse;
    }
    FlyList& flies = fly->GetImpl()->GetFlies();
    for (std::size_t i = 0; i < flies.GetCount(); ++i) {
        const FlyBase& f = flies.GetFly(i);
        const FlyMotion& m = f.GetMotion();
        if (!m.hittable || m.status != FlyMotion::kAlive || f.GetFront() == nullptr)
            continue;
        // The pointer arrives this frame and the press is seen with the next one: aim two steps ahead.
        FlyMotion next = m;
        next.Step();
        next.Step();
        if (!next.IsInside())
            continue;
        mouse.x = static_cast<int>(std::lround(next.x));
        mouse.y = static_cast<int>(std::lround(next.y));
        mouse.left = true;
        mPressed = true;
        mAimX = mouse.x;
        mAimY = mouse.y;
        return mouse;
    }
    return mouse;
}
