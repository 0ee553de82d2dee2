#pragma once
// The running program's folder, and making it the current folder so that relative data paths ("data",
// the pack archives, the logs) resolve beside the program. Main thread only.

#include <string>

// Folder, file name without extension, and extension without its dot.
struct TovPathParts {
    std::string folder; // with its trailing separator; empty when the path has none
    std::string name;
    std::string extension;
};

// Splits like the C runtime's path splitter: '/' and '\' both separate folders; the extension starts at
// the last '.' of the file name.
TovPathParts SplitPath(const std::string& path);

class TovProgramFolder {
public:
    // The folder of the program file, with its trailing separator ("" when unknown).
    static std::string GetFolder();
    // Makes GetFolder() current; false (logged) when it cannot.
    static bool MakeCurrentDirectory();
};
