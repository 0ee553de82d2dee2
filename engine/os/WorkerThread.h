#pragma once
// Holder of one worker thread: user data, the function the thread runs (its result is the thread's exit
// code), the thread and its id. Start, Wait and Close belong to the owning thread; IsRunning is safe from
// any thread. Owners stop their thread's loop before Wait/Close.

#include "platform/os/Thread.h"

#include <cstdint>

class WorkerThread {
public:
    using Callback = int (*)(void* userData);

    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    // Joins a thread still attached: the thread never outlives the data it was given.
    ~WorkerThread() { (void)Close(); }

    void Set(void* userData, Callback callback) {
        mUserData = userData;
        mCallback = callback;
    }
    void* GetUserData() const { return mUserData; }
    Callback GetCallback() const { return mCallback; }

    // Starts Entry on a new thread. False (logged) without a callback, while a thread is still attached
    // (the owner closes the old one first), or when the system refuses a thread.
    [[nodiscard]] bool Start();
    // Waits without limit for the thread to end and returns its exit code (0 without a thread).
    int Wait();
    // Releases the thread: waits for it when it has not been waited for, then forgets it. True when there
    // was a thread, false when there was none.
    bool Close();

    bool HasThread() const { return mHandle.IsAttached(); }
    bool IsRunning() const { return mHandle.IsRunning(); }
    std::uint32_t GetThreadId() const { return mThreadId; }
    // The exit code of the last thread waited for.
    int GetExitCode() const { return mExitCode; }

    // The thread's body: callback(userData).
    static int Entry(WorkerThread* self);

private:
    void* mUserData = nullptr;
    Callback mCallback = nullptr;
    platform::os::Thread mHandle;
    std::uint32_t mThreadId = 0;
    int mExitCode = 0;
};
