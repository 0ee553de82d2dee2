/*
 * Wraps a texture the size and format of the device back buffer that can become the device's
 * render target or take a surface copy. Create builds the texture, SetAsRenderTarget and
 * CopyFromSurface use its level 0, and Release drops both the held surface and the texture.
 */
#include "engine/graphics/TovTextuerRender.h"

#include "engine/graphics/TovGraphicsDevice.h"

TovTextuerRender::~TovTextuerRender() {
    Release();
}

int TovTextuerRender::Create(bool renderTarget) {
    const TovGraphicsDevice& device = TovGraphicsDevice::Get();
    const int result = WithRelief([&] {
        return CreateTextuer(int(device.Width()), int(device.Height()), device.BackBufferFormat(), renderTarget);
    });
    // The stored size is read back from mDesc after creation rather than taken from the device.
    mWidth = int(mDesc.width);
    mHeight = int(mDesc.height);
    return result;
}

void TovTextuerRender::SetAsRenderTarget() {
    mSurface.reset();
    platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    if (!mTexture || !device)
        return;
    mSurface = device->GetTextureSurface(mTexture);
    if (mSurface)
        (void)device->SetRenderTarget(mSurface, nullptr);
}

int TovTextuerRender::CopyFromSurface(const platform::gfx::SurfacePtr& surface) {
    platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    if (!mTexture || !surface || !device)
        return 0;
    (void)device->CopyRects(surface, device->GetTextureSurface(mTexture));
    return 0;
}

void TovTextuerRender::Release() {
    mSurface.reset();
    SetTexture(nullptr);
}
