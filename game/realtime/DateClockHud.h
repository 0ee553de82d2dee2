#pragma once
// The top strip of the map: day of the month, weekday, the name of the area the hero stands in, and the
// day-time gauge, a symbol moving along a scale as the day's time runs out. What is shown depends on
// the display mode (state value 400). Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/task/TovGameObject.h"

#include <string>

class GameClock;
class RTChara;

class DateClockHud : public TovGameObject {
public:
    struct ScaleEntry {
        int cell;
        int x;
        int y;
    };
    static constexpr int kGaugeLeft = 352;
    static constexpr int kGaugeWidth = 256;
    static constexpr int kGaugeY = 24;
    static constexpr int kDigitBase = 11;

    DateClockHud() = default;

    // Before Init: the day number (1 the first day), the hero, the clock and the display mode.
    void Setup(int day, RTChara* hero, const GameClock* clock, int mode);
    // Loads the sheets; the area sheet is the one of the hero's place now. Returns 0.
    int Init() override;
    void Move() override {}
    void Draw() override;

    // The area sheet of a place, "" outside 1..19.
    static std::string AreaSheetName(int place);

    int GetDay() const { return mDay; }
    int GetScaleCount() const { return mScaleCount; }
    const TovSprite& GetAreaSheet() const { return mArea; }

private:
    void DrawCell(int cell, int x, int y);
    void DrawArea();
    void DrawGauge();

    TovSprite mSystem;
    TovSprite mArea;
    TovSpriteValue mDigits;
    int mDay = 1;
    const GameClock* mClock = nullptr;
    RTChara* mHero = nullptr;
    int mMode = 0;
    const ScaleEntry* mScale = nullptr;
    int mScaleCount = 0;
};
