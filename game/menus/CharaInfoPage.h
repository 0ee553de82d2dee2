#pragma once
// CharaInfoPage: one page of the character information: up to sixteen classmate cards (portrait,
// name plate, two value pictures, the mark of three characters), moved by the page's own ramp.
// The cell tables of "jouhou.spr" live here. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/menus/SlideRamp.h"

#include <vector>

struct CharaCard {
    int portraitCell = -1;
    int nameCell = -1;
    int firstValueCell = -1;
    int secondValueCell = -1;
    unsigned char mark = 0;
    unsigned char companion = 0;
};

// One picture a page draws; alpha below 1 draws it faded.
struct CharaDrawStep {
    int cell;
    int x, y;
    float alpha;
    bool operator==(const CharaDrawStep&) const = default;
};

class CharaInfoPage {
public:
    static constexpr int kCompanionFrameCell = 93;
    static constexpr int kMarkCell = 55;
    static constexpr float kFadedAlpha = 0.7f;

    // The cells of a character id or value; -1 where the tables have none (also outside them).
    static int PortraitCell(int id, bool companion);
    static int NameCell(int id);
    static int FirstValueCell(int value);
    static int SecondValueCell(int value);
    static bool HasMark(int id);
    // Card slot i's place on a page.
    static int SlotX(int i);
    static int SlotY(int i);

    // Loads "jouhou.spr" and takes the page number (0 or 1).
    void Load(int pageNumber);
    void AddCard(int id, int firstValue, int secondValue, bool companion);
    // What Draw(x0, y0) draws, in order; nothing while the page lies wholly off screen.
    std::vector<CharaDrawStep> Steps(int x0, int y0) const;
    void Draw(int x0, int y0);

    int GetPageNumber() const { return mPageNumber; }
    const std::vector<CharaCard>& GetCards() const { return mCards; }
    SlideRamp2D& GetRamp() { return mRamp; }
    const SlideRamp2D& GetRamp() const { return mRamp; }

private:
    TovSprite mSprite;
    int mPageNumber = 0;
    std::vector<CharaCard> mCards;
    SlideRamp2D mRamp;
};
