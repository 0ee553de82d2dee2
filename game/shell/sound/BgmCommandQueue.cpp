/*
 * Every operation takes the one lock briefly, and commands move in and out by unique pointer.
 */
#include "game/shell/sound/BgmCommandQueue.h"

void BgmCommandQueue::Post(std::unique_ptr<BgmCommand> command) {
    // A null command is dropped without being queued.
    if (!command)
        return;
    TovCriticalSection::Scope hold(mLock);
    mQueue.push_back(std::move(command));
}

std::unique_ptr<BgmCommand> BgmCommandQueue::Take() {
    TovCriticalSection::Scope hold(mLock);
    if (mQueue.empty())
        return nullptr;
    std::unique_ptr<BgmCommand> command = std::move(mQueue.front());
    mQueue.pop_front();
    return command;
}

std::size_t BgmCommandQueue::DiscardAll() {
    std::deque<std::unique_ptr<BgmCommand>> dropped;
    {
        TovCriticalSection::Scope hold(mLock);
        // The swap empties the queue under the lock; the commands are destroyed when dropped
        // leaves scope, after the lock is released.
        dropped.swap(mQueue);
    }
    return dropped.size();
}

std::size_t BgmCommandQueue::GetCount() const {
    TovCriticalSection::Scope hold(mLock);
    return mQueue.size();
}
