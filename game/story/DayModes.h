#pragma once
// The night sequences (day modes 1, 2, 4) and the special afternoons (5, 6): the routines that enter a mode and
// leave a night, with their fixed place and object lists. A mode replaces the day's objects, the open places and
// the clock until its script ends it (nights) or the next day starts (afternoons). Main thread only.

#include <span>

class StoryEffects;

class DayModes {
public:
    static constexpr int kModeParam = 400;
    static constexpr int kFirstNightParam = 500;
    // A night map of place p is map p + this.
    static constexpr int kNightMapOffset = 20;

    // The fixed lists of one mode, in the order they are applied.
    struct Mode {
        int mode;
        std::span<const int> openPlaces;
        // Night maps loaded without opening the place.
        std::span<const int> darkPlaces;
        bool nightMaps;
        int clockLimit;
        int clockStartHour;
        bool clockRunning;
        std::span<const int> dayObjects;
    };

    // Null for a mode without a begin routine.
    static const Mode* FindMode(int mode);

    // Enters mode 1, 2, 4, 5 or 6; any other mode is logged and ignored.
    static void Begin(StoryEffects& fx, int mode);
    // Leaves night 1, 2 or 4 (`solved` matters for nights 1 and 2); any other mode is logged and ignored.
    static void EndNight(StoryEffects& fx, int mode, bool solved);

    static void BeginNight1(StoryEffects& fx) { Begin(fx, 1); }
    static void BeginNight2(StoryEffects& fx) { Begin(fx, 2); }
    static void BeginNight4(StoryEffects& fx) { Begin(fx, 4); }
    static void BeginAfternoon5(StoryEffects& fx) { Begin(fx, 5); }
    static void BeginAfternoon6(StoryEffects& fx) { Begin(fx, 6); }
    static void EndNight1(StoryEffects& fx, bool solved) { EndNight(fx, 1, solved); }
    static void EndNight2(StoryEffects& fx, bool solved) { EndNight(fx, 2, solved); }
    static void EndNight4(StoryEffects& fx) { EndNight(fx, 4, false); }

private:
    static void PlaceForMode(StoryEffects& fx, int mode);
    static void LoadDayMaps(StoryEffects& fx, std::span<const int> places);
};
