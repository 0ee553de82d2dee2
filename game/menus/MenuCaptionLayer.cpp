/*
 * Draws a 640x480 surface in kColor centred at (320, 240), then the caption text at (30, 416).
 */
#include "game/menus/MenuCaptionLayer.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"

int MenuCaptionLayer::Init() {
    (void)mSurface.Set(nullptr, TovRect{0, 0, 640, 480}, 320, 240, 0, kColor, kColor, kColor, kColor);
    return 0;
}

void MenuCaptionLayer::Draw() {
    mSurface.Draw(320, 240, 0);
    mDrawer.Draw(30, 416, 0);
}

void MenuCaptionLayer::SetCaption(std::string_view text) {
    // A failed build is only logged.
    if (mDrawer.SetTextAndFont(text, 8, 16, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF) != 0)
        TovLog::Printf("MenuCaptionLayer: the caption could not be drawn");
}
