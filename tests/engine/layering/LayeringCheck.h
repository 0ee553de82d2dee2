#pragma once
// The include rules of the source tree: each room may include only rooms below it, the scene rooms
// never include one another, and engine/ and game/ never climb out of a folder with "..".

#include <filesystem>
#include <string>
#include <vector>

// Checks every .h/.cpp file under `root` (a source tree laid out like the repository) and returns
// one line per bad include: `file:line: include "x" reaches up from room A to room B`, or
// `file:line: include "x" climbs with ".."`. File names are relative to `root`.
std::vector<std::string> FindLayeringViolations(const std::filesystem::path& root);

// Includes of the platform libraries' own headers (SDL, OpenGL, FreeType, iconv) outside platform/.
std::vector<std::string> FindPlatformLibraryIncludes(const std::filesystem::path& root);
