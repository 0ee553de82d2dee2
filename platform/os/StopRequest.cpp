/*
 * One atomic flag, set by RequestStop or the signal handler and read by IsStopRequested.
 */
#include "platform/os/StopRequest.h"

#include <atomic>
#include <csignal>

namespace platform::os {
namespace {

std::atomic<bool> gStopRequested{false};
// Only a lock-free atomic may be touched from a signal handler.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) { RequestStop(); }

} // namespace

void RequestStop() { gStopRequested.store(true); }
bool IsStopRequested() { return gStopRequested.load(); }
void ClearStopRequest() { gStopRequested.store(false); }

void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

} // namespace platform::os
