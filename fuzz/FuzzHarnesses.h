#pragma once
// The fuzzed readers by name. Each harness feeds one input to the entry point the game itself calls for
// that kind of file; the libFuzzer programs and the regression replay test both go through this table,
// so a reproducer replays exactly as it was found.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

using FuzzHarnessFunction = int (*)(const std::uint8_t* data, std::size_t size);

struct FuzzHarness {
    const char* name; // also the folder name of its corpus and regressions
    FuzzHarnessFunction run;
};

std::span<const FuzzHarness> FuzzHarnessTable();
// Null when no harness has that name.
const FuzzHarness* FindFuzzHarness(std::string_view name);

// Harnesses (one file each under harnesses/).
int FuzzPackArchive(const std::uint8_t* data, std::size_t size);
int FuzzScriptContainer(const std::uint8_t* data, std::size_t size);
int FuzzTextDataFile(const std::uint8_t* data, std::size_t size);
int FuzzDgfPicture(const std::uint8_t* data, std::size_t size);
int FuzzSpriteSheet(const std::uint8_t* data, std::size_t size);
int FuzzFrameList(const std::uint8_t* data, std::size_t size);
int FuzzSpriteTable(const std::uint8_t* data, std::size_t size);
int FuzzMapFile(const std::uint8_t* data, std::size_t size);
int FuzzRegistrySave(const std::uint8_t* data, std::size_t size);
int FuzzStateBlockSlot(const std::uint8_t* data, std::size_t size);
int FuzzSettingsRecord(const std::uint8_t* data, std::size_t size);
int FuzzGameConfig(const std::uint8_t* data, std::size_t size);
int FuzzWaveDecoder(const std::uint8_t* data, std::size_t size);
int FuzzOggDecoder(const std::uint8_t* data, std::size_t size);
int FuzzRegistryIni(const std::uint8_t* data, std::size_t size);
int FuzzShiftJis(const std::uint8_t* data, std::size_t size);
int FuzzLogFormat(const std::uint8_t* data, std::size_t size);
int FuzzAdvInterpreter(const std::uint8_t* data, std::size_t size);
int FuzzPortrait(const std::uint8_t* data, std::size_t size);
int FuzzFlyData(const std::uint8_t* data, std::size_t size);
int FuzzVersionFile(const std::uint8_t* data, std::size_t size);
int FuzzSettingsFile(const std::uint8_t* data, std::size_t size);
int FuzzMazeMap(const std::uint8_t* data, std::size_t size);
int FuzzHeadlessInput(const std::uint8_t* data, std::size_t size);
