#pragma once
// The music player's mailbox: commands in posting order, first in, first out, unbounded. Safe from any
// thread; each command moves in and out under the lock, so its single owner is always clear.

#include "engine/os/TovCriticalSection.h"
#include "game/shell/sound/BgmCommand.h"

#include <cstddef>
#include <deque>
#include <memory>

class BgmCommandQueue {
public:
    void Post(std::unique_ptr<BgmCommand> command);
    // The oldest command, or null when none waits.
    std::unique_ptr<BgmCommand> Take();
    // Destroys every waiting command unrun; returns how many there were.
    std::size_t DiscardAll();
    std::size_t GetCount() const;

private:
    mutable TovCriticalSection mLock;
    std::deque<std::unique_ptr<BgmCommand>> mQueue;
};
