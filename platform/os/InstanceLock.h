#pragma once
// The single-instance lock: an exclusive flock on a file in the user's runtime folder ($XDG_RUNTIME_DIR,
// else the user's cache folder), never a predictable shared /tmp path. The lock ends with the process,
// so a crashed instance never blocks the next one. Main thread only.

#include <string>

namespace platform::os {

class InstanceLock {
public:
    enum class Result { Acquired = 0, HeldElsewhere = 1, Failed = 2 };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock() { Release(); }

    // Takes the lock called name (characters other than letters, digits, '.', '-' and '_' become '_').
    // HeldElsewhere when another open holder has it; Failed when no lock file can be made.
    [[nodiscard]] Result Acquire(const std::string& name);
    void Release();
    bool IsHeld() const { return mFd >= 0; }

    // The file a lock of that name uses ("" when no private folder can be found).
    static std::string LockFilePath(const std::string& name);

private:
    int mFd = -1;
};

} // namespace platform::os
