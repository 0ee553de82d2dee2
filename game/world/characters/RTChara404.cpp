/*
 * Waits its first kept word each morning, then queues the RTChara403 run whenever idle before
 * frame 36000.
 */
#include "game/world/characters/RTChara404.h"

#include "game/world/characters/RTChara403.h"

void RTChara404::BeginDay(int /*dayIndex*/) {
    if (NeedWords(RTChara403::kWords, "RTChara404::BeginDay")) {
        Wait(Word(0));
    }
}

void RTChara404::Think() {
    if (IsIdle() && Frame() < kEvening) {
        RTChara403::QueueRun(*this);
    }
}
