/*
 * Two tasks bracket each frame's drawing: Begin opens the device's scene and clears the target to
 * the clear colour, End closes it. Each step does nothing while there is no device.
 */
#include "game/shell/ScreenFilter.h"

#include "engine/graphics/TovGraphicsDevice.h"

void ScreenFilter::Setup(std::uint32_t beginPriority, std::uint32_t endPriority) {
    mBeginTask.Setup(beginPriority, this, &ScreenFilter::Begin, true);
    mEndTask.Setup(endPriority, this, &ScreenFilter::End, true);
    // The one-time clear at setup also resets the depth buffer, which Begin's per-frame clear
    // leaves alone.
    if (platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice()) {
        static_cast<void>(
            device->Clear(platform::gfx::clearflag::Target | platform::gfx::clearflag::ZBuffer, mClearColor, 1.0f, 0));
    }
}

void ScreenFilter::Begin() {
    platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    if (device == nullptr)
        return;
    static_cast<void>(device->BeginScene());
    static_cast<void>(device->Clear(platform::gfx::clearflag::Target, mClearColor, 1.0f, 0));
}

void ScreenFilter::End() {
    if (platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice())
        static_cast<void>(device->EndScene());
}
