/*
 * Runs the base Update and Draw as tasks one priority step above the owner's.
 */
#include "game/shell/gui/TovGUIManager.h"

void TovGUIManager::StartTasks(std::uint32_t ownerMovePriority, std::uint32_t ownerDrawPriority) {
    mUpdateTask.Setup(ownerMovePriority + 1, this, &TovGUIManagerBase::Update, true);
    mDrawTask.Setup(ownerDrawPriority + 1, this, &TovGUIManagerBase::Draw, true);
}
