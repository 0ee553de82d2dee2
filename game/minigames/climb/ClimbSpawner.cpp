/*
 * Drops waves of two falling objects while running. Each frame the speed tween advances, and once
 * frameCount passes 350 / speed a wave spawns and the count restarts. Each object takes the
 * current speed when it spawns and keeps it. The list is the one CheckHit and FreezeAll work on,
 * and gone objects are removed from it only on running frames.
 */
#include "game/minigames/climb/ClimbSpawner.h"

#include "engine/util/TovCollision.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/climb/ClimbHero.h"
#include "game/minigames/common/MinigameAudio.h"

#include <algorithm>

void ClimbSpawner::Execute() {
    if (!running)
        return;
    ++frameCount;
    mSpeed.Step();
    const float speed = mSpeed.Value();
    // A speed of 0 or less would never let a wave fall in time; none falls (and nothing divides by it).
    if (speed > 0.0f && static_cast<float>(frameCount) > 350.0f / speed) {
        frameCount = 0;
        // Even waves fill the centre and one random side, leaving the other side free; odd waves
        // fill both sides and leave the centre free.
        if (wave % 2 == 0) {
            Spawn(ClimbHero::kCentreLane);
            Spawn((TovRandom::Next() & 1u) == 0 ? ClimbHero::kLeftLane : ClimbHero::kRightLane);
        } else {
            Spawn(ClimbHero::kLeftLane);
            Spawn(ClimbHero::kRightLane);
        }
        ++wave;
        if (mAudio != nullptr)
            mAudio->PlaySound(mSoundId, false);
    }
    // Pruning only happens on running frames. After a hit the frozen objects stay in the list, and
    // CheckHit keeps reporting the hit.
    objects.erase(
        std::remove_if(objects.begin(), objects.end(), [](const smart_ptr<FallingObject>& o) { return o->gone; }),
        objects.end());
}

void ClimbSpawner::Spawn(int lane) {
    smart_ptr<FallingObject> object(new FallingObject(lane));
    static_cast<void>(object->Start(mChildMove, mChildDraw, true));
    // Either cell 13 or cell 16, at random.
    object->cell = (TovRandom::Next() % 2u) == 0 ? 13 : 16;
    object->speed = mSpeed.Value();
    objects.push_back(object);
}

bool ClimbSpawner::CheckHit(const ClimbHero& hero) const {
    const TovRect h = hero.GetHitRect();
    for (const smart_ptr<FallingObject>& o : objects) {
        const TovRect r = o->GetHitRect();
        // Both are the rectangles from GetHitRect, not the drawn pictures: 20 by 60 around the
        // hero and 20 by 100 around the object.
        if (IsRectOverlap(float(r.left), float(r.top), float(r.right), float(r.bottom), float(h.left), float(h.top),
                          float(h.right), float(h.bottom)))
            return true;
    }
    return false;
}

void ClimbSpawner::FreezeAll() {
    for (smart_ptr<FallingObject>& o : objects)
        o->moving = false;
}
