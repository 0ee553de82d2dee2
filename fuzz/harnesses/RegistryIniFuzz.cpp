// The registry INI (the per-user file standing in for the system registry) parsed, and a key of every
// root read back, its name taken from the input's first line so keys the input defines are found too.

#include <string_view>

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "platform/os/Registry.h"

using platform::os::RegistryIni;
using platform::os::RegistryRoot;

FuzzVerdict FuzzRegistryIni(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RegistryIni registry;
    registry.Parse(text);
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    const std::string_view subKey = firstLine.substr(firstLine.find('\\') == std::string_view::npos ? 0 : firstLine.find('\\') + 1);
    for (RegistryRoot root : {RegistryRoot::ClassesRoot, RegistryRoot::CurrentUser, RegistryRoot::LocalMachine,
                              RegistryRoot::Users}) {
        const platform::os::RegistryValues* values = registry.FindKey(root, subKey);
        if (values == nullptr)
            continue;
        for (const auto& [name, value] : *values)
            fuzz::Consume(name.size(), value.text.size(), value.number);
    }
    fuzz::Consume(RegistryIni::NormalKey(text).size());
    return FuzzVerdict::kAccepted;
}
