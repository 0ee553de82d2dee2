/*
 * Loads the library sheet and draws each stored book's cell in the row.
 */
#include "game/minigames/library/BookRow.h"

#include "game/minigames/common/CellDraw.h"

BookRow::~BookRow() = default;

int BookRow::Init() {
    static_cast<void>(mSprite.Load("lib002.spr"));
    return 0;
}

void BookRow::Draw() {
    // Place i is at x = 40 + 64 i, so the sixth place (i = 5) is at 360. Book 3 uses cell 19.
    for (int i = 0; i < static_cast<int>(mBooks.size()) && i < kPlaces; ++i)
        CellDraw::DrawCell(mSprite, kFirstBookCell + mBooks[std::size_t(i)], static_cast<float>(kFirstX + kStepX * i),
                           static_cast<float>(kY));
}
