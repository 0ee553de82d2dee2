#pragma once
// Entry points of the two backends, used by the adapter. Main thread only.

#include "platform/gfx/Device.h"

#include <cstdint>
#include <memory>

namespace platform::gfx {

// Starts SDL's video subsystem for the OpenGL backend; false when no video driver can start.
bool GlStartVideo();
void GlStopVideo();
// Desktop size of display 0; false when unknown.
bool GlDesktopSize(std::uint32_t& width, std::uint32_t& height);

Result CreateGlDevice(void* window, const PresentParameters& params, const CreationParameters& creation,
                      const Caps& caps, Format displayFormat, std::unique_ptr<Device>& out);
Result CreateNullDevice(const PresentParameters& params, const CreationParameters& creation, const Caps& caps,
                        Format displayFormat, std::unique_ptr<Device>& out);

} // namespace platform::gfx
