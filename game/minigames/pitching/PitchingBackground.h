#pragma once
// The pitching game's field: one 640 x 480 picture drawn about the screen centre. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

class PitchingBackground : public TovGameObject {
public:
    int Init() override;
    void Move() override {}
    void Draw() override;

private:
    TovTextuerImage picture;
    TovSpriteSurface surface;
};
