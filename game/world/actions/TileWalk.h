#pragma once
// Tile geometry shared by the walking actions: the tile of a pixel position (truncated toward zero), the
// direction from one tile toward another, and the start of a new tile step.

#include "game/world/path/PathFinder.h"

class CharacterState;

namespace TileWalk {

constexpr int kTileSize = 16;
constexpr int kDirectionNone = 4;

// The tile under the object's position.
TilePoint OwnTile(const CharacterState& state);
// 2 toward +x, 0 toward -x, else 3 toward +y, 1 toward -y; 4 when the tiles are the same.
int DirectionToward(TilePoint from, TilePoint to);
// The next Step begins a new 16-pixel step from the tile centre.
void RestartStep(CharacterState& state);

} // namespace TileWalk

class RTChara;

namespace TileWalk {

// Blocked for the character: outside its place's map, a wall cell, or a tile where a blocking object
// stands. Without a place (no owner, place number outside 0..19) every tile counts as blocked.
bool IsBlocked(const RTChara& chara, TilePoint tile);
// Aims at the neighbouring tile: false when it is blocked; otherwise restarts the step and sets the pose
// (motion, direction toward the tile from the own tile).
[[nodiscard]] bool AimAt(RTChara& chara, TilePoint next, int motion);

} // namespace TileWalk
