#include "game/minigames/MinigameScenes.h"

#include "game/shell/SceneFactoryTable.h"

void RegisterMinigameScenes(SceneFactoryTable& table) { static_cast<void>(table); }
