#pragma once
// The text input box's caret as one cell of a sprite sheet, loaded as the game loads its sheets.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/text/TovTextInputCaret.h"

class TovSpriteCaret : public TovTextInputCaret {
public:
    // TovSprite::Load(spriteFile, true, true, false): 0 ok.
    [[nodiscard]] int Load(const char* spriteFile) override;
    // Draws the sheet's surface of cell; nothing when the sheet has no such cell.
    void DrawCell(int cell, float x, float y, float z) override;

    const TovSprite& GetSprite() const { return mSprite; }

private:
    TovSprite mSprite;
};
