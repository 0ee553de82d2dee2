#pragma once
// Cross-fade: the from picture plain, the to picture over it at the alpha of the ramp. A fade-out
// has no from picture and fades the old picture (as to) from 1 to 0. Main thread only.

#include "game/adventure/AdvTransition.h"
#include "game/adventure/TweenTrack.h"

class AdvFadeTransition : public AdvTransition {
public:
    AdvFadeTransition(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to, float fromAlpha, float toAlpha,
                      int frames);

    void Update() override { ++mAlpha.elapsed; }
    void Draw(float x, float y, float scaleX, float scaleY, float yaw, float pitch, float roll) override;
    bool IsDone() const override { return mAlpha.frames <= mAlpha.elapsed; }

    float GetAlpha() const { return mAlpha.GetValue(); }

private:
    TweenTrack mAlpha;
};
