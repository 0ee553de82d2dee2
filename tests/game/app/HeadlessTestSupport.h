#pragma once
// A private working folder for one headless run: the built sample data linked in, so that runs in
// parallel test processes never share their saves or logs.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

class HeadlessFolder {
public:
    HeadlessFolder() {
        std::random_device random;
        mPath = std::filesystem::temp_directory_path() /
                ("dw-headless-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mPath);
        const std::filesystem::path dist = DataFolder();
        // The packs, "game_config.txt" and the loose sample files (maps named longer than a pack allows).
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dist, ec)) {
            const std::string name = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".dat" || ext == ".map" || name == "game_config.txt"))
                std::filesystem::create_symlink(entry.path(), mPath / entry.path().filename(), ec);
        }
    }
    ~HeadlessFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    HeadlessFolder(const HeadlessFolder&) = delete;
    HeadlessFolder& operator=(const HeadlessFolder&) = delete;

    std::string Path() const { return mPath.string(); }
    // The built sample data: this tree's, or the main tree's for a tree that only checks (sanitizers).
    static std::filesystem::path DataFolder() {
        const std::filesystem::path own = std::filesystem::path(DW_BINARY_DIR) / "dist";
        if (std::filesystem::exists(own / "std.dat"))
            return own;
        return std::filesystem::path(DW_SOURCE_DIR) / "build" / "dist";
    }
    static bool HasSampleData() { return std::filesystem::exists(DataFolder() / "std.dat"); }

private:
    std::filesystem::path mPath;
};

// A run of data-src/runs as its text; empty when it cannot be read.
inline std::string ReadRunFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(DW_SOURCE_DIR) / "data-src" / "runs" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
