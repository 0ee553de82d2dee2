#include "game/realtime/RealtimeScenes.h"

#include "game/shell/SceneFactoryTable.h"

void RegisterRealtimeScenes(SceneFactoryTable& table) { static_cast<void>(table); }
