#pragma once
// SlotSeal: the save serial that makes a slot's two files ("flagNN.dat", "charaNN.dat") one unit. Each file
// ends with the same 12-byte seal: "DWSN" and a 64-bit little-endian serial drawn anew for every save. The
// seal follows the bytes the formats define, so readers of those formats that stop at their own end never
// see it, and saves written before serials existed (no seal on either file) still load.
//
// A save stages the new map objects as "charaNN.dat.next", then replaces the state file (the commit: its
// serial names the map objects that belong to it), then renames the staged file over "charaNN.dat". A slot
// whose state file names neither map-object file is refused as damaged and both files are kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class SlotSeal {
public:
    static constexpr std::size_t kSize = 12;

    // Which map-object file belongs to a state file.
    enum class Objects {
        Main,   // "charaNN.dat" (or neither file has a seal: a save from before serials)
        Staged, // "charaNN.dat.next": the save stopped after its commit, before the last rename
        Unmatched,
        Unreadable, // "charaNN.dat" is there but cannot be read, and no staged file matches
    };

    static void Append(std::vector<std::uint8_t>& bytes, std::uint64_t serial);
    // The serial the image ends with; none when it ends without a seal.
    static std::optional<std::uint64_t> Read(std::span<const std::uint8_t> bytes);
    // A fresh serial, never 0.
    static std::uint64_t NewSerial();
    static std::string StagedName(const std::string& objectsName) { return objectsName + ".next"; }

    // Looks at the seals of the map-object files beside a state file sealed with `stateSerial` (none: an
    // unsealed state file). A missing main file is left for the map-object load to report unless the state
    // file is sealed.
    static Objects FindObjects(const std::string& objectsName, std::optional<std::uint64_t> stateSerial);
};
