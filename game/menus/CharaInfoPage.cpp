/*
 * Maps character ids and their two values to cells of "jouhou.spr" through fixed tables, and keeps
 * one card per AddCard call. Steps turns the cards into an ordered list of draw steps, placed on a
 * four-by-four grid at the caller's origin plus the page's ramp position. Draw renders those steps
 * from the sheet that Load opened and skips any cell without a surface. A cell of -1 is never
 * drawn, so a card missing a table entry just lacks that picture.
 */
#include "game/menus/CharaInfoPage.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include <array>
#include <span>

namespace {

// Indexed by character id 0-38 (-1: no classmate of that id).
// clang-format off
constexpr std::array<int, 39> kPortraitCells = {
    -1, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, -1, -1, -1, -1, -1, -1, -1,
    74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92};
constexpr std::array<int, 39> kNameCells = {
    -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1, -1, -1, -1, -1,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// Indexed by a card's first value, which is the role in CharaInfoPanel::Fill; value 0 and anything
// from 7 up give no picture.
constexpr std::array<int, 7> kFirstValueCells = {-1, 54, 52, 50, 51, 53, 0};
constexpr std::array<int, 22> kSecondValueCells = {
    -1, 34, 43, 39, 44, 46, 35, 33, 40, 36, 38, 31, -1, 32, 47, 49, -1, 41, 37, 42, 45, 48};
// clang-format on
constexpr int kCompanionPortrait7 = 94;
constexpr int kPageTitleCells[] = {56, 57};
constexpr int kSlotXs[] = {32, 175, 320, 464};
constexpr int kSlotYs[] = {80, 160, 240, 320};

// A negative or too-large index gives -1, the same as a gap; for example, index 39 in a 39-entry
// table gives -1.
int Lookup(std::span<const int> table, int index) {
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)] : -1;
}

} // namespace

int CharaInfoPage::PortraitCell(int id, bool companion) {
    // Id 7 shown as a companion takes portrait 94 instead of the table's 68; every other id
    // ignores companion here.
    if (id == 7 && companion)
        return kCompanionPortrait7;
    return Lookup(kPortraitCells, id);
}
int CharaInfoPage::NameCell(int id) {
    return Lookup(kNameCells, id);
}
int CharaInfoPage::FirstValueCell(int value) {
    return Lookup(kFirstValueCells, value);
}
int CharaInfoPage::SecondValueCell(int value) {
    return Lookup(kSecondValueCells, value);
}
bool CharaInfoPage::HasMark(int id) {
    return id == 20 || id == 22 || id == 36;
}
int CharaInfoPage::SlotX(int i) {
    // The column comes from i % 4 and the row from i / 4, so slot 5 sits at (175, 160) and slot 15
    // at (464, 320).
    return kSlotXs[i % 4];
}
int CharaInfoPage::SlotY(int i) {
    return kSlotYs[(i / 4) % 4];
}

void CharaInfoPage::Load(int pageNumber) {
    if (mSprite.Load("jouhou.spr") != TovSprite::kOk)
        TovLog::Printf("CharaInfoPage: jouhou.spr did not load");
    mPageNumber = pageNumber;
}

void CharaInfoPage::AddCard(int id, int firstValue, int secondValue, bool companion) {
    CharaCard card;
    card.portraitCell = PortraitCell(id, companion);
    card.nameCell = NameCell(id);
    card.firstValueCell = FirstValueCell(firstValue);
    card.secondValueCell = SecondValueCell(secondValue);
    card.mark = HasMark(id) ? 1 : 0;
    card.companion = companion ? 1 : 0;
    mCards.push_back(card);
}

std::vector<CharaDrawStep> CharaInfoPage::Steps(int x0, int y0) const {
    std::vector<CharaDrawStep> steps;
    // The ramp position shifts every step. For example, parked at x 640 the page fails rx >= 639
    // below and emits nothing, and at x -640, rx + 640 = 0 fails as well.
    const int rx = mRamp.x.Value();
    const int ry = mRamp.y.Value();
    // Wholly off the screen: (rx, ry)-(rx + 640, ry + 480) misses (1, 1)-(639, 479).
    if (rx + 640 <= 1 || rx >= 639 || ry + 480 <= 1 || ry >= 479)
        return steps;
    auto add = [&steps](int cell, int x, int y, float alpha = 1.0f) {
        if (cell >= 0)
            steps.push_back({cell, x, y, alpha});
    };
    // At most sixteen cards, the grid's size; further cards stay in mCards but are never drawn.
    for (std::size_t i = 0; i < mCards.size() && i < 16; ++i) {
        const CharaCard& c = mCards[i];
        const int x = x0 + rx + SlotX(int(i));
        const int y = y0 + ry + SlotY(int(i));
        add(c.nameCell, x + 100, y + 15);
        add(c.firstValueCell, x + 100, y + 40);
        add(c.secondValueCell, x + 100, y + 55);
        // A companion gets an opaque portrait with the frame cell drawn over it; any other card
        // gets its portrait at kFadedAlpha and no frame.
        if (c.companion != 0) {
            add(c.portraitCell, x + 32, y + 32);
            add(kCompanionFrameCell, x + 30, y + 30);
        } else {
            add(c.portraitCell, x + 32, y + 32, kFadedAlpha);
        }
        if (c.mark != 0)
            add(kMarkCell, x + 32, y + 72);
    }
    add(kPageTitleCells[mPageNumber == 1 ? 1 : 0], x0 + rx + 320, y0 + ry + 50);
    return steps;
}

void CharaInfoPage::Draw(int x0, int y0) {
    for (const CharaDrawStep& s : Steps(x0, y0)) {
        TovSpriteSurfaceBase* surface = mSprite.GetSurface(s.cell);
        if (surface == nullptr)
            continue;
        if (s.alpha < 1.0f)
            surface->DrawAlpha(float(s.x), float(s.y), 0, s.alpha);
        else
            surface->Draw(float(s.x), float(s.y), 0);
    }
}
