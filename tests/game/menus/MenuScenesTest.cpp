// The menu room's scenes through the router's factory over a game root that was never brought up:
// the logo, the title, the settings, mail history, character information and interrupt menu overlays
// and the day's report replace their stand-ins, start, and run frames.
#include "game/menus/MenuScenes.h"
#include "engine/task/TovTaskManager.h"
#include "game/menus/ConfigScene.h"
#include "game/menus/ConfigSceneImpl.h"
#include "game/menus/LogoScene.h"
#include "game/menus/TitleScene.h"
#include "game/menus/TitleSceneImpl.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/SceneRequest.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

namespace {

class MenuScenesTest : public menutest::MenuFixture {};

TEST_F(MenuScenesTest, RegisteredScenesStartOverTheGameRoot) {
    // Tasks registered by the scenes go to this scoped manager. Each of the 40 passes applies
    // pending registrations before running, so tasks added in Start take part.
    TovTaskManager::Scoped tasks;
    GameRootOptions options;
    options.bgmThreading = BgmPlayer::Threading::kStepped;
    options.writeSystemInfo = false;
    options.seed = 1;
    GameRoot root(options);
    SceneFactoryTable table;
    RegisterMenuScenes(table);
    WriteInGameSheets();
    for (int id : {SceneId::kLogo, SceneId::kTitle, SceneId::kConfig, SceneId::kRireki, SceneId::kCharaInfo,
                   SceneId::kResult, SceneId::kInterruptMenu}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(table.Has(id));
        smart_ptr<SceneBase> scene = table.Create(id);
        ASSERT_TRUE(static_cast<bool>(scene));
        // The scene gets the root before Start is called.
        scene->root = &root;
        // The four overlay scenes start at overlay priority, and the logo, title and report start
        // at main-scene priority.
        const bool overlay = id == SceneId::kConfig || id == SceneId::kRireki || id == SceneId::kCharaInfo ||
                             id == SceneId::kInterruptMenu;
        const auto prio = overlay ? priority::kOverlayScene : priority::kMainScene;
        ASSERT_EQ(scene->Start(prio.move, true), 0);
        for (int i = 0; i < 40; ++i) {
            tasks.Get().ApplyPending();
            tasks.Get().RunPass();
        }
        // After 40 frames without input, no scene has finished.
        EXPECT_FALSE(scene->finished);
    }
    smart_ptr<SceneBase> title = table.Create(SceneId::kTitle);
    title->root = &root;
    ASSERT_EQ(title->Start(priority::kMainScene.move, true), 0);
    auto* impl = dynamic_cast<TitleScene&>(*title).GetImpl();
    ASSERT_NE(impl, nullptr);
    // Setting the main menu's result to 3 and running one pass moves the title into its extras
    // state. It also leaves the root cursor at shape 0.
    impl->GetMainMenu().SetResult(3);
    tasks.Get().ApplyPending();
    tasks.Get().RunPass();
    EXPECT_EQ(impl->GetState(), TitleSceneImpl::kExtras);
    EXPECT_EQ(root.GetCursor().GetShape(), 0);
}

} // namespace
