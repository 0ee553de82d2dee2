/*
 * Takes or checks the named single-instance lock and turns the platform result into the 0/1/2
 * codes; a null name is used as "".
 */
#include "engine/os/TovMutex.h"

#include "engine/log/TovLog.h"

int TovMutex::Create(const char* name, bool failIfExists) {
    using Result = platform::os::InstanceLock::Result;
    switch (mHandle.Acquire(name != nullptr ? name : "")) {
    case Result::Acquired:
        return 0;
    case Result::HeldElsewhere:
        // Another holder counts as success unless the caller asked to fail on it.
        return failIfExists ? 1 : 0;
    case Result::Failed:
        break;
    }
    TovLog::Printf("TovMutex: %s could not be created", name != nullptr ? name : "");
    return 2;
}

void TovMutex::Close() {
    mHandle.Release();
}
