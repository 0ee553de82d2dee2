#pragma once
// A registry key opened for reading from the per-user registry stand-in (platform/os/Registry.h).
// The key's values are read when it is opened. Main thread only.

#include "platform/os/Registry.h"

#include <optional>
#include <string>

using TovRegistryRoot = platform::os::RegistryRoot;

class TovRegistryKey {
public:
    TovRegistryKey() = default;
    TovRegistryKey(const TovRegistryKey&) = delete;
    TovRegistryKey& operator=(const TovRegistryKey&) = delete;
    ~TovRegistryKey() { (void)Close(); }

    // Closes first; 0 opened, 1 no such key (or no registry file). Read-only: nothing here writes.
    [[nodiscard]] int Open(TovRegistryRoot root, const char* subKey);
    // 0 ok; 1 no such value (or an unreadable number); 2 the value is not a dword.
    [[nodiscard]] int ReadDword(const char* valueName, int& out) const;
    // 0 ok (an empty text is fine); 1 no such value; 2 the value is not a string. 3 is kept for a
    // failed second read, which cannot happen once the key is open.
    [[nodiscard]] int ReadString(const char* valueName, std::string& out) const;
    // 0.
    int Close();
    bool IsOpen() const { return mHkey.has_value(); }

private:
    const platform::os::RegistryValue* Find(const char* valueName) const;

    std::optional<platform::os::RegistryValues> mHkey;
};
