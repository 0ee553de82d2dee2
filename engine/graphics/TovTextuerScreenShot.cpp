/*
 * Captures the last drawn frame. Capture releases any earlier texture, creates one of the device
 * size and back-buffer format, then copies a back buffer into it.
 */
#include "engine/graphics/TovTextuerScreenShot.h"

#include "engine/graphics/TovGraphicsDevice.h"

TovTextuerScreenShot::~TovTextuerScreenShot() {
    Release();
}

int TovTextuerScreenShot::Capture() {
    Release();
    const TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    const int result = WithRelief([&graphics, this] {
        return CreateTextuer(int(graphics.Width()), int(graphics.Height()), graphics.BackBufferFormat(), false);
    });
    mWidth = int(graphics.Width());
    mHeight = int(graphics.Height());
    platform::gfx::Device* device = graphics.GetDevice();
    if (mTexture && device) {
        // With a backBufferCount of 2 the copy reads back buffer 1; a count of 0 reads buffer 0.
        const auto count = graphics.PresentParameters().backBufferCount;
        (void)device->CopyRects(device->GetBackBuffer(count > 0 ? count - 1 : 0), device->GetTextureSurface(mTexture));
    }
    return result;
}
