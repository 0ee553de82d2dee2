#pragma once
// The time-progress screen's picture, its caption and the row of figures. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "game/realtime/TimeWaitFigures.h"

class TimeWaitBackground : public TovGameObject {
public:
    static constexpr int kCaptionCell = 5;

    int Init() override;
    void Move() override;
    void Draw() override;

    TimeWaitFigures* GetFigures() const { return mFigures.Get(); }

private:
    TovTextuerImage mPicture;
    TovSpriteSurface mSurface;
    TovSprite mSprite;
    smart_ptr<TimeWaitFigures> mFigures;
};
