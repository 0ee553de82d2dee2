/*
 * Unlike the base, BeginDay resets neither place nor tile each morning. Step 1 stops the base
 * Think, which runs only at step 0.
 */
#include "game/world/characters/RTChara402.h"

void RTChara402::Hide(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    object->ClearActions();
    object->SetMotion(-1);
    object->GetState().step = 1;
}

void RTChara402::BeginDay(int /*dayIndex*/) {
    if (IsCompanion(23)) {
        SetMotion(-1);
        StepNow(1);
        return;
    }
    StepNow(0);
    Wait(Word(0));
}
