#pragma once
// A recursive lock around data shared between threads. Safe from any thread; destroy it only when no
// other thread can reach it.

#include "platform/os/Sync.h"

class TovCriticalSection {
public:
    TovCriticalSection() = default;
    TovCriticalSection(const TovCriticalSection&) = delete;
    TovCriticalSection& operator=(const TovCriticalSection&) = delete;
    // Leaves every level still entered, so a section destroyed while held is released first. The depth
    // is counted, not flagged: after Enter, Enter, Leave the section is still held once.
    ~TovCriticalSection();

    void Enter();
    void Leave();
    bool IsEntered() const { return mDepth > 0; }

    // Enters for the life of the scope.
    class Scope {
    public:
        explicit Scope(TovCriticalSection& section) : mSection(section) { mSection.Enter(); }
        ~Scope() { mSection.Leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TovCriticalSection& mSection;
    };

private:
    platform::os::RecursiveLock mLock;
    int mDepth = 0; // changed only by the thread inside
};
