#pragma once
// The one task manager: runs every registered task once per pass in ascending priority (unsigned),
// equal priorities in ascending task address. The map is only restructured in ApplyPending, between
// passes; a task may unregister or destroy itself or any other task from inside its Run.
// Main thread only; nothing here is locked. Tests install a fresh manager with Scoped.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class TovTaskBase;

class TovTaskManager {
public:
    using TaskSet = std::set<TovTaskBase*>;
    using RunMap = std::map<std::uint32_t, TaskSet>;

    TovTaskManager() = default;
    TovTaskManager(const TovTaskManager&) = delete;
    TovTaskManager& operator=(const TovTaskManager&) = delete;

    // The installed manager (the program's own unless a test installed another).
    static TovTaskManager& Instance();
    // Installs manager as the current one; nullptr goes back to the program's own. Returns the previous.
    static TovTaskManager* Install(TovTaskManager* manager);

    // A fresh manager installed for one scope (tests).
    class Scoped;

    void QueueAdd(TovTaskBase* task);
    void QueuePriorityChange(TovTaskBase* task, std::uint32_t priority);
    // Erases the task from the set of its priority; an emptied set stays until ApplyPending.
    void Remove(TovTaskBase* task);
    // Forgets the pending add and priority changes of the task.
    void DropPending(TovTaskBase* task);

    // Applies the pending adds, then the priority changes, then prunes emptied sets. Ignored (logged)
    // when called from inside a pass: the pass's positions must stay valid.
    void ApplyPending();
    // Runs every set once in ascending priority; SeekToPriority may send the pass elsewhere.
    void RunPass();
    // During a pass: after the running set, continue with the set of exactly this priority (true).
    // False and no change when no set has it.
    bool SeekToPriority(std::uint32_t priority);

    bool IsRunning() const { return mInPass; }
    const RunMap& GetRunMap() const { return mRunMap; }
    std::size_t PendingCount() const { return mPendingAdds.size() + mPendingChanges.size(); }

private:
    RunMap mRunMap;
    std::vector<std::pair<TovTaskBase*, std::uint32_t>> mPendingAdds;
    std::vector<std::pair<TovTaskBase*, std::uint32_t>> mPendingChanges;
    std::vector<std::uint32_t> mPruneKeys;

    // Position of the pass: the next set to run, the running set and the task after the running one.
    bool mInPass = false;
    RunMap::iterator mCurrent;
    TaskSet* mRunningSet = nullptr;
    TaskSet::iterator mNextInSet;
};

class TovTaskManager::Scoped {
public:
    Scoped() : mPrevious(Install(&mManager)) {}
    ~Scoped() { Install(mPrevious); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    TovTaskManager& Get() { return mManager; }

private:
    TovTaskManager mManager;
    TovTaskManager* mPrevious;
};
