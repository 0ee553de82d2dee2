/*
 * Binds each harness name to its function in one constant array, which is exposed as a span and
 * searched by exact name.
 */
#include "fuzz/FuzzHarnesses.h"

namespace {

// Names must stay unique: FindFuzzHarness returns the first match, so a later duplicate could
// never be chosen.
constexpr FuzzHarness kHarnesses[] = {
    {"pack", FuzzPackArchive},
    {"scr", FuzzScriptContainer},
    {"datafile", FuzzTextDataFile},
    {"dgf", FuzzDgfPicture},
    {"spr", FuzzSpriteSheet},
    {"faf", FuzzFrameList},
    {"spritetable", FuzzSpriteTable},
    {"map", FuzzMapFile},
    {"registrysave", FuzzRegistrySave},
    {"stateblock", FuzzStateBlockSlot},
    {"settings", FuzzSettingsRecord},
    {"gameconfig", FuzzGameConfig},
    {"wave", FuzzWaveDecoder},
    {"ogg", FuzzOggDecoder},
    {"registryini", FuzzRegistryIni},
    {"sjis", FuzzShiftJis},
    {"logformat", FuzzLogFormat},
    {"advinterpreter", FuzzAdvInterpreter},
    {"portrait", FuzzPortrait},
    {"flydata", FuzzFlyData},
    {"version", FuzzVersionFile},
    {"settingsfile", FuzzSettingsFile},
    {"mazemap", FuzzMazeMap},
    {"headlessinput", FuzzHeadlessInput},
};

} // namespace

std::span<const FuzzHarness> FuzzHarnessTable() { return kHarnesses; }

const FuzzHarness* FindFuzzHarness(std::string_view name) {
    for (const FuzzHarness& harness : kHarnesses) {
        // Exact, case-sensitive comparison; a linear scan is enough for a table this short.
        if (name == harness.name)
            return &harness;
    }
    return nullptr;
}
