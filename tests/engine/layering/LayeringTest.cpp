// The engine and the game are portable code over the platform layer: only
// platform/ may include SDL, OpenGL, FreeType or iconv headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ForbiddenIncludes(const fs::path& folder) {
    static const std::regex forbidden(R"(^\s*#\s*include\s*[<"](SDL2?/|SDL[_.]|GL/|GLES|EGL/|KHR/|glad|ft2build|freetype|iconv\.h))");
    std::vector<std::string> hits;
    if (!fs::exists(folder))
        return hits;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, forbidden))
                hits.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    return hits;
}

} // namespace

TEST(Layering, EngineGameAndUpdaterIncludeNoPlatformLibraryHeaders) {
    for (const char* folder : {"engine", "game", "updater"}) {
        const auto hits = ForbiddenIncludes(fs::path(DW_SOURCE_DIR) / folder);
        for (const auto& hit : hits)
            ADD_FAILURE() << hit;
    }
}
