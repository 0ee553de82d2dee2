/*
 * Edits one name line as Shift-JIS bytes. mCaret is a byte offset that moves in whole characters
 * through the sjis helpers. Every edit ends in Refresh, which cuts the text to whole characters
 * within mMaximum bytes and rebuilds the drawer's text.
 */
#include "game/menus/NameTextBox.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/menus/ShiftJis.h"

#include <algorithm>

void NameTextBox::Init() {
    if (mDrawer.SetTextAndFont(mText, 16, 32, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFF) != 0)
        TovLog::Printf("NameTextBox: the name text could not be drawn");
    if (mCaretSprite.Load("title.spr") != TovSprite::kOk)
        TovLog::Printf("NameTextBox: title.spr did not load");
}

void NameTextBox::Insert(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20)
            clean.push_back(c);
    const auto at = static_cast<std::size_t>(std::clamp(mCaret, 0, static_cast<int>(mText.size())));
    mText.insert(at, clean);
    // The caret advances by the number of inserted characters, not bytes. MoveCaret caps it before
    // Refresh trims the text.
    MoveCaret(sjis::CountBefore(clean, clean.size()));
    Refresh();
}

void NameTextBox::Backspace() {
    MoveCaret(-1);
    const auto at = static_cast<std::size_t>(mCaret);
    mText.erase(at, sjis::CharLength(mText, at));
    Refresh();
}

void NameTextBox::Clear() {
    mText.clear();
    mCaret = 0;
    Refresh();
}

void NameTextBox::MoveCaret(int n) {
    // Turns the byte caret into a character index, adds n, and turns that back into a byte offset;
    // any target of 0 or below pins the caret at 0.
    const int target = sjis::CountBefore(mText, static_cast<std::size_t>(std::max(mCaret, 0))) + n;
    mCaret = target <= 0 ? 0 : static_cast<int>(sjis::Advance(mText, target));
    mCaret = std::min(mCaret, mMaximum);
    mCaret = std::min(mCaret, static_cast<int>(mText.size()));
}

void NameTextBox::Refresh() {
    // Keeps whole characters only. With a limit of 8, seven single bytes followed by a two-byte
    // character (9 bytes) keep 7.
    if (static_cast<int>(mText.size()) >= mMaximum) {
        std::size_t keep = 0;
        while (keep < mText.size()) {
            const std::size_t next = keep + sjis::CharLength(mText, keep);
            if (next > static_cast<std::size_t>(std::max(mMaximum, 0)))
                break;
            keep = next;
        }
        mText.resize(keep);
    }
    // Keeps the caret inside text that may just have been cut.
    mCaret = std::min(mCaret, static_cast<int>(mText.size()));
    if (mDrawer.SetText(mText) != 0)
        TovLog::Printf("NameTextBox: the name text could not be drawn");
}

void NameTextBox::Draw() {
    mDrawer.Draw(float(mX), float(mY), 0);
    if (mCaretVisible == 0)
        return;
    if (TovSpriteSurfaceBase* caret = mCaretSprite.GetSurface(kCaretCell))
        caret->Draw(float(mX + CaretPixel()), float(mY + 32), 0);
}
