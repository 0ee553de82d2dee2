#include "game/minigames/MinigameScenes.h"

#include "game/minigames/climb/ClimbScene.h"
#include "game/minigames/daruma/DarumaScene.h"
#include "game/minigames/fly/SceneFlyHit.h"
#include "game/minigames/maze/MazeScene.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

void RegisterMinigameScenes(SceneFactoryTable& table) {
    table.Register<ClimbScene>(SceneId::kClimb);
    table.Register<MazeScene>(SceneId::kMaze);
    table.Register<DarumaScene>(SceneId::kDaruma);
    table.Register<SceneFlyHit>(SceneId::kFlyHit);
}
