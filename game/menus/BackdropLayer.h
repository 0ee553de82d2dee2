#pragma once
// BackdropLayer: one full-screen picture behind a menu (the title picture and the extra modes' own).
// A missing picture shows nothing. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

#include <string>

class BackdropLayer : public TovGameObject {
public:
    explicit BackdropLayer(std::string fileName) : mFileName(std::move(fileName)) {}

    int Init() override;
    void Move() override {}
    void Draw() override;

    const std::string& GetFileName() const { return mFileName; }
    const TovTextuerImage& GetImage() const { return mImage; }

private:
    std::string mFileName;
    TovTextuerImage mImage;
    TovSpriteSurface mSurface;
};
