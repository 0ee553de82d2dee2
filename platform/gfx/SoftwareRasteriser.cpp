#include "platform/gfx/SoftwareRasteriser.h"

#include <cstdlib>

namespace platform::gfx {

void KeepSoftwareRasteriserOnOneThread() {
    // The driver reads it once, when its screen is made: at the first OpenGL window or context.
    setenv(kRasteriserThreadsVariable, kRasteriserThreads, 0);
}

} // namespace platform::gfx
