#include "engine/os/TovCriticalSection.h"

TovCriticalSection::~TovCriticalSection() {
    while (mDepth > 0)
        Leave();
}

void TovCriticalSection::Enter() {
    mLock.Enter();
    ++mDepth;
}

void TovCriticalSection::Leave() {
    if (mDepth <= 0)
        return; // leaving a section nobody entered would break the lock
    --mDepth;
    mLock.Leave();
}
