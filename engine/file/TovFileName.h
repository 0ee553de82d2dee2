#pragma once
// Game file names, normalised in one place: the pack archives' lower-casing and name hash,
// and the mapping of a game name ("data\\flag01.dat") onto a loose file of the host.
// Threading: pure functions over the file system; safe from any thread.

#include "platform/text/ShiftJis.h"

#include <cstdint>
#include <string>
#include <string_view>

class TovFileName {
public:
    enum Result : int {
        kOk = 0,
        kNotFound = 1, // no loose file (or no folder on the way) of that name
        kRefused = 2,  // absolute, climbing with "..", or empty: never touches the disk
    };

    // A byte in 0x81-0x9F or 0xE0-0xFC starts a two-byte Shift-JIS character.
    static bool IsShiftJisLead(unsigned char c) { return platform::text::IsSjisLeadByte(c); }

    // Lower-cases A-Z only and leaves every Shift-JIS pair as it is, so a trail byte that
    // happens to be a capital letter keeps its value. A lead byte that ends the name ends
    // the walk.
    static std::string ToLower(std::string_view name);

    // The pack archives' name hash: for each byte of the lowered name, taken as a signed
    // 8-bit value widened to 32 bits, hash ^= value << 3.
    static std::uint32_t Hash(std::string_view loweredName);

    // True when two names are equal once both are lowered as ToLower does.
    static bool EqualsFolded(std::string_view a, std::string_view b);

    // Maps a game name onto an existing regular loose file. "\" and "/" separate folders;
    // each part is matched exactly when such an entry exists, otherwise the first entry
    // (sorted bytewise) that matches without regard to ASCII case is taken. Names that are
    // absolute or use ".." are refused unless `trustedPath` is set, which only the program
    // itself uses for paths it chose (archives named on a tool's command line), never for
    // names that come from game data.
    [[nodiscard]] static Result ResolveForRead(std::string_view name, std::string& hostPath, bool trustedPath = false);

    // As ResolveForRead for the folders on the way, which must exist; the last part reuses
    // an existing entry that differs only in case, else keeps the spelling it was given, so
    // a save never ends up as two files that differ only in case.
    [[nodiscard]] static Result ResolveForWrite(std::string_view name, std::string& hostPath, bool trustedPath = false);
};
