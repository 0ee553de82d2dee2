#pragma once
// The field: its picture, and the hole picture of every hole but the one whose cover was taken off.
// Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

class RabbitField : public TovGameObject {
public:
    static constexpr const char* kPicture = "usa001.dgf";
    static constexpr int kHoleCell = 8;

    RabbitField() = default;
    ~RabbitField() override;

    int Init() override;
    void Move() override {}
    void Draw() override;

    // -1: every hole is drawn.
    void SetOpenHole(int hole) { mOpenHole = hole; }
    int GetOpenHole() const { return mOpenHole; }

private:
    TovTextuerImage mImage;
    TovSpriteSurface mQuad;
    TovSprite mSprite;
    int mOpenHole = -1;
};
