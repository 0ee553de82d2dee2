/*
 * The default slot check asks GameState directly, so it needs no game in progress.
 */
#include "game/menus/MenuHost.h"

#include "game/world/GameState.h"

bool MenuHost::CanLoadGame(int slot) {
    return GameState::CanLoadGame(slot);
}
