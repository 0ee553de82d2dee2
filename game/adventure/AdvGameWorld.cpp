/*
 * Answers the adventure's world questions from the game state. Object places come through the
 * map-object registry, companions and parameters through the state block, and the area value comes
 * from the map cell under the hero.
 */
#include "game/adventure/AdvGameWorld.h"

#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"

namespace {
constexpr int kTileSize = 16;
}

// Returns false and leaves place untouched when there is no registry or no object with this id.
bool AdvGameWorld::PlaceOf(int id, int& place) const {
    const MapObjectRegistry* registry = mGame.GetRegistry();
    const RTChara* object = registry != nullptr ? registry->Find(id) : nullptr;
    if (object == nullptr)
        return false;
    place = object->GetState().place;
    return true;
}

bool AdvGameWorld::IsCompanion(int id) const {
    return mGame.GetStateBlock().IsCompanion(id);
}

int AdvGameWorld::GetParam(int index) const {
    return mGame.GetStateBlock().GetParam(index);
}

int AdvGameWorld::GetDayNumber() const {
    return mGame.GetDayNumber();
}

bool AdvGameWorld::HeroCellValue(int& value) const {
    const MapObjectRegistry* registry = mGame.GetRegistry();
    const RTChara* hero = registry != nullptr ? registry->GetHero() : nullptr;
    const Place* place = hero != nullptr ? hero->GetPlace() : nullptr;
    if (place == nullptr)
        return false;
    const CharacterState& state = hero->GetState();
    // Integer division turns pixel position into a tile index; x 40 gives column 2.
    const TovMapFile::Cell* cell = place->GetCell(state.x / kTileSize, state.y / kTileSize);
    if (cell == nullptr)
        return false;
    value = cell->area;
    return true;
}
