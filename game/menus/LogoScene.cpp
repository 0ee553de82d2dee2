/*
 * Runs the opening as a scene: LogoScene::Init builds a host and the impl, the impl starts the
 * sequence one priority above its own bases and hides the cursor, and Execute ends the scene once
 * the sequence is done.
 */
#include "game/menus/LogoScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/shell/MouseCursor.h"

int LogoSceneImpl::Init() {
    const MenuPriorities p = MenuPriorities::Read(mRoot->GetParams(), "LogoScene");
    mMoveBase = p.MoveOf(0);
    mDrawBase = p.DrawOf(0);
    mSequence.SetRoot(mRoot);
    (void)mSequence.Start(mMoveBase + 1, mDrawBase + 1, true);
    if (MouseCursor* cursor = mRoot->GetCursor())
        cursor->SetShape(MouseCursor::kNoShape);
    return 0;
}

void LogoSceneImpl::Execute() {
    if (mSequence.IsDone())
        *mFinished = true;
}

LogoScene::LogoScene() = default;

// The impl keeps a raw pointer to the host, so it is released first.
LogoScene::~LogoScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int LogoScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<LogoSceneImpl>(new LogoSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void LogoScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void LogoScene::DescribeForPlayer(PlayerView& view) {
    if (!finished)
        view.Add(600, 100, PlayerTarget::Kind::kAnywhere, 0, "logo");
}
