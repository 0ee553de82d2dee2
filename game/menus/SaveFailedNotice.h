#pragma once
// SaveFailedNotice: the line "セーブに失敗しました" a save screen shows when a save did not reach the
// disk, so that the player does not take a failed save for a good one. Main thread only.

#include "engine/text/TovFontDrawer.h"

class SaveFailedNotice {
public:
    static constexpr int kX = 40;
    static constexpr int kY = 440;

    void Show();
    void Hide() { mShown = false; }
    bool IsShown() const { return mShown; }
    void Draw();

private:
    TovFontDrawer mDrawer;
    bool mBuilt = false;
    bool mShown = false;
};
