/*
 * Draws one recollection entry as a button face. The hover and press callbacks set an offset that
 * Draw adds to the picture only, never the caption, and HitTest uses the picture item's size even
 * while the locked placeholder is shown.
 */
#include "game/menus/KaisouEntryFace.h"

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "engine/util/TovCollision.h"

namespace {

void DrawItem(TovSprite* sprites, int item, int x, int y) {
    if (TovSpriteSurfaceBase* surface = sprites != nullptr ? sprites->GetSurface(item) : nullptr)
        surface->Draw(float(x), float(y), 0);
}

} // namespace

// Entries 0-6 give items 4-10, entry 7 gives 58, and later entries continue at 3 + n, so entry 8
// gives 11.
int KaisouEntryFace::PictureItemOf(int entry) {
    if (entry <= 6)
        return 4 + entry;
    return entry == 7 ? 58 : 3 + entry;
}

int KaisouEntryFace::CaptionItemOf(int entry) {
    if (entry <= 6)
        return 31 + entry;
    return entry == 7 ? 59 : 30 + entry;
}

bool KaisouEntryFace::HitTest(int x, int y) {
    const TovSpriteSurfaceBase* surface = mSprites != nullptr ? mSprites->GetSurface(mPictureItem) : nullptr;
    if (surface == nullptr)
        return false;
    return IsPointInRect(float(x), float(y), 0, 0, float(surface->GetSourceWidth()), float(surface->GetSourceHeight()));
}

void KaisouEntryFace::Draw(int x, int y) {
    if (!mUnlocked) {
        DrawItem(mSprites, kLockedItem, x, y);
        return;
    }
    DrawItem(mSprites, mPictureItem, x + mOffset, y + mOffset);
    DrawItem(mSprites, mCaptionItem, x, y + kCaptionDy);
}
