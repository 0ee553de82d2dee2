#pragma once
// The progress of the time-progress worker as the time-progress scene sees it: a percentage 0..100 that
// only the worker writes and 100 once every frame has run. GetPercent and IsDone are safe from any thread;
// a percent of 100 read on the main thread means the worker has finished touching the world.

#include <atomic>

class TimeProgressBase {
public:
    virtual ~TimeProgressBase() = default;
    virtual bool IsDone() const = 0;
    virtual int GetPercent() const = 0;
};

class TimeProgress : public TimeProgressBase {
public:
    static constexpr int kDone = 100;

    bool IsDone() const override { return GetPercent() == kDone; }
    // Acquire: pairs with the worker's release, so that everything the worker did to the world before it
    // wrote 100 is visible to the reader that sees 100.
    int GetPercent() const override { return mPercent.load(std::memory_order_acquire); }
    // Worker thread only.
    void SetPercent(int percent) { mPercent.store(percent, std::memory_order_release); }

private:
    std::atomic<int> mPercent{0};
};
