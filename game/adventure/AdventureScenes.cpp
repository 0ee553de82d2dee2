/*
 * Registers the adventure scene's factory under its scene id.
 */
#include "game/adventure/AdventureScenes.h"

#include "game/adventure/ADVScene.h"
#include "game/shell/SceneFactoryTable.h"

void RegisterAdventureScenes(SceneFactoryTable& table) {
    table.Register<ADVScene>(ADVScene::kSceneId);
}
