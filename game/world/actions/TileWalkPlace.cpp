/*
 * Tile tests that need the character's place: a tile counts as blocked unless a place exists and
 * allows it, and aiming at a free neighbour resets the step ramp, then sets the pose.
 */
#include "game/world/actions/TileWalk.h"

#include "game/world/RTChara.h"
#include "game/world/CharacterState.h"
#include "game/world/Place.h"

// The tile tests that ask the character's place.

namespace TileWalk {

bool IsBlocked(const RTChara& chara, TilePoint tile) {
    const Place* place = chara.GetPlace();
    // The null check short-circuits, so IsTileBlocked is only ever asked of a real place.
    return place == nullptr || place->IsTileBlocked(tile.x, tile.y);
}

bool AimAt(RTChara& chara, TilePoint next, int motion) {
    if (IsBlocked(chara, next)) {
        return false;
    }
    CharacterState& state = chara.GetState();
    RestartStep(state);
    // The direction is taken from the tile under the current pixel position, so aiming at that
    // same tile gives direction 4.
    state.SetPose(motion, DirectionToward(OwnTile(state), next));
    return true;
}

} // namespace TileWalk
