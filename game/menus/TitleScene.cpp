/*
 * Owns the title's host and implementation. Init builds the host over root and the implementation
 * over the scene's finished flag, and Execute passes each frame on. DescribeForPlayer lists the
 * buttons of the panel the implementation is in. Destruction releases the implementation before
 * the host it was given.
 */
#include "game/menus/TitleScene.h"

#include "game/menus/GameRootMenuHost.h"
#include "game/menus/TitleSceneImpl.h"

TitleScene::TitleScene() = default;

TitleScene::~TitleScene() {
    // The implementation holds the host's raw pointer, so it is released first.
    mImpl = nullptr;
    mHost = nullptr;
}

int TitleScene::Init() {
    // The host must exist before the implementation, which takes the host's raw pointer.
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    mImpl = smart_ptr<TitleSceneImpl>(new TitleSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void TitleScene::Execute() {
    // Before Init this does nothing.
    if (mImpl)
        mImpl->Execute();
}

namespace {

// The load panel's GUI ids as the slot numbers its faces show: the end-of-day save as its slot, back as -1.
void RenumberLoadSlots(PlayerView& view, std::size_t first) {
    // Only targets added from first on are changed, so earlier targets keep their ids; for
    // example, GUI id 3 becomes slot 2 and the back button becomes -1.
    for (std::size_t i = first; i < view.targets.size(); ++i) {
        int& id = view.targets[i].id;
        if (id == LoadSlotPanel::kEndSaveId)
            id = LoadSlotPanel::kEndSaveSlot;
        else if (id == LoadSlotPanel::kBackId)
            id = -1;
        else
            id -= 1;
    }
}

} // namespace

void TitleScene::DescribeForPlayer(PlayerView& view) {
    // Nothing is listed before Init, after the scene has finished, or while a panel switch is
    // still pending.
    if (!mImpl || finished || mImpl->GetPending() != nullptr)
        return;
    switch (mImpl->GetState()) {
    case TitleSceneImpl::kMainMenu:
        mImpl->GetMainMenu().DescribeButtons(view, "title-main");
        break;
    case TitleSceneImpl::kNameEntry:
        mImpl->GetNameEntry().DescribeButtons(view, "name-entry");
        break;
    case TitleSceneImpl::kLevel:
        mImpl->GetLevelPanel().DescribeButtons(view, "title-level");
        break;
    case TitleSceneImpl::kExtras:
        mImpl->GetExtras().DescribeButtons(view, "title-extras");
        break;
    case TitleSceneImpl::kLoad: {
        // Remembers where the load panel's targets begin so that only those are renumbered.
        const std::size_t first = view.targets.size();
        mImpl->GetLoadPanel().DescribeButtons(view, "load");
        RenumberLoadSlots(view, first);
        break;
    }
    case TitleSceneImpl::kSettings:
        mImpl->GetConfigPanel().DescribeButtons(view, "settings");
        break;
    case TitleSceneImpl::kQuit:
        mImpl->GetQuitPanel().DescribeButtons(view, "title-quit");
        break;
    default:
        break;
    }
}
