#include "game/minigames/MinigameScenes.h"

#include "game/minigames/maze/MazeScene.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

void RegisterMinigameScenes(SceneFactoryTable& table) {
    table.Register<MazeScene>(SceneId::kMaze);
}
