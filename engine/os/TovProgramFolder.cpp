/*
 * Splits paths into folder, name and extension, and uses the folder part of the program file's
 * path to set the current folder.
 */
#include "engine/os/TovProgramFolder.h"

#include "engine/log/TovLog.h"
#include "platform/os/Folders.h"

TovPathParts SplitPath(const std::string& path) {
    TovPathParts parts;
    const std::size_t slash = path.find_last_of("/\\");
    // For "C:\game\tov.exe" the folder is "C:\game\", the name "tov" and the extension "exe";
    // "a.b.c" gives name "a.b", and "readme" gives no extension.
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    const std::string file = path.substr(nameStart);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.extension = file.substr(dot + 1);
    }
    return parts;
}

std::string TovProgramFolder::GetFolder() {
    const std::string program = platform::os::ProgramFilePath();
    if (program.empty())
        return "";
    return SplitPath(program).folder;
}

bool TovProgramFolder::MakeCurrentDirectory() {
    const std::string folder = GetFolder();
    // An unknown program path gives an empty folder, which is refused and logged here rather than
    // passed on.
    if (folder.empty() || !platform::os::SetCurrentFolder(folder)) {
        TovLog::Printf("TovProgramFolder: cannot make the program folder current (%s)", folder.c_str());
        return false;
    }
    return true;
}
