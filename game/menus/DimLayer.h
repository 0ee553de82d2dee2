#pragma once
// DimLayer: an untextured full-screen rectangle in one ARGB colour, laid over the scene behind a menu so
// that it shows through with the colour's alpha. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

#include <cstdint>

class DimLayer : public TovGameObject {
public:
    explicit DimLayer(std::uint32_t color) : mColor(color) {}

    int Init() override;
    void Move() override {}
    void Draw() override;

    std::uint32_t GetColor() const { return mColor; }
    const TovSpriteSurface& GetSurface() const { return mSurface; }

private:
    std::uint32_t mColor;
    TovTextuerImage mImage; // never loaded: the layer is a plain colour
    TovSpriteSurface mSurface;
};
