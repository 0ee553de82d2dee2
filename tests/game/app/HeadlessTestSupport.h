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
        for (const char* name : {"event.dat", "std.dat", "etc.dat", "game_config.txt"}) {
            std::error_code ec;
            std::filesystem::create_symlink(dist / name, mPath / name, ec);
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
