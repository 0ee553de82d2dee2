/*
 * Turns layout rows into sprite buttons added to a panel's GUI manager, and draws a panel's fixed
 * sprite cells at offsets from its origin.
 */
#include "game/menus/ButtonRow.h"

#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/shell/MouseCursor.h"
#include "game/shell/gui/SpriteButtonFace.h"

void AddSpriteButton(TovGUIButton& button, TovSprite* sprites, const ButtonRow& row, MouseCursor* cursor,
                     TovGUIManagerBase& gui) {
    button.SetListener(smart_ptr<TovGUIButton::Listener>(new SpriteButtonFace(sprites, row.cell)));
    button.SetMouse(cursor != nullptr ? &cursor->GetMouse() : nullptr);
    button.SetPosition(row.x, row.y);
    // The manager keeps the button by address, so the button must not move or end while it is
    // registered.
    gui.AddParts(row.id, &button);
}

void DrawFixedCells(TovSprite& sprites, std::span<const FixedCell> cells, int x, int y) {
    for (const FixedCell& c : cells)
        if (TovSpriteSurfaceBase* surface = sprites.GetSurface(c.cell))
            surface->Draw(float(x + c.dx), float(y + c.dy), 0);
}
