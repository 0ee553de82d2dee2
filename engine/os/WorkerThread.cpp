/*
 * Starts one function on a platform thread, then joins and forgets it. Start must come first, Wait
 * returns the exit code, and Close waits if needed and clears the id, so the object can be started
 * again.
 */
#include "engine/os/WorkerThread.h"

#include "engine/log/TovLog.h"

int WorkerThread::Entry(WorkerThread* self) {
    if (self == nullptr || self->mCallback == nullptr)
        return 0;
    return self->mCallback(self->mUserData);
}

bool WorkerThread::Start() {
    if (mCallback == nullptr) {
        TovLog::Write("WorkerThread: no function to run");
        return false;
    }
    if (mHandle.IsAttached()) {
        TovLog::Write("WorkerThread: a thread is still attached");
        return false;
    }
    // The lambda captures this, so the object must outlive the thread; the destructor's Close
    // guarantees that by joining.
    if (!mHandle.Start([this]() { return Entry(this); })) {
        TovLog::Write("WorkerThread: thread start failed");
        return false;
    }
    mThreadId = mHandle.Id();
    return true;
}

int WorkerThread::Wait() {
    if (!mHandle.IsAttached())
        return 0;
    // Join blocks until the callback returns; its result becomes the stored exit code.
    mExitCode = mHandle.Join();
    return mExitCode;
}

bool WorkerThread::Close() {
    // The id check makes Close report true for a thread that was already waited for but not yet
    // closed.
    if (!mHandle.IsAttached() && mThreadId == 0)
        return false;
    Wait();
    mThreadId = 0;
    return true;
}
