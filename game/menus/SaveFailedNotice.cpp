#include "game/menus/SaveFailedNotice.h"

#include "engine/log/TovLog.h"

namespace {
constexpr char kText[] =
    "\x83\x5a\x81\x5b\x83\x75\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd"; // セーブに失敗しました
}

void SaveFailedNotice::Show() {
    mShown = true;
    if (mBuilt)
        return;
    mBuilt = true;
    if (mDrawer.SetTextAndFont(kText, 8, 16, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF) != 0)
        TovLog::Printf("SaveFailedNotice: the notice could not be drawn");
}

void SaveFailedNotice::Draw() {
    if (mShown)
        mDrawer.Draw(kX, kY, 0);
}
