/*
 * Implements the sheet's guarded loading, a hit test centred on (0, 0) and drawing that is
 * optionally scaled. Also holds the step button's click and the radio face's two-layer draw.
 */
#include "game/menus/ConfigFaces.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

void ConfigSheet::Load() {
    // IsLoaded stops repeated Load calls on the same face from reloading.
    if (!mSprite.IsLoaded() && mSprite.Load(kFile) != TovSprite::kOk)
        TovLog::Printf("ConfigSheet: %s did not load", kFile);
}

bool ConfigSheet::HitCell(int cell, int x, int y) const {
    const TovSpriteSurfaceBase* surface = mSprite.GetSurface(cell);
    if (surface == nullptr)
        return false;
    // For example, a cell 33 wide gives halfW 16, so x from -16 to 16 is tested.
    const int halfW = surface->GetSourceWidth() / 2;
    const int halfH = surface->GetSourceHeight() / 2;
    return IsPointInRect(float(x), float(y), float(-halfW), float(-halfH), float(halfW), float(halfH));
}

void ConfigSheet::DrawCell(int cell, int x, int y, float scale) const {
    TovSpriteSurfaceBase* surface = mSprite.GetSurface(cell);
    if (surface == nullptr)
        return;
    if (scale == 1.0f)
        surface->Draw(float(x), float(y), 0);
    else
        surface->DrawScaled(float(x), float(y), 0, scale, scale);
}

void ConfigStepButtonFace::OnClick() {
    // Adds the step to the current value, with no clamping here.
    if (mTarget != nullptr)
        mTarget->SetValue(mTarget->GetValue() + mStep);
}

void ConfigRadioFace::Draw(int x, int y) {
    mSheet.DrawCell(mCell, x, y, mScale);
    if (IsOwnerChecked())
        mSheet.DrawCell(mCheckCell, x, y);
}
