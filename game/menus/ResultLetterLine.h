#pragma once
// ResultLetterLine: a line of letters of "result.spr" shown one more at a time (the end-of-day
// report's opening, count and nobody lines). The reveal only runs while the line stands still.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/shell/gui/SlidePanel.h"

#include <vector>

struct LetterCell {
    int x, y; // from the line's slide position
    int item; // the sprite cell of the letter
    bool operator==(const LetterCell&) const = default;
};

class ResultLetterLine : public SlidePanel {
public:
    static constexpr int kMaxCount = 99;

    // The lines of the report. CountLine(n) clamps n to 0-99.
    static const std::vector<LetterCell>& OpeningLine();
    static const std::vector<LetterCell>& NobodyLine();
    static std::vector<LetterCell> CountLine(int n);
    // The sprite cell of digit d (0-9).
    static int DigitItem(int d);

    // Loads "result.spr".
    int Init() override;
    void Draw() override;
    void BuildWidgets(int) override {}
    void Idle() override { ++mCounter; }
    void PlaceWidgets(int, int) override {}

    void SetLetters(const std::vector<LetterCell>& cells, int framesPerLetter);
    // Letters shown at the current counter.
    int VisibleCount() const;
    bool IsRevealDone() const { return mDuration <= mCounter; }
    int GetCounter() const { return mCounter; }
    const std::vector<LetterCell>& GetCells() const { return mCells; }

private:
    TovSprite mSprite;
    int mFrom = 0;
    int mTo = 0;
    int mDuration = 0;
    int mCounter = 0;
    std::vector<LetterCell> mCells;
};
