#pragma once
// A full-screen picture (a minigame's help) that is shown at once and, once asked, fades out over some
// frames and then stays registered but invisible. A picture that failed to load draws nothing.
// Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

class PicturePanel : public TovGameObject {
public:
    PicturePanel() = default;
    ~PicturePanel() override;

    // The picture through the texture cache, the quad over all of it, white corners.
    void Load(const char* fileName);
    // n > 0: alpha 1 to 0 over n frames; 0: gone at once.
    void StartFade(int frames);
    void Move() override;
    void Draw() override;

    int GetState() const { return mState; }
    // The alpha the next Draw uses; negative when it draws nothing.
    float GetDrawAlpha() const;
    bool IsLoaded() const { return mImage.IsLoaded(); }

private:
    TovTextuerImage mImage;
    TovSpriteSurface mQuad;
    float mFadeFrom = 1.0f;
    float mFadeTo = 0.0f;
    int mFadeFrames = 0;
    int mFadeCounter = 0;
    int mState = 0;
};
