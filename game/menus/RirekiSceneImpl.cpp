/*
 * Starts a dim layer under priority key 1 and the mail panel under key 2, from the "RirekiScene"
 * parameters. The scene finishes as soon as the panel reports closed.
 */
#include "game/menus/RirekiSceneImpl.h"

#include "game/menus/MenuHost.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/world/GameState.h"

RirekiSceneImpl::RirekiSceneImpl(bool* finished, MenuHost* root)
    : mFinished(finished), mRoot(root), mPanel(root->GetCursor(), root) {}

int RirekiSceneImpl::Init() {
    const MenuPriorities p = MenuPriorities::Read(mRoot->GetParams(), "RirekiScene");
    (void)mDim.Start(p.MoveOf(1), p.DrawOf(1), true);
    if (const GameState* game = mRoot->GetGameState())
        mPanel.SetMails(game->GetMails());
    mPanel.BuildWidgets(0);
    (void)mPanel.Start(p.MoveOf(2), p.DrawOf(2), true);
    return 0;
}

void RirekiSceneImpl::Execute() {
    // The flag is set again on each frame while the panel stays closed.
    if (mPanel.GetResult() == MailHistoryPanel::kClosed)
        *mFinished = true;
}
