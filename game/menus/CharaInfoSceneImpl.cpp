/*
 * Starts the dim layer and then the filled panel at the priorities read under "CharaInfoScene".
 * Raises the owner's finished flag once the panel reports kClosed.
 */
#include "game/menus/CharaInfoSceneImpl.h"

#include "game/menus/MenuHost.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/world/GameState.h"

CharaInfoSceneImpl::CharaInfoSceneImpl(bool* finished, MenuHost* root)
    : mFinished(finished), mRoot(root), mPanel(root->GetCursor(), root) {}

int CharaInfoSceneImpl::Init() {
    const MenuPriorities p = MenuPriorities::Read(mRoot->GetParams(), "CharaInfoScene");
    (void)mDim.Start(p.MoveOf(1), p.DrawOf(1), true);
    // Without a game state the pages stay empty.
    if (const GameState* game = mRoot->GetGameState())
        mPanel.Fill(*game);
    mPanel.BuildWidgets(0);
    (void)mPanel.Start(p.MoveOf(2), p.DrawOf(2), true);
    return 0;
}

void CharaInfoSceneImpl::Execute() {
    if (mPanel.GetResult() == CharaInfoPanel::kClosed)
        *mFinished = true;
}
