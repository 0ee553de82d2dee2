/*
 * Writes and reads the 12-byte seal at the end of a save image, and decides which map-object file
 * a state file's serial points to. ReadSealedFile loads a file whole and sorts it as missing,
 * unreadable or read, taking a serial only from a read file. FindObjects checks the main
 * map-object file first and, only when the state file is sealed, the staged one.
 */
#include "game/world/SlotSeal.h"

#include "engine/file/TovFileRead.h"

#include <cstring>
#include <random>

namespace {

// The first four seal bytes; Read rejects any tail that does not start with them.
constexpr char kMagic[4] = {'D', 'W', 'S', 'N'};

struct SealedFile {
    bool exists = false;
    bool readable = false;
    std::optional<std::uint64_t> serial; // none when the file cannot be read or has no seal
};

// A file that exists but fails to load has exists true and readable false, and no serial; a read
// file without a seal also has no serial.
SealedFile ReadSealedFile(const std::string& name) {
    TovFileRead file;
    const int result = file.Load(name.c_str());
    SealedFile found;
    found.exists = result != TovFileRead::kNotFound;
    found.readable = result == TovFileRead::kOk;
    if (found.readable)
        found.serial = SlotSeal::Read(std::span<const std::uint8_t>(file.GetData(), file.GetSize()));
    return found;
}

} // namespace

// Magic first, then the serial's lowest byte first: serial 0x0102 appends
// 'D','W','S','N',0x02,0x01 and six zero bytes.
void SlotSeal::Append(std::vector<std::uint8_t>& bytes, std::uint64_t serial) {
    bytes.insert(bytes.end(), std::begin(kMagic), std::end(kMagic));
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(serial >> (8 * i)));
}

// Looks only at the last kSize bytes, so an image shorter than 12 bytes or with other tail bytes
// yields none.
std::optional<std::uint64_t> SlotSeal::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSize)
        return std::nullopt;
    const auto seal = bytes.last(kSize);
    if (std::memcmp(seal.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::uint64_t serial = 0;
    for (int i = 0; i < 8; ++i)
        serial |= static_cast<std::uint64_t>(seal[sizeof kMagic + static_cast<std::size_t>(i)]) << (8 * i);
    return serial;
}

std::uint64_t SlotSeal::NewSerial() {
    // Not the game's generator: a save must not change what the game draws next.
    std::random_device device;
    std::uint64_t serial = 0;
    // Two 32-bit draws fill the high and low halves, and the loop redraws until the result is
    // non-zero.
    while (serial == 0)
        serial = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return serial;
}

SlotSeal::Objects SlotSeal::FindObjects(const std::string& objectsName, std::optional<std::uint64_t> stateSerial) {
    const SealedFile main = ReadSealedFile(objectsName);
    // With no state serial, a main file that is missing, unreadable or unsealed all compare equal
    // to none and count as Main; with a serial, the main file must exist and carry that same
    // serial.
    if (main.serial == stateSerial && (main.exists || !stateSerial))
        return Objects::Main;
    // The staged file is tried only for a sealed state file, whose serial it must carry.
    if (stateSerial && ReadSealedFile(StagedName(objectsName)).serial == stateSerial)
        return Objects::Staged;
    // A file that cannot be read says nothing of which save it belongs to.
    return main.exists && !main.readable ? Objects::Unreadable : Objects::Unmatched;
}
