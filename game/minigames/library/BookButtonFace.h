#pragma once
// The face of one book button: its book's cell, lifted 10 pixels while the pointer is over it. The hit area
// is 64 x 80 around the button position. Main thread only.

#include "engine/gui/TovGUIButton.h"

class TovSpriteSurfaceBase;

class BookButtonFace : public TovGUIButton::Listener {
public:
    void SetSurface(TovSpriteSurfaceBase* surface) { mSurface = surface; }

    bool HitTest(int x, int y) override { return x >= -32 && x < 32 && y >= -40 && y < 40; }
    void OnEnter() override { mHover = true; }
    void OnLeave() override { mHover = false; }
    void Draw(int x, int y) override;

    bool IsHovered() const { return mHover; }

private:
    TovSpriteSurfaceBase* mSurface = nullptr;
    bool mHover = false;
};
