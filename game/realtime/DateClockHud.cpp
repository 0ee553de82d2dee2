#include "game/realtime/DateClockHud.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/world/GameClock.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"

#include <cstdio>
#include <iterator>

namespace {

// clang-format off
constexpr DateClockHud::ScaleEntry kTicksWithHours[] = {
    {33, 352, 24}, {21, 384, 24}, {21, 416, 24}, {21, 448, 24}, {33, 480, 24},
    {21, 512, 24}, {21, 544, 24}, {21, 576, 24}, {33, 608, 24},
    {2, 352, 44}, {3, 416, 44}, {4, 480, 44}, {5, 544, 44}, {6, 608, 44},
};
// clang-format on
constexpr int kTickCount = 9;

// The day a month's calendar shows when the game runs past its last day.
constexpr int kLastDayOfMonth = 30;
// The festival display of mode 5 always shows the day after the last.
constexpr int kFestivalDay = 31;
constexpr int kWeekdayFirstCell = 22;

// Area sheets by place 1..19: places 1-16 in order, then 17, 18 and 19 out of order.
constexpr int kAreaSheetNumbers[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 26, 28};

} // namespace

std::string DateClockHud::AreaSheetName(int place) {
    // A place without a sheet gives no name rather than a read past the table.
    if (place < 1 || place > static_cast<int>(std::size(kAreaSheetNumbers))) {
        return std::string();
    }
    char name[16];
    std::snprintf(name, sizeof name, "rtsys%02d.spr", kAreaSheetNumbers[place - 1]);
    return name;
}

void DateClockHud::Setup(int day, RTChara* hero, const GameClock* clock, int mode) {
    mDay = day;
    mHero = hero;
    mClock = clock;
    mMode = mode;
    switch (mode) {
    case 0:
    case 4:
        mScale = kTicksWithHours;
        mScaleCount = static_cast<int>(std::size(kTicksWithHours));
        break;
    case 5:
        mDay = kFestivalDay;
        [[fallthrough]];
    case 1:
    case 2:
    case 3:
    case 6:
        mScale = kTicksWithHours;
        mScaleCount = kTickCount;
        break;
    default:
        mScale = nullptr;
        mScaleCount = 0;
        break;
    }
}

int DateClockHud::Init() {
    (void)mSystem.Load("rtsys01.spr", true, true, false);
    const std::string area = AreaSheetName(mHero != nullptr ? mHero->GetState().place : 0);
    if (!area.empty()) {
        (void)mArea.Load(area.c_str(), true, true, false);
    }
    mDigits.SetSprite(&mSystem, kDigitBase);
    return 0;
}

void DateClockHud::DrawCell(int cell, int x, int y) {
    if (TovSpriteSurfaceBase* s = mSystem.GetSurface(cell)) {
        s->Draw(static_cast<float>(x), static_cast<float>(y), 0);
    }
}

void DateClockHud::Draw() {
    mDigits.DrawRightAligned(64, 8, 0, mDay > kLastDayOfMonth ? 1 : mDay, 0);
    DrawCell(10, 82, 30);
    // Day numbers start at 1; a stray 0 or below still names a weekday.
    DrawCell(((mDay - 1) % 7 + 7) % 7 + kWeekdayFirstCell, 124, 34);
    DrawArea();
    if (mMode == 1 || mMode == 4 || mMode == 5) {
        return;
    }
    for (int i = 0; i < mScaleCount; ++i) {
        DrawCell(mScale[i].cell, mScale[i].x, mScale[i].y);
    }
    DrawGauge();
}

void DateClockHud::DrawArea() {
    if (mHero == nullptr) {
        return;
    }
    const Place* place = mHero->GetPlace();
    if (place == nullptr) {
        return;
    }
    const CharacterState& s = mHero->GetState();
    const TovMapFile::Cell* cell = place->GetCell(s.x / 16, s.y / 16);
    if (cell == nullptr) {
        return;
    }
    if (TovSpriteSurfaceBase* a = mArea.GetSurface(cell->area)) {
        a->Draw(216, 36, 0);
    }
}

void DateClockHud::DrawGauge() {
    // A clock with no day limit reports 0, so the gauge stands at its start.
    const double t = mClock != nullptr ? mClock->GetProgress() : 0.0;
    const int x = kGaugeLeft + static_cast<int>(kGaugeWidth * t);
    const int under = t < 0.5 ? 29 : 30;
    const float alpha = static_cast<float>(t < 0.5 ? t / 0.5 : (t - 0.5) / 0.5);
    DrawCell(under, x, kGaugeY);
    if (TovSpriteSurfaceBase* s = mSystem.GetSurface(under + 1)) {
        s->DrawAlpha(static_cast<float>(x), static_cast<float>(kGaugeY), 0, alpha);
    }
}
