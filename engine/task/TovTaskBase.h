#pragma once
// A task: one call per pass of the task manager at its priority (smaller runs earlier). Registering and
// priority changes take effect at the manager's next ApplyPending; unregistering takes effect at once,
// also in the middle of a pass. Main thread only.

#include <cstdint>

class TovTaskBase {
public:
    TovTaskBase() = default;
    TovTaskBase(const TovTaskBase&) = delete;
    TovTaskBase& operator=(const TovTaskBase&) = delete;
    virtual ~TovTaskBase();

    // One frame's call.
    virtual void Run() = 0;

    // Queues the task to join the run order at the next ApplyPending.
    void Register();
    // Registered: the new priority applies at the next ApplyPending; else at once.
    void SetPriority(std::uint32_t priority);
    // Takes the task out at once and drops any pending add or priority change of it.
    void Unregister();

    std::uint32_t GetPriority() const { return mPriority; }
    bool IsRegistered() const { return mRegistered; }

private:
    friend class TovTaskManager;

    std::uint32_t mPriority = 0;
    bool mRegistered = false;
};
