/*
 * Adds step 1 to the crowd of place 1 as a stop: StopBefore16 and the type-12 companion case set
 * it, and Think runs the base loop only at step 0.
 */
#include "game/world/characters/RTChara304.h"

#include "game/world/GameState.h"

void RTChara304::StopBefore16(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    const GameState* world = object->GetOwner();
    if (world != nullptr && world->GetClock().GetFrame() < kEvening) {
        object->ClearActions();
        object->SetMotion(0);
    }
    // Step 1 is written after 16:00 as well, so the base loop stops then too, only without
    // clearing its queue.
    object->GetState().step = 1;
}

void RTChara304::BeginDay(int dayIndex) {
    if (IsCompanion(12)) {
        // Step 1 as well, so that the loop stays stopped for the whole day.
        SetMotion(0);
        StepNow(1);
        return;
    }
    RTChara302::BeginDay(dayIndex);
}

void RTChara304::Think() {
    if (mState.step == 0) {
        RTChara302::Think();
    }
}
