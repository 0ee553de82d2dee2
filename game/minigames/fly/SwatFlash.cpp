/*
 * Shows animation 1 of the fly sheet at the swat point. Draw switches the device to additive
 * blending for this sprite alone.
 */
#include "game/minigames/fly/SwatFlash.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "game/minigames/common/CellDraw.h"

SwatFlash::~SwatFlash() = default;

void SwatFlash::Setup(int x, int y) {
    static_cast<void>(mSprite.Load("flysys.spr"));
    mSprite.SetAnimation(1);
    mX = x;
    mY = y;
}

void SwatFlash::Draw() {
    TovGraphicsDevice& device = TovGraphicsDevice::Get();
    device.SetBlendMode(TovGraphicsDevice::BlendMode::kAdditive);
    CellDraw::DrawCurrent(mSprite, static_cast<float>(mX), static_cast<float>(mY));
    // Without this reset, every later draw would also be additive.
    device.SetBlendMode(TovGraphicsDevice::BlendMode::kNormal);
}
