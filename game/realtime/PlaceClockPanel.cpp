/*
 * Draws the school map's date and clock panel from cells of one sprite sheet. Setup stores the
 * values to show, and Init binds the four digit displays to the panel sprite and starts colon
 * animation 1. Draw paints the panel, the pointed place's name when one is set, the month, day and
 * weekday, and, only when the clock flag is on, hours, minutes and the blinking colon.
 */
#include "game/realtime/PlaceClockPanel.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"

void PlaceClockPanel::Setup(int day, int weekday, int hour, int minute, bool clock) {
    mDayNumber = day;
    mWeekday = weekday;
    mHourValue = hour;
    mMinuteValue = minute;
    mClock = clock;
}

int PlaceClockPanel::Init() {
    (void)mPanel.Load("basyo01.spr", true, true, false);
    for (TovSpriteValue* digits : {&mMonth, &mDay, &mHour, &mMinute}) {
        digits->SetSprite(&mPanel, 0);
    }
    (void)mColon.Load("basyo01.spr", true, true, false);
    mColon.SetAnimation(1);
    return 0;
}

void PlaceClockPanel::DrawCell(int cell, int x, int y) {
    if (TovSpriteSurfaceBase* s = mPanel.GetSurface(cell)) {
        s->Draw(static_cast<float>(x), static_cast<float>(y), 0);
    }
}

void PlaceClockPanel::Draw() {
    DrawCell(kPanelCell, 100, 64);
    if (mHighlight != 0) {
        // The name cell is the place number plus 19. For example, place 3 draws cell 22.
        DrawCell(mHighlight + kFirstNameCell, 99, 27);
    }
    // Day 31 shows month 11 + 31 / 31 = 12 and day of month 1. Day 30 shows month 11 and day 30.
    mMonth.DrawRightAligned(48, 60, 0, MonthOf(mDayNumber), 0);
    DrawCell(12, 58, 58);
    mDay.DrawRightAligned(115, 60, 0, DayOfMonth(mDayNumber), 0);
    DrawCell(19, 128, 58);
    DrawCell(10, 148, 62);
    DrawCell(mWeekday + kFirstWeekdayCell, 163, 58);
    DrawCell(11, 178, 62);
    if (mClock) {
        mHour.DrawRightAligned(90, 90, 0, mHourValue, 0);
        mMinute.DrawLeftAligned(110, 90, 0, mMinuteValue, 2);
        if (TovSpriteSurfaceBase* colon = mColon.GetCurrentSurface()) {
            colon->Draw(100, 90, 0);
        }
    }
}
