// The adventure scene on a game root: made by the factory under id 1, it plays a loose compiled
// script through the task passes (a bar and the cancel icon clicked through their windows) and
// writes its results back when it ends.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/task/TovTaskManager.h"
#include "game/adventure/ADVScene.h"
#include "game/adventure/AdvSceneStage.h"
#include "game/adventure/AdvSystem.h"
#include "game/adventure/AdventureScenes.h"
#include "game/shell/GameRoot.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/world/GameState.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/ScrWriter.h"
#include "tools/lib/ScriptCompiler.h"

namespace {

void WriteScript(const std::string& name, const std::string& source) {
    std::vector<unsigned char> stream;
    std::vector<unsigned char> container;
    std::vector<ScriptDiagnostic> diagnostics;
    std::string error;
    ASSERT_TRUE(ScriptCompiler::Compile(source, name, stream, diagnostics));
    ASSERT_TRUE(ScrWriter::Build(stream, container, error)) << error;
    ASSERT_TRUE(WriteHostFile(name, container));
}

} // namespace

TEST(ADVScene, PlaysAScriptAndWritesItsResultsBack) {
    TovTaskManager::Scoped scoped;
    SceneFactoryTable table;
    RegisterAdventureScenes(table);
    ASSERT_TRUE(table.Has(ADVScene::kSceneId));

    WriteScript("adv_scene_test.scr", R"(Calc $7 $7 + 5
ChoiceClear
ChoiceAdd "left" "" 0
ChoiceAdd "right" "" 0
ChoiceWait 2
IfString 800 == "left"
Set $8 1
EndIf
ItemSelect
Set $9 $8000
End
)");
    GameRoot root;
    root.GetGameState().GetStateBlock().SetParam(7, 10);
    root.GetParameters().SetString("ADVScene::LoadScriptName", "adv_scene_test.scr");
    smart_ptr<SceneBase> scene = table.Create(ADVScene::kSceneId);
    ASSERT_TRUE(static_cast<bool>(scene));
    scene->root = &root;
    ASSERT_EQ(scene->Start(0x82800001u, true), 0);

    // The reader clicks the first bar as soon as it is shown, and the cancel icon likewise.
    AdvSceneStage* stage = static_cast<ADVScene*>(scene.Get())->GetStage();
    ASSERT_NE(stage, nullptr);
    int frames = 0;
    while (!scene->finished && frames < 200) {
        TovTaskManager::Instance().ApplyPending();
        TovTaskManager::Instance().RunPass();
        ++frames;
        if (stage->GetChoices().GetBarCount() == 2 && stage->GetChoices().GetSelectedIndex() < 0)
            stage->GetChoices().OnGuiEvent(0, AdvChoiceWindow::kEventClick);
        if (stage->GetItems().IsShown() && stage->GetItems().GetSelection() == 0)
            stage->GetItems().OnGuiEvent(0, AdvItemWindow::kEventClick);
    }
    std::remove("adv_scene_test.scr");
    EXPECT_TRUE(scene->finished);
    EXPECT_LE(frames, 70) << "the choice takes 60 frames after its click";
    const StateBlock& state = root.GetGameState().GetStateBlock();
    EXPECT_EQ(state.GetParam(7), 15);
    EXPECT_EQ(state.GetParam(8), 1);
    EXPECT_EQ(state.GetParam(9), 1);
    EXPECT_EQ(root.GetParameters().GetIntOrDefault("ADVScene::SelectIconNum", -1), 1);
    EXPECT_EQ(root.GetParameters().GetIntOrDefault("ADVScene::SelectIconNo0", -1), 1);
}
