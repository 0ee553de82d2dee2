/*
 * SetUp saves the current folder, makes a new one under the system temp folder named from two
 * random_device draws, enters it and installs the fixture's own loader. TearDown undoes these
 * steps in reverse order and removes the folder. The static file helpers use relative paths, so
 * while a test runs they read and write inside its folder. FolderEntries lists only that folder,
 * with no subfolders.
 */
#pragma once
// A fresh folder per test, made the current folder while the test runs (the game reads its
// files relative to the current folder), and a fresh pack loader installed for the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/file/TovPackFileLoader.h"
#include "tools/lib/HostFile.h"

class FileTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() /
                  ("dw-file-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mFolder);
        std::filesystem::current_path(mFolder);
        // SetInstance returns the loader it replaces; TearDown puts that one back.
        mOldLoader = TovPackFileLoader::SetInstance(&mLoader);
    }

    void TearDown() override {
        TovPackFileLoader::SetInstance(mOldLoader);
        // The test leaves its folder before it is removed, so the process does not stay inside a
        // deleted directory.
        std::filesystem::current_path(mPrevious);
        // The error_code overload of remove_all reports failure without throwing, so a folder that
        // cannot be removed does not fail TearDown.
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }

    static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
        WriteHostFile(path, bytes);
    }
    static void WriteText(const std::string& path, const std::string& text) {
        WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
    }
    static std::string ReadText(const std::string& path) {
        std::string text;
        ReadHostFile(path, text);
        return text;
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder))
            names.push_back(entry.path().filename().string());
        // Directory iteration order is unspecified; sorting gives tests a stable list to compare.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The installed loader is this member, so it stays valid until TearDown swaps the previous one
    // back.
    TovPackFileLoader mLoader;
    TovPackFileLoader* mOldLoader = nullptr;
    std::filesystem::path mFolder;
    std::filesystem::path mPrevious;
};
