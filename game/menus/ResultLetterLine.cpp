/*
 * Builds the report's letter lines as cells 40 pixels apart along one row starting at (119, 224).
 * It reveals a line letter by letter: SetLetters sets a duration, Idle counts frames, and
 * VisibleCount interpolates from mFrom to mTo. Draw shows the first VisibleCount cells shifted by
 * the slide position.
 */
#include "game/menus/ResultLetterLine.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kLineX = 119;
constexpr int kLineY = 224;
constexpr int kLetterStep = 40;
constexpr int kDigitItems[] = {37, 8, 16, 17, 18, 19, 20, 21, 22, 23};

// Cells take consecutive positions from firstPosition. NobodyLine starts at position 3, so its
// first letter sits at x 239.
std::vector<LetterCell> Line(int firstPosition, std::initializer_list<int> items) {
    std::vector<LetterCell> cells;
    int p = firstPosition;
    for (int item : items)
        cells.push_back({kLineX + kLetterStep * p++, kLineY, item});
    return cells;
}

} // namespace

const std::vector<LetterCell>& ResultLetterLine::OpeningLine() {
    static const std::vector<LetterCell> line = Line(0, {7, 15, 2, 14, 13, 12, 11, 10, 6, 3, 9, 33});
    return line;
}

const std::vector<LetterCell>& ResultLetterLine::NobodyLine() {
    static const std::vector<LetterCell> line = Line(3, {14, 13, 11, 5});
    return line;
}

int ResultLetterLine::DigitItem(int d) {
    return kDigitItems[std::clamp(d, 0, 9)];
}

std::vector<LetterCell> ResultLetterLine::CountLine(int n) {
    n = std::clamp(n, 0, kMaxCount);
    if (n < 10)
        return Line(0, {0, 1, 2, DigitItem(n), 3, 4, 5, 6, 32});
    return Line(0, {0, 1, 2, DigitItem(n / 10), DigitItem(n % 10), 3, 4, 5, 6, 32});
}

int ResultLetterLine::Init() {
    if (mSprite.Load("result.spr") != TovSprite::kOk)
        TovLog::Printf("ResultLetterLine: result.spr did not load");
    return 0;
}

void ResultLetterLine::SetLetters(const std::vector<LetterCell>& cells, int framesPerLetter) {
    mCells = cells;
    const int count = int(cells.size());
    // The reveal spans count + 1 steps. With framesPerLetter 0 the duration is 0 and mFrom starts
    // at count + 1, so the whole line shows at once.
    mDuration = framesPerLetter * (count + 1);
    mFrom = mDuration == 0 ? count + 1 : 0;
    mTo = count + 1;
    mCounter = 0;
}

int ResultLetterLine::VisibleCount() const {
    int visible;
    if (mCounter < mDuration)
        visible = mCounter <= 0 ? mFrom : mFrom + (mTo - mFrom) * mCounter / mDuration;
    else
        visible = mTo - 1;
    return std::clamp(visible, 0, int(mCells.size()));
}

void ResultLetterLine::Draw() {
    const int x = GetSlideX();
    const int y = GetSlideY();
    const int visible = VisibleCount();
    for (int i = 0; i < visible; ++i) {
        const LetterCell& c = mCells[std::size_t(i)];
        if (TovSpriteSurfaceBase* surface = mSprite.GetSurface(c.item))
            surface->Draw(float(x + c.x), float(y + c.y), 0);
    }
}
