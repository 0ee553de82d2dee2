#pragma once
// The single-instance mutex: a named lock held until Close or the end of the process. Main thread only.

#include "platform/os/InstanceLock.h"

#include <string>

// The lock a running game holds (one game per user at a time). The updater takes it as well, so that no
// file is replaced under a running game and no game starts from a half-applied patch.
inline constexpr char kGameInstanceLockName[] = "duskwillows.instance";

class TovMutex {
public:
    // 0 taken (or, without failIfExists, held by another instance); 1 failIfExists and another
    // instance holds it; 2 it could not be made.
    [[nodiscard]] int Create(const char* name, bool failIfExists);
    void Close();
    bool IsHeld() const { return mHandle.IsHeld(); }

private:
    platform::os::InstanceLock mHandle;
};
