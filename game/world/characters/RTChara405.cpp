/*
 * Adds a step gate to RTChara404. At step 0 it runs the sliding pattern before 16:00 and moves to
 * step 1 after. Step 1 is the hidden state, entered from BeginDay when type 12 accompanies the
 * hero, or from HideBefore16.
 */
#include "game/world/characters/RTChara405.h"

#include "game/world/GameState.h"
#include "game/world/characters/RTChara403.h"

void RTChara405::HideBefore16(RTChara* object) {
    if (object == nullptr) {
        return;
    }
    const GameState* world = object->GetOwner();
    if (world != nullptr && world->GetClock().GetFrame() < kEvening) {
        object->ClearActions();
        object->SetMotion(-1);
    }
    // Written even after 16:00 or without a world, so Think stops queueing runs from now on.
    object->GetState().step = 1;
}

void RTChara405::BeginDay(int /*dayIndex*/) {
    if (IsCompanion(12)) {
        SetMotion(-1);
        StepNow(1);
        return;
    }
    Wait(Word(0));
    StepNow(0);
}

void RTChara405::Think() {
    if (!IsIdle() || mState.step != 0) {
        return;
    }
    if (Frame() < kEvening) {
        RTChara403::QueueRun(*this);
    } else {
        StepNow(1);
    }
}
