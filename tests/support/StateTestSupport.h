#pragma once
// Helpers for the saved-state tests: a scratch folder under the build folder (save names must be relative) and a
// little-endian byte image built field by field.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

// A fresh folder relative to the current folder, removed again by the destructor.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("s1-scratch-") + std::to_string(::getpid()) + "-" + (info != nullptr ? info->name() : "none");
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        mPath = name;
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes fields into a zero-filled image at the offsets a test gives.
class ImageBuilder {
public:
    explicit ImageBuilder(std::size_t size) : mBytes(size, 0) {}
    ImageBuilder& U8(std::size_t at, std::uint8_t v) {
        mBytes.at(at) = v;
        return *this;
    }
    ImageBuilder& U16(std::size_t at, std::uint16_t v) {
        mBytes.at(at) = static_cast<std::uint8_t>(v);
        mBytes.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
        return *this;
    }
    ImageBuilder& I32(std::size_t at, std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            mBytes.at(at + i) = static_cast<std::uint8_t>(u >> (8 * i));
        }
        return *this;
    }
    ImageBuilder& Text(std::size_t at, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            mBytes.at(at + i) = static_cast<std::uint8_t>(text[i]);
        }
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return mBytes; }

private:
    std::vector<std::uint8_t> mBytes;
};

// Shift-JIS forms of the default hero names.
inline const std::string kTaroSjis = "\x91\xbe\x98\x59";
inline const std::string kYamadaSjis = "\x8e\x52\x93\x63";
