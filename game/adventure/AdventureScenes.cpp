#include "game/adventure/AdventureScenes.h"

#include "game/shell/SceneFactoryTable.h"

void RegisterAdventureScenes(SceneFactoryTable& table) { static_cast<void>(table); }
