#include "game/world/actions/TileWalk.h"

#include "game/world/CharacterState.h"

namespace TileWalk {

TilePoint OwnTile(const CharacterState& state) {
    // Integer division truncates toward zero, as the map's tile rule asks.
    return TilePoint{state.x / kTileSize, state.y / kTileSize};
}

int DirectionToward(TilePoint from, TilePoint to) {
    if (to.x > from.x) {
        return 2;
    }
    if (to.x < from.x) {
        return 0;
    }
    if (to.y > from.y) {
        return 3;
    }
    if (to.y < from.y) {
        return 1;
    }
    return kDirectionNone;
}

void RestartStep(CharacterState& state) {
    state.rampPos = 0;
}

} // namespace TileWalk
