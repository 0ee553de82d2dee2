#include "game/world/SceneRequest.h"

#include "game/world/RTChara.h"

void PlaceSelectRequest::Apply(SceneParameterStore& store) {
    store.Set(RoutineKey::kNextScene, SceneId::kPlaceSelect);
    // The place is read now, not when the request was made: the hero may have moved since.
    store.Set(RoutineKey::kHeroPosition, mHero != nullptr ? mHero->GetState().place : 0);
    store.Set(RoutineKey::kNightDay, mNight ? 1 : 0);
}

void AdvRequest::Apply(SceneParameterStore& store) {
    store.Set(RoutineKey::kNextScene, SceneId::kAdv);
    store.Set(RoutineKey::kAdvFileNo, mAdv);
}
