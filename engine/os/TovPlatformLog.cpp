/*
 * Routes the platform layer's log lines into the engine log.
 */
#include "engine/os/TovPlatformLog.h"

#include "engine/log/TovLog.h"
#include "platform/os/PlatformLog.h"

void TovConnectPlatformLog() {
    platform::os::SetLogSink(&TovLog::Write);
}
