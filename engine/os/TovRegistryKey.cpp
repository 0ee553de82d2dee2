/*
 * Reads one key of the INI-backed registry into a private copy when opened. All reads then look
 * the copy up by lowered value name, so later changes to the file are not seen until the next
 * Open.
 */
#include "engine/os/TovRegistryKey.h"

#include "engine/log/TovLog.h"

namespace {

// The byte after a Shift-JIS lead byte is skipped, so a trail byte that falls in 'A'..'Z' is never
// lowered and the character is kept intact.
std::string LowerName(const char* name) {
    std::string out = name != nullptr ? name : "";
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC))
            ++i;
        else if (byte >= 'A' && byte <= 'Z')
            out[i] = static_cast<char>(byte - 'A' + 'a');
    }
    return out;
}

} // namespace

// The file is loaded again on each Open; on failure the key stays closed, because Close ran first.
int TovRegistryKey::Open(TovRegistryRoot root, const char* subKey) {
    (void)Close();
    platform::os::RegistryIni registry;
    if (!registry.Load(platform::os::RegistryIni::FilePath()))
        return 1;
    const platform::os::RegistryValues* values = registry.FindKey(root, subKey != nullptr ? subKey : "");
    if (values == nullptr)
        return 1;
    // Copies the values into the optional, so the key stays readable after the local registry
    // object is gone.
    mHkey = *values;
    return 0;
}

const platform::os::RegistryValue* TovRegistryKey::Find(const char* valueName) const {
    if (!mHkey.has_value())
        return nullptr;
    // Both the lookup name and its case go through LowerName, so "Volume" and "VOLUME" find the
    // same entry.
    const auto found = mHkey->find(LowerName(valueName));
    return found == mHkey->end() ? nullptr : &found->second;
}

int TovRegistryKey::ReadDword(const char* valueName, int& out) const {
    const platform::os::RegistryValue* value = Find(valueName);
    if (value == nullptr)
        return 1;
    // The type is checked before validity, so a string under this name gives 2 and is not logged.
    if (value->type != platform::os::RegistryValue::Type::Dword)
        return 2;
    if (!value->valid) {
        TovLog::Printf("TovRegistryKey: %s is not a number", valueName);
        return 1;
    }
    // out is written only on success; every failing path leaves it as it was.
    out = static_cast<int>(value->number);
    return 0;
}

int TovRegistryKey::ReadString(const char* valueName, std::string& out) const {
    const platform::os::RegistryValue* value = Find(valueName);
    if (value == nullptr)
        return 1;
    if (value->type != platform::os::RegistryValue::Type::String)
        return 2;
    // As with ReadDword, out is left unchanged when 1 or 2 is returned.
    out = value->text;
    return 0;
}

int TovRegistryKey::Close() {
    mHkey.reset();
    return 0;
}
