#pragma once
// ButtonRow: one row of a panel's layout table, and the helper that turns a row into a sprite button.

#include <cstdint>
#include <span>

class MouseCursor;
class TovGUIButton;
class TovGUIManagerBase;
class TovSprite;

struct ButtonRow {
    std::int32_t id;   // GUI id of the button in its panel
    std::int32_t x, y; // relative to the panel origin; the centre of the cell
    std::int32_t cell; // cell of the panel's sprite set
};

// A cell a panel draws itself, relative to its origin.
struct FixedCell {
    int dx, dy, cell;
};

// Draws each cell of sprites at (x + dx, y + dy); cells the sheet lacks are skipped.
void DrawFixedCells(TovSprite& sprites, std::span<const FixedCell> cells, int x, int y);

// Gives button a SpriteButtonFace for the row's cell, the cursor's mouse (none without a cursor: the
// button then never reacts), the row's position, and adds it to gui under the row's id.
void AddSpriteButton(TovGUIButton& button, TovSprite* sprites, const ButtonRow& row, MouseCursor* cursor,
                     TovGUIManagerBase& gui);
