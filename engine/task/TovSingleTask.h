#pragma once
// An object with one task that calls its Execute once per pass; the task leaves the manager when the
// object is destroyed. Main thread only.

#include "engine/task/TovTask.h"

#include <cstdint>

class TovSingleTask {
public:
    TovSingleTask() = default;
    TovSingleTask(const TovSingleTask&) = delete;
    TovSingleTask& operator=(const TovSingleTask&) = delete;
    virtual ~TovSingleTask();

    // Sets the task up at priority (registered when asked), then returns Init() (0 = success).
    int Start(std::uint32_t priority, bool registerNow);
    virtual int Init() { return 0; }
    // One frame of work.
    virtual void Execute() = 0;

    TovTask<TovSingleTask>& GetTask() { return mTask; }

private:
    void RunExecute() { Execute(); }

    TovTask<TovSingleTask> mTask;
};
