#pragma once
// Shared pieces of the sprite tests: a fresh graphics device (null or OpenGL), fixture pictures and
// sheets written under a short folder (sheet names hold at most 15 bytes), and a log of its own.

#include "tests/support/GraphicsFixture.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSprite.h"
#include "platform/gfx/NullDevice.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/SprWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace spritetest {

// Fixture files live here, relative to the working folder, so that "g2s/x.dgf" fits a name field.
inline constexpr const char* kFolder = "g2s";

// Writes through a temporary name and a rename: test cases run in parallel processes and may write
// the same fixture at once; each name always gets the same bytes.
inline void WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::random_device random;
    const std::string temp = path + ".tmp" + std::to_string(random());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::rename(temp, path);
}

inline std::string Path(const std::string& name) {
    return std::string(kFolder) + "/" + name;
}

// A 32-bit picture whose texel (x, y) is texel(x, y) as 0xAARRGGBB.
template <class F> DgfImage Picture(std::uint32_t w, std::uint32_t h, F texel) {
    DgfImage img;
    img.width = w;
    img.height = h;
    img.bitsPerPixel = 32;
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t c = texel(int(x), int(y));
            for (int b = 0; b < 4; ++b)
                img.pixels.push_back(std::uint8_t(c >> (8 * b)));
        }
    return img;
}

inline std::string WritePicture(const std::string& name, const DgfImage& image) {
    const std::string path = Path(name);
    WriteAtomically(path, BuildDgf(image));
    return path;
}

inline std::string WriteSheet(const std::string& name, const SprSheet& sheet) {
    const std::string path = Path(name);
    WriteAtomically(path, SprWriter::BuildSpr(sheet));
    return path;
}

// Points the engine log at a file of this process for the test's lifetime.
class LogCapture {
public:
    LogCapture() : mPrevious(TovLog::GetFileName()) {
        std::random_device random;
        mFile = "g2s_log_" + std::to_string(random()) + ".txt";
        TovLog::SetFileName(mFile.c_str(), true);
    }
    ~LogCapture() {
        TovLog::SetFileName(mPrevious.c_str(), false);
        std::error_code ec;
        std::filesystem::remove(mFile, ec);
    }
    std::string Text() const {
        std::ifstream in(mFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string mPrevious;
    std::string mFile;
};

// A device of the given backend installed for the test; the sprite cache must be empty afterwards.
class SpriteFixture : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(Backend());
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
    }
    void TearDown() override {
        EXPECT_TRUE(TovSprite::Cache().empty()) << "a sheet outlived its sprites";
        GraphicsFixture::TearDown();
    }
    virtual platform::gfx::Backend Backend() const { return platform::gfx::Backend::Null; }

    platform::gfx::NullDevice& Null() { return dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice()); }
};

} // namespace spritetest
