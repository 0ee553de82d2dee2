/*
 * Begin looks up a mode's fixed lists in kModes and applies them in a set order: mode value, saved
 * and cleared place counters, open and dark places with their maps, clock, day objects, then the
 * per-mode placement and notifications, and last the place rebuild. EndNight undoes a night: it
 * notifies, clears the mode value, reloads the day maps for the same place lists and restores the
 * saved counters. Modes 5 and 6 have a begin routine but no end routine here.
 */
#include "game/story/DayModes.h"

#include "engine/log/TovLog.h"
#include "game/story/StoryEffects.h"
#include "game/world/GameClock.h"
#include "game/world/GameState.h"
#include "game/world/RTChara.h"
#include "game/world/characters/RTChara000.h"

#include <vector>

namespace {

// clang-format off
constexpr int kNight1Places[] = {6, 11, 13, 14, 16, 18};
constexpr int kNight2OpenPlaces[] = {1, 10, 12, 16};
// Only mode 2 has dark places.
constexpr int kNight2DarkPlaces[] = {11, 14, 15};
constexpr int kNight4Places[] = {11, 14, 15};
constexpr int kAfternoon5Places[] = {2, 3, 11, 4, 16};
constexpr int kAfternoon6Places[] = {2, 3, 11, 13};

// Each object list starts with 0 and ends with ids 450 to 464. Begin passes every id through
// fx.Object and keeps only the objects found.
constexpr int kMode1Objects[] = {0, 28, 525,
                                 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464};
constexpr int kMode2Objects[] = {0, 20, 347, 532, 533,
                                 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464};
constexpr int kMode4Objects[] = {0, 36, 337,
                                 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464};
constexpr int kMode5Objects[] = {0, 36, 337, 338, 339,
                                 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464};
constexpr int kMode6Objects[] = {0, 22, 337, 338, 339,
                                 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464};

constexpr int kNightFrames = 36000;
constexpr int kNightStartHour = 18;
constexpr int kAfternoonFrames = 6000;
constexpr int kAfternoonStartHour = 14;

// Fields follow Mode: mode, open places, dark places, night maps, clock limit, start hour, clock
// running, day objects. Nights 1, 2 and 4 load night maps; modes 2 and 6 start the clock running.
constexpr DayModes::Mode kModes[] = {
    {1, kNight1Places, {}, true, kNightFrames, kNightStartHour, false, kMode1Objects},
    {2, kNight2OpenPlaces, kNight2DarkPlaces, true, kNightFrames, kNightStartHour, true, kMode2Objects},
    {4, kNight4Places, {}, true, kNightFrames, kNightStartHour, false, kMode4Objects},
    {5, kAfternoon5Places, {}, false, kAfternoonFrames, kAfternoonStartHour, false, kMode5Objects},
    {6, kAfternoon6Places, {}, false, kAfternoonFrames, kAfternoonStartHour, true, kMode6Objects},
};
// clang-format on

// The crowd members that stand still through an afternoon.
constexpr int kStillCrowdFirst = 454;
// Ids 454 to 464 inclusive, eleven ids from the tail of every object list.
constexpr int kStillCrowdLast = 464;

constexpr int kNight1Start = 657;
constexpr int kNight1Solved = 660;
constexpr int kNight1Unsolved = 662;
constexpr int kNight2Start = 972;
constexpr int kNight2Solved = 981;
constexpr int kNight2Unsolved = 973;
constexpr int kNight4Start = 631;
constexpr int kNight4End = 632;
constexpr int kAfternoon5Start = 629;
constexpr int kAfternoon6Start = 817;

void ClearHeroActions(StoryEffects& fx) {
    if (RTChara* hero = fx.Object(StoryEffects::kHeroId, "clear actions")) {
        hero->ClearActions();
    }
}

void StillCrowd(StoryEffects& fx) {
    for (int id = kStillCrowdFirst; id <= kStillCrowdLast; ++id) {
        RTChara* object = fx.Object(id, "stand still");
        // Only a moving object is reset, to pose 0 with its current direction, so it stays facing
        // the same way.
        if (object != nullptr && object->GetState().motion != 0) {
            CharacterState& state = object->GetState();
            state.SetPose(0, state.direction, false);
        }
    }
}

} // namespace

const DayModes::Mode* DayModes::FindMode(int mode) {
    for (const Mode& entry : kModes) {
        if (entry.mode == mode) {
            return &entry;
        }
    }
    return nullptr;
}

