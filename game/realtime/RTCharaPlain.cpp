/*
 * An object with no behaviour: the day start and each frame's decision do nothing.
 */
#include "game/realtime/RTCharaPlain.h"

void RTCharaPlain::BeginDay(int /*dayIndex*/) {}

void RTCharaPlain::Think() {}
