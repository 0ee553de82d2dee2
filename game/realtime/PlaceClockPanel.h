#pragma once
// The small panel of the school map: the date, the clock (in the normal display mode only) and the name
// of the place under the pointer, all cells of "basyo01.spr". Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/task/TovGameObject.h"

class PlaceClockPanel : public TovGameObject {
public:
    static constexpr int kPanelCell = 39;
    static constexpr int kFirstNameCell = 19; // cell of place p is p + 19
    static constexpr int kFirstWeekdayCell = 12;
    // The game's days start in November: day 31 is the first of December.
    static constexpr int kFirstMonth = 11;
    static constexpr int kMonthDays = 31;
    static constexpr int kLastNovemberDay = 30;

    int Init() override;
    void Move() override { mColon.Update(); }
    void Draw() override;

    void Setup(int day, int weekday, int hour, int minute, bool clock);
    // 0: no name shown.
    void SetHighlight(int place) { mHighlight = place; }

    int GetHighlight() const { return mHighlight; }
    static int MonthOf(int day) { return kFirstMonth + day / kMonthDays; }
    static int DayOfMonth(int day) { return day > kLastNovemberDay ? 1 : day; }

private:
    void DrawCell(int cell, int x, int y);

    TovSprite mPanel;
    TovSpriteValue mMonth;
    TovSpriteValue mDay;
    TovSpriteValue mHour;
    TovSpriteValue mMinute;
    TovSprite mColon;
    int mDayNumber = 1;
    int mWeekday = 0;
    int mHourValue = 0;
    int mMinuteValue = 0;
    int mHighlight = 0;
    bool mClock = true;
};
