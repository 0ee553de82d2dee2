#pragma once
// The program file's path, the current folder and folder creation. Safe from any thread except
// SetCurrentFolder, which the program calls once on the main thread at start.

#include <string>

namespace platform::os {

// Full path of the running program ("" when the system cannot tell).
std::string ProgramFilePath();
// False (and a log line) when the folder cannot be made current.
[[nodiscard]] bool SetCurrentFolder(const std::string& path);
std::string GetCurrentFolder();

enum class CreateFolderResult { Created, AlreadyExists, Failed };
CreateFolderResult CreateFolder(const std::string& path);

} // namespace platform::os
