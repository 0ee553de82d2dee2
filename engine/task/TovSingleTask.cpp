/*
 * Runs Execute through one task that Start sets up at the given priority.
 */
#include "engine/task/TovSingleTask.h"

TovSingleTask::~TovSingleTask() {
    mTask.Unregister();
}

int TovSingleTask::Start(std::uint32_t priority, bool registerNow) {
    mTask.Setup(priority, this, &TovSingleTask::RunExecute, registerNow);
    return Init();
}
