/*
 * Builds the text lazily on the first Draw and reuses it on every later draw.
 */
#include "game/menus/MenuTextLine.h"

#include "engine/log/TovLog.h"

void MenuTextLine::Draw(int x, int y) {
    if (!mBuilt) {
        // The flag is set before the build, so a failed build is not retried each frame.
        mBuilt = true;
        if (mDrawer.SetTextAndFont(mText, 8, 16, TovFontDrawer::kDefaultFaceName, mColor) != 0)
            TovLog::Printf("MenuTextLine: a menu line could not be drawn");
    }
    mDrawer.Draw(float(x), float(y), 0);
}
