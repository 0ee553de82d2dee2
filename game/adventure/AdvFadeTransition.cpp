/*
 * Tweens the to picture's alpha once per frame and draws it over the unblended from picture.
 */
#include "game/adventure/AdvFadeTransition.h"

AdvFadeTransition::AdvFadeTransition(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to, float fromAlpha,
                                     float toAlpha, int frames)
    : AdvTransition(std::move(from), std::move(to)) {
    // A zero or negative length starts at toAlpha and is already done.
    if (frames > 0)
        mAlpha = {fromAlpha, toAlpha, frames, 0};
    else
        mAlpha = {toAlpha, toAlpha, 0, 0};
}

void AdvFadeTransition::Draw(float x, float y, float, float, float, float, float) {
    if (mFrom)
        mFrom->surface.Draw(x, y, 0.0f);
    if (mTo)
        mTo->surface.DrawAlpha(x, y, 0.0f, mAlpha.GetValue());
}
