#pragma once
// Runs a built tool from ${DW_BINARY_DIR}/bin in a fresh folder and captures its output.

#include "tools/lib/HostFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

class ToolRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        mFolder = std::filesystem::temp_directory_path() /
                  ("dw-tool-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }

    struct Output {
        int exitCode = -1;
        std::string out;
        std::string err;
    };

    // Runs `tool` with `arguments` (each single-quoted) in the test folder; paths in the arguments
    // are taken from there unless they are absolute.
    Output Run(const std::string& tool, const std::vector<std::string>& arguments) const {
        const std::string binary = std::string(DW_BINARY_DIR) + "/bin/" + tool;
        EXPECT_TRUE(std::filesystem::exists(binary)) << binary << " is not built";
        std::string command = "cd '" + mFolder.string() + "' && '" + binary + "'";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        const std::string errFile = (mFolder / "stderr.txt").string();
        command += " 2>'" + errFile + "'";
        Output result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return result;
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            result.out.append(buffer, got);
        const int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = Read(errFile);
        std::filesystem::remove(errFile);
        return result;
    }

    // A command line the tool refuses: its exit code and a piece of what it says on standard error.
    struct Refusal {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    // Runs each refused command line: it exits with its code, says its message and prints nothing.
    void ExpectRefused(const std::string& tool, const std::vector<Refusal>& cases) const {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.what);
            const auto result = Run(tool, c.arguments);
            EXPECT_EQ(result.exitCode, c.exitCode);
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            EXPECT_TRUE(result.out.empty());
        }
    }

    std::string Path(const std::string& name) const { return (mFolder / name).string(); }

    void Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::filesystem::create_directories((mFolder / name).parent_path());
        WriteHostFile(Path(name), bytes);
    }
    void Write(const std::string& name, const std::string& text) const {
        Write(name, std::vector<unsigned char>(text.begin(), text.end()));
    }
    static std::string Read(const std::string& path) {
        std::string text;
        ReadHostFile(path, text);
        return text;
    }
    std::vector<unsigned char> ReadBytes(const std::string& name) const {
        const std::string text = Read(Path(name));
        return std::vector<unsigned char>(text.begin(), text.end());
    }

    std::filesystem::path mFolder;
};
