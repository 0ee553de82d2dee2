#include "game/world/SlotSeal.h"

#include "engine/file/TovFileRead.h"

#include <cstring>
#include <random>

namespace {

constexpr char kMagic[4] = {'D', 'W', 'S', 'N'};

// The serial of a file; none when it cannot be read or has no seal.
std::optional<std::uint64_t> FileSerial(const std::string& name, bool& exists) {
    TovFileRead file;
    const int result = file.Load(name.c_str());
    exists = result != TovFileRead::kNotFound;
    if (result != TovFileRead::kOk)
        return std::nullopt;
    return SlotSeal::Read(std::span<const std::uint8_t>(file.GetData(), file.GetSize()));
}

} // namespace

void SlotSeal::Append(std::vector<std::uint8_t>& bytes, std::uint64_t serial) {
    bytes.insert(bytes.end(), std::begin(kMagic), std::end(kMagic));
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(serial >> (8 * i)));
}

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
    while (serial == 0)
        serial = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return serial;
}

SlotSeal::Objects SlotSeal::FindObjects(const std::string& objectsName, std::optional<std::uint64_t> stateSerial) {
    bool mainExists = false;
    const auto mainSerial = FileSerial(objectsName, mainExists);
    if (mainSerial == stateSerial && (mainExists || !stateSerial))
        return Objects::Main;
    if (stateSerial) {
        bool stagedExists = false;
        if (FileSerial(StagedName(objectsName), stagedExists) == stateSerial)
            return Objects::Staged;
    }
    return Objects::Unmatched;
}
