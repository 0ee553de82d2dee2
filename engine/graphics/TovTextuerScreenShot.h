#pragma once
// A copy of the back buffer (the last frame drawn) in a texture. It comes back empty after a device
// re-creation; its owner captures again. Main thread only.

#include "engine/graphics/TovTextuer.h"

class TovTextuerScreenShot : public TovTextuer {
public:
    TovTextuerScreenShot() = default;
    ~TovTextuerScreenShot() override;

    // Release, then a texture of the device size and back-buffer format holding the back buffer.
    // Returns the CreateTextuer result; the copy is made only when the texture exists.
    [[nodiscard]] int Capture();

    [[nodiscard]] int Restore() override { return 0; }
    void Release() override { SetTexture(nullptr); }
};
