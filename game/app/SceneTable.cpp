#include "game/app/SceneTable.h"

#include "game/app/StandInTable.h"
#include "game/adventure/AdventureScenes.h"
#include "game/menus/MenuScenes.h"
#include "game/minigames/MinigameScenes.h"
#include "game/realtime/RealtimeScenes.h"
#include "game/shell/GameRoot.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/story/GameStoryRules.h"

void FillSceneTable(SceneFactoryTable& table) {
    RegisterStandIns(table);
    // Each room registers only what it has built; every other id keeps its stand-in.
    RegisterRealtimeScenes(table);
    RegisterAdventureScenes(table);
    RegisterMinigameScenes(table);
    RegisterMenuScenes(table);
}

void SetUpRoot(GameRoot& root) {
    GameStoryRules::Install(root.GetGameState());
    FillSceneTable(root.GetSceneFactory());
}
