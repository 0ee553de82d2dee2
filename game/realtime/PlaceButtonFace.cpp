/*
 * Tests points against, and draws, a place button's picture, shifted by the current lift or sink
 * offset.
 */
#include "game/realtime/PlaceButtonFace.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

bool PlaceButtonFace::HitTest(int x, int y) {
    if (mSurface == nullptr) {
        return false;
    }
    // The source size is halved, so the area is centred on the button point. For example, a 64 by
    // 32 picture hits within ±32 by ±16.
    const float w = static_cast<float>(mSurface->GetSourceWidth() / 2);
    const float h = static_cast<float>(mSurface->GetSourceHeight() / 2);
    return IsPointInRect(static_cast<float>(x), static_cast<float>(y), -w, -h, w, h);
}

void PlaceButtonFace::Draw(int x, int y) {
    if (mSurface != nullptr) {
        // The offset moves both axes, so the lifted face sits up and left.
        mSurface->Draw(static_cast<float>(x + mOffset), static_cast<float>(y + mOffset), 0);
    }
}
