#pragma once
// The fly game's full-screen background picture. A picture that failed to load draws nothing.
// Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

#include <string>

class FlyBackground : public TovGameObject {
public:
    explicit FlyBackground(std::string fileName = "flybg.dgf") : mFileName(std::move(fileName)) {}
    ~FlyBackground() override;

    int Init() override;
    void Move() override {}
    void Draw() override;
    bool IsLoaded() const { return mQuad.IsSet(); }

private:
    TovTextuerImage mImage;
    TovSpriteSurface mQuad;
    std::string mFileName;
};
