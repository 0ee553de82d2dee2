#include "game/menus/MenuScenes.h"

#include "game/shell/SceneFactoryTable.h"

void RegisterMenuScenes(SceneFactoryTable& table) { static_cast<void>(table); }
