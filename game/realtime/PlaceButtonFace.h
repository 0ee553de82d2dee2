#pragma once
// The face of one place button on the school map: the place's picture, lifted 2 pixels while pointed and
// sunk 2 pixels while pressed. Its hit area is the picture's rectangle centred on the button; a place
// without a picture has none. The picture is not owned. Main thread only.

#include "engine/gui/TovGUIButton.h"

class TovSpriteSurfaceBase;

class PlaceButtonFace : public TovGUIButton::Listener {
public:
    static constexpr int kLift = -2;
    static constexpr int kSink = 2;

    void SetSurface(TovSpriteSurfaceBase* surface) { mSurface = surface; }

    bool HitTest(int x, int y) override;
    void OnEnter() override { mOffset = kLift; }
    void OnPress() override { mOffset = kSink; }
    void OnLeave() override { mOffset = 0; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override;

    int GetOffset() const { return mOffset; }
    TovSpriteSurfaceBase* GetSurface() const { return mSurface; }

private:
    TovSpriteSurfaceBase* mSurface = nullptr;
    int mOffset = 0;
};
