/*
 * Runs the settings overlay: Init starts the dim layer and the panel, then Execute polls the
 * panel's result each frame and, on OK or Cancel, re-applies the record and raises the owner's
 * finished flag.
 */
#include "game/menus/ConfigSceneImpl.h"

#include "game/menus/MenuHost.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/world/SystemData.h"

ConfigSceneImpl::ConfigSceneImpl(bool* finished, MenuHost* root)
    : mFinished(finished), mRoot(root), mPanel(root->GetCursor()) {}

// The dim layer takes priority slot 1 and the panel slot 2; the root is set before BuildWidgets,
// and the record is read only once the controls exist.
int ConfigSceneImpl::Init() {
    const MenuPriorities p = MenuPriorities::Read(mRoot->GetParams(), "ConfigScene");
    (void)mDim.Start(p.MoveOf(1), p.DrawOf(1), true);
    mPanel.SetRoot(mRoot);
    mPanel.BuildWidgets(0);
    (void)mPanel.Start(p.MoveOf(2), p.DrawOf(2), true);
    mPanel.LoadFromSystemData(*mRoot);
    return 0;
}

void ConfigSceneImpl::Execute() {
    // Any other result, such as kOpen, leaves the overlay running.
    const int result = mPanel.GetResult();
    if (result == ConfigPanel::kOk) {
        // Storing comes before ApplySettings so that the root re-applies the values just chosen.
        mPanel.StoreToSystemData(*mRoot);
        mRoot->ApplySettings();
        *mFinished = true;
    } else if (result == ConfigPanel::kCancel) {
        mRoot->ApplySettings();
        // The record's sound switch is not part of the settings the root re-applies.
        mRoot->SetMuted(!mRoot->GetSystemData().GetSoundOn());
        *mFinished = true;
    }
}
