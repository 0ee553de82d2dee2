#pragma once
// TovGUIManager: a GUI manager that updates and draws itself as two tasks just above its owner's move
// and draw priorities, so a screen's parts are updated right after the screen moves and drawn right
// after it draws. The tasks leave the manager when it is destroyed. Main thread only.

#include "engine/gui/TovGUIManagerBase.h"
#include "engine/task/TovTask.h"

#include <cstdint>

class TovGUIManager : public TovGUIManagerBase {
public:
    TovGUIManager() = default;
    ~TovGUIManager() override = default;

    // Registers Update at ownerMovePriority + 1 and Draw at ownerDrawPriority + 1 (owners call it in
    // their Init, then assign the callback).
    void StartTasks(std::uint32_t ownerMovePriority, std::uint32_t ownerDrawPriority);

    TovTask<TovGUIManagerBase>& GetUpdateTask() { return mUpdateTask; }
    TovTask<TovGUIManagerBase>& GetDrawTask() { return mDrawTask; }

private:
    // Declared so that the draw task is destroyed first, then the update task, then the base.
    TovTask<TovGUIManagerBase> mUpdateTask;
    TovTask<TovGUIManagerBase> mDrawTask;
};
