/*
 * The notice's line is drawn at kX, kY only while the notice is shown.
 */
#include "game/menus/SaveFailedNotice.h"

void SaveFailedNotice::Draw() {
    if (mShown)
        mLine.Draw(kX, kY);
}
