/*
 * Binds each of the ten menu scene types to its scene id in the factory table, so that the shell
 * can create any of these screens from its id alone. The call must be made on the table before the
 * shell asks it for any of these ids.
 */
#include "game/menus/MenuScenes.h"

#include "game/menus/AlbumScene.h"
#include "game/menus/CharaInfoScene.h"
#include "game/menus/ConfigScene.h"
#include "game/menus/InterruptMenuScene.h"
#include "game/menus/KaisouScene.h"
#include "game/menus/LogoScene.h"
#include "game/menus/MusicModeScene.h"
#include "game/menus/ResultScene.h"
#include "game/menus/RirekiScene.h"
#include "game/menus/TitleScene.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"

void RegisterMenuScenes(SceneFactoryTable& table) {
    table.Register<LogoScene>(SceneId::kLogo);
    table.Register<TitleScene>(SceneId::kTitle);
    table.Register<ConfigScene>(SceneId::kConfig);
    table.Register<RirekiScene>(SceneId::kRireki);
    table.Register<CharaInfoScene>(SceneId::kCharaInfo);
    table.Register<ResultScene>(SceneId::kResult);
    table.Register<InterruptMenuScene>(SceneId::kInterruptMenu);
    table.Register<KaisouScene>(SceneId::kKaisou);
    table.Register<MusicModeScene>(SceneId::kMusicMode);
    table.Register<AlbumScene>(SceneId::kAlbum);
}
