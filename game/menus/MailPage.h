#pragma once
// MailPage: one page of the mail history: up to six mails, each with its hour and minute and its text,
// moved sideways by the page's own ramp while pages turn. MailLine: one mail on a page.
// Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/text/TovFontDrawer.h"
#include "game/menus/SlideRamp.h"
#include "game/menus/SlotFaceDrawing.h"
#include "game/world/MailRecord.h"

#include <vector>

struct MailLine {
    int hour = 0;
    int minute = 0;
    TovFontDrawer text; // 8 x 16, black
};

class MailPage {
public:
    static constexpr int kLinesPerPage = 6;
    static constexpr int kDigitBase = 2;

    // Loads "keitai.spr" and binds the digits to it.
    void Load();
    void AddLine(const MailRecord& mail);
    // The cells and numbers of every line at panel origin (x0, y0), offset by the ramp.
    std::vector<SlotDrawStep> Steps(int x0, int y0) const;
    void Draw(int x0, int y0);

    SlideRamp& GetRamp() { return mRamp; }
    const SlideRamp& GetRamp() const { return mRamp; }
    std::size_t GetLineCount() const { return mLines.size(); }
    const MailLine& GetLine(std::size_t i) const { return *mLines[i]; }
    // Line i's place relative to the page.
    static int LineX(int i) { return i < 3 ? 50 : 336; }
    static int LineY(int i) { return 60 + 110 * (i % 3); }

private:
    TovSprite mSprite;
    TovSpriteValue mDigits;
    std::vector<smart_ptr<MailLine>> mLines;
    SlideRamp mRamp;
};
