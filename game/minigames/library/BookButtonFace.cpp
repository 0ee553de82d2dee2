/*
 * Draws the book's cell at the button position, 10 pixels higher while hovered.
 */
#include "game/minigames/library/BookButtonFace.h"

#include "game/minigames/common/CellDraw.h"

void BookButtonFace::Draw(int x, int y) {
    CellDraw::Draw(mSurface, static_cast<float>(x), static_cast<float>(mHover ? y - 10 : y));
}
