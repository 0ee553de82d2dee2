#pragma once
// ItemIconFace: a round picture button (the adventure item window). It pops in from nothing over 20
// frames and takes the pointer only then; hovering zooms it to 1.2 over 10 frames and leaving zooms it
// back, each time from the scale it has, so the size never jumps. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSpriteSurface.h"

class ItemIconFace : public TovGUIButton::Listener {
public:
    static constexpr int kPopInFrames = 20;
    static constexpr int kZoomFrames = 10;
    static constexpr float kHoverScale = 1.2f;
    static constexpr float kRadius = 45.0f;

    ItemIconFace() = default;
    ~ItemIconFace() override = default;

    // Loads the picture and shows all of it around its centre; the image's Load result.
    int LoadPicture(const char* fileName);

    // Inside the circle of radius 45, once shown.
    bool HitTest(int x, int y) override;
    void OnEnter() override;
    void OnLeave() override;
    void Update() override;
    void Draw(int x, int y) override;

    float GetScale() const;
    bool IsShown() const { return mShown; }
    const TovTextuerImage& GetImage() const { return mImage; }
    const TovSpriteSurface& GetSurface() const { return mSurface; }

private:
    void RampTo(float scale);

    TovTextuerImage mImage;
    TovSpriteSurface mSurface;
    float mFromScale = 0.0f;
    float mToScale = 1.0f;
    int mRampFrames = kPopInFrames;
    int mRampCount = 0;
    bool mShown = false;
};
