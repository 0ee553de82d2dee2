/*
 * Wraps std::thread with a shared State holding the running flag and exit code; Start hands the
 * thread its id before the body runs, Join reads the code after joining, and Detach only drops the
 * owner's share.
 */
#include "platform/os/Thread.h"

#include "platform/os/PlatformLog.h"

#include <system_error>
#include <thread>

namespace platform::os {
namespace {
std::atomic<std::uint32_t> gNextThreadId{1};
thread_local std::uint32_t tThreadId = 0;
} // namespace

struct Thread::State {
    std::thread thread;
    std::atomic<bool> running{true};
    int exitCode = 0;
};

std::uint32_t CurrentThreadId() {
    // A thread's number is drawn on its first call from the same counter Start uses, so threads
    // not started here get unique numbers too.
    if (tThreadId == 0)
        tThreadId = gNextThreadId.fetch_add(1);
    return tThreadId;
}

Thread::~Thread() {
    Join();
}

bool Thread::Start(std::function<int()> body) {
    if (mState != nullptr || !body)
        return false;
    auto state = std::make_shared<State>();
    const std::uint32_t id = gNextThreadId.fetch_add(1);
    try {
        // The state is shared so that a detached thread still has somewhere to leave its code.
        state->thread = std::thread([state, id, body = std::move(body)]() {
            // Set before body so CurrentThreadId inside the body matches Id().
            tThreadId = id;
            state->exitCode = body();
            state->running.store(false);
        });
    } catch (const std::system_error& error) {
        LogError("thread start failed: %s", error.what());
        return false;
    }
    mState = std::move(state);
    mId = id;
    return true;
}

int Thread::Join() {
    if (mState == nullptr)
        return 0;
    if (mState->thread.joinable())
        mState->thread.join();
    // Read after join, so the body's write is visible.
    const int code = mState->exitCode;
    mState.reset();
    mId = 0;
    return code;
}

void Thread::Detach() {
    if (mState == nullptr)
        return;
    if (mState->thread.joinable())
        mState->thread.detach();
    mState.reset();
    mId = 0;
}

bool Thread::IsRunning() const {
    return mState != nullptr && mState->running.load();
}

} // namespace platform::os
