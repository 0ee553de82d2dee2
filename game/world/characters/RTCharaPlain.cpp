/*
 * Both overrides are empty, so a plain character never changes its state.
 */
#include "game/world/characters/RTCharaPlain.h"

void RTCharaPlain::BeginDay(int /*dayIndex*/) {}

void RTCharaPlain::Think() {}
