/*
 * Ties each minigame scene id to the scene class that builds it, with one Register call per game
 * into the shell's scene factory table.
 */
#include "game/minigames/MinigameScenes.h"

#include "game/minigames/batting/BattingScene.h"
#include "game/minigames/climb/ClimbScene.h"
#include "game/minigames/daruma/DarumaScene.h"
#include "game/minigames/fly/SceneFlyHit.h"
#include "game/minigames/library/LibScene.h"
#include "game/minigames/maze/MazeScene.h"
#include "game/minigames/musi/MusiScene.h"
#include "game/minigames/pitching/PitchingScene.h"
#include "game/minigames/usa/UsaScene.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

// Each call binds one id to one class. A new game in this room needs its own line here before its
// id can build that scene.
void RegisterMinigameScenes(SceneFactoryTable& table) {
    table.Register<ClimbScene>(SceneId::kClimb);
    table.Register<MazeScene>(SceneId::kMaze);
    table.Register<DarumaScene>(SceneId::kDaruma);
    table.Register<BattingScene>(SceneId::kBatting);
    table.Register<PitchingScene>(SceneId::kPitching);
    table.Register<LibScene>(SceneId::kLibrary);
    table.Register<UsaScene>(SceneId::kUsa);
    table.Register<SceneFlyHit>(SceneId::kFlyHit);
    table.Register<MusiScene>(SceneId::kMusi);
}
