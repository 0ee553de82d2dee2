/*
 * Loads a sprite sheet for the caret and draws one of its cells, skipping cells the sheet lacks.
 */
#include "engine/text/TovSpriteCaret.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"

int TovSpriteCaret::Load(const char* spriteFile) {
    return mSprite.Load(spriteFile, true, true, false);
}

void TovSpriteCaret::DrawCell(int cell, float x, float y, float z) {
    if (TovSpriteSurfaceBase* surface = mSprite.GetSurface(cell))
        surface->Draw(x, y, z);
}
