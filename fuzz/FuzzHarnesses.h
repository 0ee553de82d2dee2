#pragma once
// The fuzzed readers by name. Each harness feeds one input to the entry point the game itself calls for
// that kind of file; the libFuzzer programs and the regression replay test both go through this table,
// so a reproducer replays exactly as it was found.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What became of one input: the reader took it (perhaps with parts dropped and logged), or refused it
// through its failure path. The replay test checks it against the verdict a reproducer's name records.
enum class FuzzVerdict { kAccepted, kRefused };

using FuzzHarnessFunction = FuzzVerdict (*)(const std::uint8_t* data, std::size_t size);

struct FuzzHarness {
    const char* name; // also the folder name of its corpus and regressions
    FuzzHarnessFunction run;
};

std::span<const FuzzHarness> FuzzHarnessTable();
// Null when no harness has that name.
const FuzzHarness* FindFuzzHarness(std::string_view name);

// Harnesses (one file each under harnesses/).
FuzzVerdict FuzzPackArchive(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzScriptContainer(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzTextDataFile(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzDgfPicture(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzSpriteSheet(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzFrameList(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzSpriteTable(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzMapFile(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzRegistrySave(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzStateBlockSlot(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzSettingsRecord(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzGameConfig(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzWaveDecoder(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzOggDecoder(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzRegistryIni(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzShiftJis(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzLogFormat(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzAdvInterpreter(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzPortrait(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzFlyData(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzVersionFile(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzSettingsFile(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzMazeMap(const std::uint8_t* data, std::size_t size);
FuzzVerdict FuzzHeadlessInput(const std::uint8_t* data, std::size_t size);
