#include "LayeringCheck.h"

#include <fstream>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Rooms from low to high. Scene rooms share one rank and may not include each other; so do the story rules
// and the shell, which the program joins (it installs the rules into the shell's game state).
struct Room {
    const char* path;
    int rank;
};

constexpr int kSceneRank = 5;

constexpr Room kRooms[] = {
    {"platform", 0},          {"engine", 1},           {"game/world", 2},      {"game/story", 3},
    {"game/shell", 3},        {"game/realtime", kSceneRank}, {"game/adventure", kSceneRank},
    {"game/minigames", kSceneRank}, {"game/menus", kSceneRank}, {"game/app", 6},
    {"updater", 2},           {"tools", 100},
};

bool StartsWithFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The room a project path lies in (the longest matching room folder), if any.
std::optional<Room> RoomOf(const std::string& path) {
    std::optional<Room> best;
    for (const Room& room : kRooms) {
        if (StartsWithFolder(path, room.path) && (!best || std::string(room.path).size() > std::string(best->path).size()))
            best = room;
    }
    return best;
}

// A folder under game/minigames/ is a room of its own: it sees itself and common/ only. The files directly
// in game/minigames/ (the room's scene registration) see every game folder.
std::string MinigameFolder(const std::string& path) {
    static const std::string prefix = "game/minigames/";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return {};
    const auto slash = path.find('/', prefix.size());
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

bool MayInclude(const Room& from, const std::string& fromPath, const Room& to, const std::string& toPath) {
    const std::string fromName = from.path, toName = to.path;
    if (fromName == "tools")
        return true;
    if (fromName == "updater")
        return toName == "platform" || toName == "engine" || toName == "updater";
    if (toName == "updater" || toName == "tools")
        return false;
    if (fromName == toName) {
        if (fromName != "game/minigames")
            return true;
        const std::string a = MinigameFolder(fromPath), b = MinigameFolder(toPath);
        return a.empty() || a == b || b == "game/minigames/common";
    }
    if (from.rank == kSceneRank && to.rank == kSceneRank)
        return false;
    return to.rank < from.rank;
}

// The name a report gives a room: a minigame's own folder where there is one.
std::string RoomName(const Room& room, const std::string& path) {
    const std::string folder = MinigameFolder(path);
    return folder.empty() ? std::string(room.path) : folder;
}

std::string Location(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

template <typename Visit>
void ForEachInclude(const fs::path& root, const char* top, Visit visit) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    const fs::path folder = root / top;
    if (!fs::exists(folder))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp"))
            continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        std::smatch match;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, match, include))
                visit(file, number, match[1].str() == "\"", match[2].str(), line);
        }
    }
}

} // namespace

std::vector<std::string> FindLayeringViolations(const fs::path& root) {
    std::vector<std::string> hits;
    for (const char* top : {"platform", "engine", "game", "updater"}) {
        ForEachInclude(root, top, [&](const std::string& file, int line, bool quoted, const std::string& target,
                                      const std::string&) {
            if (!quoted)
                return;
            const bool portable = StartsWithFolder(file, "engine") || StartsWithFolder(file, "game");
            if (portable && (target.rfind("../", 0) == 0 || target.find("/../") != std::string::npos)) {
                hits.push_back(Location(file, line) + "include \"" + target + "\" climbs with \"..\"");
                return;
            }
            const auto from = RoomOf(file);
            const auto to = RoomOf(target);
            if (!from || !to)
                return; // a same-folder include or one outside the project
            if (!MayInclude(*from, file, *to, target))
                hits.push_back(Location(file, line) + "include \"" + target + "\" reaches up from room " +
                               RoomName(*from, file) + " to room " + RoomName(*to, target));
        });
    }
    return hits;
}

std::vector<std::string> FindPlatformLibraryIncludes(const fs::path& root) {
    static const std::regex forbidden(
        R"(^\s*#\s*include\s*[<"](SDL2?/|SDL[_.]|GL/|GLES|EGL/|KHR/|glad|ft2build|freetype|iconv\.h))");
    std::vector<std::string> hits;
    for (const char* top : {"engine", "game", "updater"}) {
        ForEachInclude(root, top, [&](const std::string& file, int line, bool, const std::string&, const std::string& text) {
            if (std::regex_search(text, forbidden))
                hits.push_back(Location(file, line) + text);
        });
    }
    return hits;
}
