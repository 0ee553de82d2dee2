/*
 * Overrides only the leave test; either exact-frame condition starts the hour away.
 */
#include "game/world/characters/RTChara344.h"

bool RTChara344::LeavesNow() const {
    const int frame = Frame();
    return (AdvPlayed(845) && frame == 27000) || (!AdvPlayed(1076) && AdvPlayed(865) && frame == 36000);
}
