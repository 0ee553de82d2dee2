/*
 * Keeps registered tasks in a map from priority to an address-ordered set and runs them in that
 * order. Registering, priority changes and set pruning are queued and applied by ApplyPending
 * between passes, so RunPass can hold map and set iterators across Run calls. Remove acts at once
 * and keeps the pass's next-task iterator valid. Instance resolves to a test-installed manager or
 * the program's own.
 */
#include "engine/task/TovTaskManager.h"

#include "engine/log/TovLog.h"
#include "engine/task/TovTaskBase.h"

#include <algorithm>

namespace {

// Null means the program's own manager is current.
TovTaskManager* gInstalled = nullptr;

// Never destroyed: tasks held by other statics may unregister during program exit.
TovTaskManager& ProgramManager() {
    static TovTaskManager* manager = new TovTaskManager();
    return *manager;
}

} // namespace

TovTaskManager& TovTaskManager::Instance() {
    return gInstalled != nullptr ? *gInstalled : ProgramManager();
}

TovTaskManager* TovTaskManager::Install(TovTaskManager* manager) {
    TovTaskManager* previous = gInstalled;
    gInstalled = manager;
    return previous;
}

void TovTaskManager::QueueAdd(TovTaskBase* task) {
    mPendingAdds.emplace_back(task, task->mPriority);
}

void TovTaskManager::QueuePriorityChange(TovTaskBase* task, std::uint32_t priority) {
    mPendingChanges.emplace_back(task, priority);
}

void TovTaskManager::Remove(TovTaskBase* task) {
    // Looks the task up at its stored priority, so a task whose pending priority change has not
    // been applied yet is found at its old priority.
    auto entry = mRunMap.find(task->mPriority);
    if (entry == mRunMap.end())
        return;
    TaskSet& set = entry->second;
    auto it = set.find(task);
    if (it == set.end())
        return;
    // The pass has noted this task as the next one to run: step past it before it goes.
    if (mInPass && &set == mRunningSet && mNextInSet == it)
        ++mNextInSet;
    set.erase(it);
    if (set.empty())
        mPruneKeys.push_back(entry->first);
}

void TovTaskManager::DropPending(TovTaskBase* task) {
    std::erase_if(mPendingAdds, [task](const auto& entry) { return entry.first == task; });
    std::erase_if(mPendingChanges, [task](const auto& entry) { return entry.first == task; });
}

void TovTaskManager::ApplyPending() {
    if (mInPass) {
        TovLog::Write("TovTaskManager::ApplyPending called during a pass; deferred to the next frame");
        return;
    }
    // Adds carry the priority from when Register queued them, and a change queued later is applied
    // next and moves the task. Example: Register at 10, then SetPriority(20) before ApplyPending;
    // the task is inserted at 10, Remove then finds it at 10, and it lands at 20.
    for (const auto& [task, priority] : mPendingAdds)
        mRunMap[priority].insert(task);
    mPendingAdds.clear();

    for (const auto& [task, priority] : mPendingChanges) {
        Remove(task);
        mRunMap[priority].insert(task);
        task->mPriority = priority;
    }
    mPendingChanges.clear();

    // A key is pruned only if its set is still empty, since an add or change may have refilled it.
    for (std::uint32_t key : mPruneKeys) {
        auto entry = mRunMap.find(key);
        if (entry != mRunMap.end() && entry->second.empty())
            mRunMap.erase(entry);
    }
    mPruneKeys.clear();
}

void TovTaskManager::RunPass() {
    if (mInPass) {
        TovLog::Write("TovTaskManager::RunPass called from inside a pass; ignored");
        return;
    }
    mInPass = true;
    RunMap::iterator entry = mRunMap.begin();
    while (entry != mRunMap.end()) {
        // The next set is noted before any task runs, so SeekToPriority called from inside a Run
        // can replace it.
        mCurrent = std::next(entry);
        TaskSet& set = entry->second;
        mRunningSet = &set;
        auto task = set.begin();
        while (task != set.end()) {
            mNextInSet = std::next(task);
            (*task)->Run();
            task = mNextInSet; // kept valid by Remove when Run took that task out
        }
        mRunningSet = nullptr;
        entry = mCurrent;
    }
    mInPass = false;
}

bool TovTaskManager::SeekToPriority(std::uint32_t priority) {
    auto entry = mRunMap.find(priority);
    if (entry == mRunMap.end())
        return false;
    // Outside a pass a found priority only returns true; nothing is stored.
    if (mInPass)
        mCurrent = entry;
    return true;
}
