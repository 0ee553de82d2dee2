/*
 * Registers the three realtime scene types with the factory table, each under its own scene id;
 * the results of Register are discarded.
 */
#include "game/realtime/RealtimeScenes.h"

#include "game/realtime/PlaceSelectScene.h"
#include "game/realtime/RTScene.h"
#include "game/realtime/TimeWaitScene.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

void RegisterRealtimeScenes(SceneFactoryTable& table) {
    (void)table.Register<RTScene>(SceneId::kRealTime);
    (void)table.Register<PlaceSelectScene>(SceneId::kPlaceSelect);
    (void)table.Register<TimeWaitScene>(SceneId::kTimeWait);
}
