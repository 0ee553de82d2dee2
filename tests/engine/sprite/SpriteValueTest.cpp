// Digit displays: the digits a value splits into, and several numbers drawn on the offscreen driver
// with digit cells of different widths and colours, compared with the strip the inputs give.
#include "SpriteTestSupport.h"

#include "engine/sprite/TovSpriteValue.h"

#include <climits>

namespace {

using namespace spritetest;
namespace gfx = platform::gfx;

// Digit d is 4 + d pixels wide and 8 high, in a colour of its own; the ten cells sit side by side.
int DigitWidth(int d) {
    return 4 + d;
}
int DigitLeft(int d) {
    int left = 0;
    for (int k = 0; k < d; ++k)
        left += DigitWidth(k);
    return left;
}
std::uint32_t DigitColor(int d) {
    return 0xFF000000u | std::uint32_t(d * 25 + 10) << 16 | std::uint32_t(250 - d * 20) << 8 |
           std::uint32_t(d * 13 + 40);
}
std::uint32_t DigitTexel(int x, int) {
    int d = 0;
    while (d < 9 && x >= DigitLeft(d + 1))
        ++d;
    return DigitColor(d);
}

class SpriteValueRender : public SpriteFixture {
protected:
    gfx::Backend Backend() const override { return gfx::Backend::OpenGL; }
    void SetUp() override {
        SpriteFixture::SetUp();
        if (HasFatalFailure())
            return;
        SprSheet s;
        s.pictures = {WritePicture("dig.dgf", Picture(std::uint32_t(DigitLeft(10)), 8, DigitTexel))};
        s.cells.push_back({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}); // cell 0 is not a digit: base cell 1
        for (int d = 0; d < 10; ++d)
            s.cells.push_back({0, 0, 0, DigitLeft(d), 0, DigitLeft(d) + DigitWidth(d), 8, 0, 0, 0, 0, 0});
        WriteSheet("dig.spr", s);
        ASSERT_EQ(mSprite.Load("g2s/dig.spr"), 0);
        mValue.SetSprite(&mSprite, 1);
        ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1.0f, 0), gfx::Result::Ok);
    }
    void TearDown() override {
        mSprite.Release();
        SpriteFixture::TearDown();
    }

    // The row y + 4 from x0 to x1 as the digits (most significant first) starting at left give it.
    void ExpectRow(int y, int left, const std::vector<int>& digits, const char* what) {
        std::vector<std::uint32_t> expected(640, 0xFF000000u);
        int x = left;
        for (int d : digits)
            for (int i = 0; i < DigitWidth(d); ++i)
                expected[std::size_t(x++)] = DigitColor(d);
        std::vector<std::uint32_t> pixels;
        ASSERT_EQ(mDevice.GetDevice()->ReadPixels(mDevice.GetDevice()->GetBackBuffer(0), pixels), gfx::Result::Ok);
        int bad = 0;
        for (int px = 0; px < 640; ++px)
            bad += (pixels[std::size_t(y + 4) * 640 + std::size_t(px)] | 0xFF000000u) != expected[std::size_t(px)];
        EXPECT_EQ(bad, 0) << what;
    }

    TovSprite mSprite;
    TovSpriteValue mValue;
};

int Width(const std::vector<int>& digits) {
    int w = 0;
    for (int d : digits)
        w += DigitWidth(d);
    return w;
}

TEST(SpriteValue, SplitsTheMagnitudeOnesFirst) {
    struct Case {
        int value, count;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {7, 3, {7, 0, 0}},
        {2345, 3, {5, 4, 3}},
        {-42, 0, {2, 4}},
        {0, 0, {0}},
        {0, 2, {0, 0}},
        {1000, 0, {0, 0, 0, 1}},
        {INT_MIN, 0, {8, 4, 6, 3, 8, 4, 7, 4, 1, 2}},
        {5, -3, {5}},
    };
    for (const Case& c : cases) {
        std::vector<int> out = {9, 9};
        TovSpriteValue::SplitDigits(c.value, out, c.count);
        EXPECT_EQ(out, c.digits) << c.value << " in " << c.count;
    }
    std::vector<int> out;
    TovSpriteValue::SplitDigits(1, out, 1000);
    EXPECT_EQ(int(out.size()), TovSpriteValue::kMaxDigits);
}

TEST_F(SpriteValueRender, DrawsSeveralNumbersWithoutASign) {
    mValue.DrawRightAligned(300, 20, 0, 7, 3);    // 0 0 7 ending left of 300
    mValue.DrawLeftAligned(100, 40, 0, 2345, 3);  // 3 4 5 from 100
    mValue.DrawRightAligned(300, 60, 0, -42, 0);  // 4 2, no sign
    mValue.DrawLeftAligned(50, 80, 0, 1090, 0);   // 1 0 9 0
    mValue.DrawRightAligned(640, 100, 0, 918, 5); // 0 0 9 1 8 against the right edge
    ExpectRow(20, 300 - Width({0, 0, 7}), {0, 0, 7}, "7 in three digits");
    ExpectRow(40, 100, {3, 4, 5}, "2345 in three digits");
    ExpectRow(60, 300 - Width({4, 2}), {4, 2}, "-42");
    ExpectRow(80, 50, {1, 0, 9, 0}, "1090");
    ExpectRow(100, 640 - Width({0, 0, 9, 1, 8}), {0, 0, 9, 1, 8}, "918 in five digits");
}

TEST_F(SpriteValueRender, MissingDigitCellsAreSkipped) {
    TovSpriteValue shifted;
    shifted.SetSprite(&mSprite, 5); // digits 6-9 would need cells 11-14, which the sheet lacks
    shifted.DrawLeftAligned(10, 10, 0, 1606, 0);
    // 1 -> cell 6 (digit 5), 6 -> none, 0 -> cell 5 (digit 4), 6 -> none.
    ExpectRow(10, 10, {5, 4}, "cells 6 and 5 only");
    TovSpriteValue none;
    none.DrawRightAligned(100, 100, 0, 5, 0); // no sprite: nothing, no crash
}

} // namespace
