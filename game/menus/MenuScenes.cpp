#include "game/menus/MenuScenes.h"

#include "game/menus/ConfigScene.h"
#include "game/menus/LogoScene.h"
#include "game/menus/TitleScene.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

void RegisterMenuScenes(SceneFactoryTable& table) {
    table.Register<LogoScene>(SceneId::kLogo);
    table.Register<TitleScene>(SceneId::kTitle);
    table.Register<ConfigScene>(SceneId::kConfig);
}
