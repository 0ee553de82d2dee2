#pragma once
// A started thread that runs one function and keeps its exit code until joined. Start, Join and Detach
// belong to the owning thread; Id and IsRunning are safe from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::os {

class Thread {
public:
    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    // Joins a thread that is still attached: a thread is never left running on freed state.
    ~Thread();

    // Starts body on a new thread; false when a thread is still attached or the system refused one.
    [[nodiscard]] bool Start(std::function<int()> body);
    // Waits for the thread to end and returns its exit code; 0 when no thread is attached.
    int Join();
    // Lets the thread run on alone; its exit code is dropped.
    void Detach();

    bool IsAttached() const { return mState != nullptr; }
    // True from Start until the body has returned.
    bool IsRunning() const;
    // A process-unique number of the attached thread, 0 when none.
    std::uint32_t Id() const { return mId; }

private:
    struct State;
    std::shared_ptr<State> mState;
    std::uint32_t mId = 0;
};

// The calling thread's process-unique number (the main thread's too); never 0.
std::uint32_t CurrentThreadId();

} // namespace platform::os
