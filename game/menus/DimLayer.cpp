/*
 * Builds and draws the dim layer as one untextured 640 x 480 quad.
 */
#include "game/menus/DimLayer.h"

#include "engine/sprite/TovRect.h"

namespace {
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
} // namespace

// A null image, an anchor at 320, 240 and the same colour at all four corners give a flat tint.
int DimLayer::Init() {
    (void)mSurface.Set(nullptr, TovRect{0, 0, kScreenW, kScreenH}, kScreenW / 2, kScreenH / 2, 0, mColor, mColor,
                       mColor, mColor);
    return 0;
}

void DimLayer::Draw() {
    mSurface.Draw(kScreenW / 2, kScreenH / 2, 0);
}
