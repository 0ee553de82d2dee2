#pragma once
// The batting game's field: one picture drawn from the top left corner. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

class BattingBackground : public TovGameObject {
public:
    int Init() override;
    void Move() override {}
    void Draw() override;

private:
    TovTextuerImage picture;
    TovSpriteSurface surface;
};
