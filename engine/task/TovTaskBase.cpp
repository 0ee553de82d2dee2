#include "engine/task/TovTaskBase.h"

#include "engine/task/TovTaskManager.h"

TovTaskBase::~TovTaskBase() {
    Unregister();
}

void TovTaskBase::Register() {
    TovTaskManager::Instance().QueueAdd(this);
    mRegistered = true;
}

void TovTaskBase::SetPriority(std::uint32_t priority) {
    if (mRegistered)
        TovTaskManager::Instance().QueuePriorityChange(this, priority);
    else
        mPriority = priority;
}

void TovTaskBase::Unregister() {
    if (!mRegistered)
        return;
    TovTaskManager& manager = TovTaskManager::Instance();
    manager.Remove(this);
    // Without this a task destroyed before the next ApplyPending would be inserted there, dangling.
    manager.DropPending(this);
    mRegistered = false;
}
