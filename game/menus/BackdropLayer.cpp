/*
 * Loads the named picture on Init and draws it centred on the 640 x 480 screen.
 */
#include "game/menus/BackdropLayer.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"

int BackdropLayer::Init() {
    if (mImage.Load(mFileName.c_str()) != 0) {
        TovLog::Printf("BackdropLayer: %s did not load; no backdrop", mFileName.c_str());
        // Returns 0 even on failure, so the task keeps running.
        return 0;
    }
    (void)mSurface.Set(&mImage, TovRect{0, 0, 640, 480}, 320, 240, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
    return 0;
}

void BackdropLayer::Draw() {
    mSurface.Draw(320, 240, 0);
}
