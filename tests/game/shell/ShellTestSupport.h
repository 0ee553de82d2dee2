#pragma once
// Shared pieces of the game-shell tests: fixture pictures and sprite sheets written under a short
// folder (sheet picture names hold at most 15 bytes), a scripted frame clock and an installed input
// state.

#include "game/shell/FrameClock.h"
#include "platform/input/InputState.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/SprWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace shelltest {

inline constexpr const char* kFolder = "gsh";

// Written through a temporary name and a rename: test cases run in parallel processes and may write
// the same fixture at once; each name always gets the same bytes.
inline std::string WriteFixture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = std::string(kFolder) + "/" + name;
    std::filesystem::create_directories(kFolder);
    std::random_device random;
    const std::string temp = path + ".tmp" + std::to_string(random());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::rename(temp, path);
    return path;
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

// A cell on picture 0 of a sheet (a drawing-plane surface).
inline SprCell Cell(int left, int top, int right, int bottom, int originX, int originY) {
    SprCell c;
    c.left = left;
    c.top = top;
    c.right = right;
    c.bottom = bottom;
    c.originX = originX;
    c.originY = originY;
    return c;
}

// Time moves only when the code under test sleeps or a test spends some.
class ScriptedClock : public FrameClock {
public:
    explicit ScriptedClock(std::uint64_t start) : now(start) {}
    std::uint64_t NowMs() override { return now; }
    void Sleep(std::uint32_t ms) override {
        sleeps.push_back(ms);
        now += ms;
    }
    void Yield() override { ++yields; }

    std::uint64_t now;
    std::vector<std::uint32_t> sleeps;
    int yields = 0;
};

// A fresh input state installed for one scope.
class ScopedInput {
public:
    ScopedInput() { platform::input::SetCurrentInput(&mState); }
    ~ScopedInput() { platform::input::SetCurrentInput(nullptr); }
    ScopedInput(const ScopedInput&) = delete;
    ScopedInput& operator=(const ScopedInput&) = delete;
    platform::input::InputState& Get() { return mState; }

private:
    platform::input::InputState mState;
};

} // namespace shelltest
