/*
 * Wraps the in-game menu as a scene: Init builds a GameRootMenuHost over the root and an
 * InterruptMenuSceneImpl that runs the menu; the wrapper forwards Execute and reports the visible
 * controls to the player view.
 */
#include "game/menus/InterruptMenuScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/InterruptMenuSceneImpl.h"

InterruptMenuScene::InterruptMenuScene() = default;

// The impl keeps a raw pointer to the host, so it is released first.
InterruptMenuScene::~InterruptMenuScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int InterruptMenuScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<InterruptMenuSceneImpl>(new InterruptMenuSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void InterruptMenuScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void InterruptMenuScene::DescribeForPlayer(PlayerView& view) {
    if (!mImpl || finished)
        return;
    // Any state other than kMain is a yes/no question, reported as an extra "question" window
    // before the buttons.
    if (mImpl->GetState() != InterruptMenuSceneImpl::kMain)
        view.windows.emplace_back("question");
    AddGuiButtons(mImpl->GetGui(), "menu", view);
}