void DayModes::Begin(StoryEffects& fx, int mode) {
    const Mode* table = FindMode(mode);
    // A mode missing from kModes is logged with the script number before anything is written.
    if (table == nullptr) {
        TovLog::Printf("Story rules: ADV %d: day mode %d has no begin routine; nothing changed", fx.Adv(), mode);
        return;
    }
    GameState& game = fx.Game();
    StateBlock& state = game.GetStateBlock();
    if (table->nightMaps) {
        // Night modes write the mode value before the places change; afternoons write it after,
        // once the places are set.
        state.SetParam(kModeParam, mode);
    }
    // Saved before the counters are cleared, so EndNight's RestorePlaceOpen can bring back the
    // day's values. The loop starts at 1, so place 0 is never closed.
    state.SavePlaceOpen();
    for (int place = 1; place < GameState::kPlaceCount; ++place) {
        state.SetPlaceOpen(place, 0);
    }
    for (int place : table->openPlaces) {
        if (table->nightMaps) {
            // Night 1 opening place 16 loads map 36 for it. Afternoons keep the day map and only
            // open the place.
            game.LoadPlaceMap(place, place + kNightMapOffset);
        }
        state.SetPlaceOpen(place, 1);
    }
    for (int place : table->darkPlaces) {
        // Dark places get night maps but keep the counter of 0 set above, so they stay closed.
        game.LoadPlaceMap(place, place + kNightMapOffset);
    }
    if (!table->nightMaps) {
        state.SetParam(kModeParam, mode);
    }
    game.GetClock().Start(table->clockLimit, table->clockStartHour, table->clockRunning);

    std::vector<RTChara*> objects;
    objects.reserve(table->dayObjects.size());
    for (int id : table->dayObjects) {
        if (RTChara* object = fx.Object(id, "objects of the day")) {
            objects.push_back(object);
        }
    }
    // Replaces the day's object list as a whole; ids that Object cannot find leave it shorter than
    // the table list.
    game.SetDayObjects(std::move(objects));

    // Runs after the new objects and places are in place, and RebuildPlaces comes after it.
    PlaceForMode(fx, mode);
    game.RebuildPlaces();
}

void DayModes::PlaceForMode(StoryEffects& fx, int mode) {
    switch (mode) {
    case 1:
        // If the hero is not an RTChara000, the placement is only logged, and the rest of night 1
        // still runs.
        if (RTChara000* hero = fx.Game().GetHeroBehaviour()) {
            hero->PlaceAtStart();
        } else {
            TovLog::Printf("Story rules: night 1: the hero is not of the hero's class; left where he stands");
        }
        ClearHeroActions(fx);
        fx.Move(525, 11, false);
        fx.NotifyCode(28, kNight1Start, 0);
        break;
    case 2:
        fx.Move(StoryEffects::kHeroId, 16, true);
        fx.Move(532, 12, false);
        fx.Move(533, 15, false);
        fx.NotifyAllCode({0, 20, 347}, kNight2Start);
        ClearHeroActions(fx);
        break;
    case 4:
        fx.NotifyAllCode({0, 36, 337}, kNight4Start);
        ClearHeroActions(fx);
        break;
    case 5:
        fx.NotifyAllCode({0, 36, 337, 338, 339}, kAfternoon5Start);
        ClearHeroActions(fx);
        StillCrowd(fx);
        break;
    case 6:
        fx.NotifyAllCode({0, 22, 337, 338, 339}, kAfternoon6Start);
        ClearHeroActions(fx);
        StillCrowd(fx);
        break;
    default:
        break;
    }
}

void DayModes::LoadDayMaps(StoryEffects& fx, std::span<const int> places) {
    // Each place gets the map of its own number, which undoes Begin's place + kNightMapOffset
    // load.
    for (int place : places) {
        fx.Game().LoadPlaceMap(place, place);
    }
}

void DayModes::EndNight(StoryEffects& fx, int mode, bool solved) {
    switch (mode) {
    case 1:
        fx.NotifyCode(28, solved ? kNight1Solved : kNight1Unsolved, 0);
        fx.SetValue(kModeParam, 0);
        // Solved writes 4 and unsolved writes 5. 5 is the value the day events treat as a first
        // night played through.
        fx.SetValue(kFirstNightParam, solved ? 4 : 5);
        fx.Move(525, 0, false);
        LoadDayMaps(fx, kNight1Places);
        break;
    case 2:
        fx.SetValue(kModeParam, 0);
        fx.NotifyAllCode({20, 347}, solved ? kNight2Solved : kNight2Unsolved);
        fx.Move(532, 0, false);
        fx.Move(533, 0, false);
        // Both lists are reloaded because Begin loaded night maps for the open places and the dark
        // places alike.
        LoadDayMaps(fx, kNight2OpenPlaces);
        LoadDayMaps(fx, kNight2DarkPlaces);
        break;
    case 4:
        fx.SetValue(kModeParam, 0);
        fx.NotifyAllCode({36, 337}, kNight4End);
        LoadDayMaps(fx, kNight4Places);
        break;
    default:
        TovLog::Printf("Story rules: ADV %d: day mode %d has no end routine; nothing changed", fx.Adv(), mode);
        // Returning here skips RestorePlaceOpen, so any saved counters stay saved.
        return;
    }
    // Whatever the closing script wrote into value 400, the counters saved when the night began come back.
    fx.Game().GetStateBlock().RestorePlaceOpen();
}
