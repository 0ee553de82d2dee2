#include "game/menus/SaveFailedNotice.h"

#include "engine/log/TovLog.h"

void SaveFailedNotice::Show() {
    mShown = true;
    if (mBuilt)
        return;
    mBuilt = true;
    if (mDrawer.SetTextAndFont(mText, 8, 16, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF) != 0)
        TovLog::Printf("SaveFailedNotice: the notice could not be drawn");
}

void SaveFailedNotice::Draw() {
    if (mShown)
        mDrawer.Draw(kX, kY, 0);
}
