/*
 * Holds and draws the lines of one history page. AddLine turns each mail into rendered text plus
 * its hour and minute. Steps lists the sprite cells and numbers for every line, and Draw renders
 * those steps and then the texts, all shifted by the ramp's current value. Load must run first so
 * that the digits are bound to the loaded sprite.
 */
#include "game/menus/MailPage.h"

#include "engine/log/TovLog.h"

void MailPage::Load() {
    if (mSprite.Load("keitai.spr") != TovSprite::kOk)
        TovLog::Printf("MailPage: keitai.spr did not load");
    mDigits.SetSprite(&mSprite, kDigitBase);
}

void MailPage::AddLine(const MailRecord& mail) {
    smart_ptr<MailLine> line(new MailLine);
    line->hour = mail.hour;
    line->minute = mail.minute;
    // A failed text build is only logged; the line is still added, so the line count matches the
    // mails given.
    if (line->text.SetTextAndFont(mail.text, 8, 16, TovFontDrawer::kDefaultFaceName, 0xFF000000) != 0)
        TovLog::Printf("MailPage: a mail text could not be drawn");
    mLines.push_back(line);
}

std::vector<SlotDrawStep> MailPage::Steps(int x0, int y0) const {
    std::vector<SlotDrawStep> steps;
    const int r = mRamp.Value();
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        // Example: i = 3 gives x 336 and y 60, the top of the right column; the time row sits 12
        // pixels above the line's cell.
        const int x = x0 + r + LineX(int(i));
        const int y = y0 + LineY(int(i));
        steps.push_back({SlotDrawStep::kCell, x, y, 0, 0});
        steps.push_back({SlotDrawStep::kNumberLeft, x + 166, y - 12, mLines[i]->hour, 0});
        steps.push_back({SlotDrawStep::kCell, x + 200, y - 12, 1, 0});
        steps.push_back({SlotDrawStep::kNumberLeft, x + 210, y - 12, mLines[i]->minute, 0});
    }
    return steps;
}

void MailPage::Draw(int x0, int y0) {
    DrawSlotSteps(Steps(x0, y0), mSprite, mDigits, mDigits);
    const int r = mRamp.Value();
    for (std::size_t i = 0; i < mLines.size(); ++i)
        mLines[i]->text.Draw(float(x0 + r + LineX(int(i)) + 8), float(y0 + LineY(int(i)) + 16), 0);
}
