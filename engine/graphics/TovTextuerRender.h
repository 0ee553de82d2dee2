#pragma once
// A render-target texture the size and format of the back buffer. It comes back empty after a
// device re-creation; its owner creates it again. Main thread only.

#include "engine/graphics/TovTextuer.h"

class TovTextuerRender : public TovTextuer {
public:
    TovTextuerRender() = default;
    ~TovTextuerRender() override;

    // CreateTextuer(device width, height, back-buffer format, renderTarget); the result of it.
    [[nodiscard]] int Create(bool renderTarget);
    // Makes level 0 the device's render target with no depth surface (nothing without a texture).
    void SetAsRenderTarget();
    // Copies the whole surface into level 0; nothing without a texture or a source. Always 0.
    int CopyFromSurface(const platform::gfx::SurfacePtr& surface);

    [[nodiscard]] int Restore() override { return 0; }
    void Release() override;

private:
    platform::gfx::SurfacePtr mSurface;
};
