/*
 * While type 23 accompanies the hero, step 1 skips the base's first wait and also its pose loop,
 * which needs step 0.
 */
#include "game/world/characters/RTChara142.h"

void RTChara142::Stop(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    object->ClearActions();
    object->GetState().step = 1;
    object->SetMotion(0);
}

void RTChara142::BeginDay(int dayIndex) {
    if (IsCompanion(23)) {
        SetMotion(0);
        StepNow(1);
        return;
    }
    RTChara143::BeginDay(dayIndex);
}
