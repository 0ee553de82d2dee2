// The three button faces: hit areas, press offsets, pop-in and zoom, grow-in and hover lift.
#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "engine/util/TovMouse.h"
#include "game/shell/gui/ChoiceBarFace.h"
#include "game/shell/gui/ItemIconFace.h"
#include "game/shell/gui/SpriteButtonFace.h"
#include "platform/gfx/NullDevice.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/GraphicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace gfx = platform::gfx;

// Every test here draws on the null graphics backend in a window, so what a face draws can be read
// back from the device's draw records.
class ButtonFaceTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
    }
    // The reference dynamic_cast throws std::bad_cast if the device is not the null device, so a
    // wrong backend fails loudly instead of reading garbage.
    gfx::NullDevice& Null() { return dynamic_cast<gfx::NullDevice&>(*mDevice.GetDevice()); }

    // Left and right edge of the one quad drawn since the records were cleared.
    std::pair<float, float> DrawnSpan() {
        // Exactly one draw is expected; with none recorded the expectation fails and {0, 0} is
        // returned, so the loop never reads a missing draw.
        const auto& draws = Null().Draws();
        EXPECT_EQ(draws.size(), 1u);
        if (draws.empty())
            return {0, 0};
        // The bounds start beyond any screen coordinate so the first vertex sets both; a 100-pixel
        // cell gives hi - lo = 100.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : draws[0].vertices) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return {lo, hi};
    }
};

// A sheet whose cell 1 is 100 x 41 (cell 0 a small one in front of it), written for each test: each runs in
// a folder of its own.
std::string ButtonSheet() {
    // One grey over the whole picture, so only the geometry of the cells matters.
    const std::string picture = shelltest::WriteFixture(
        "btn.dgf", BuildDgf(shelltest::Picture(110, 41, [](int, int) { return 0xFF808080u; })));
    SprSheet sheet;
    sheet.pictures = {picture};
    // Cell 1 spans x 10 to 110 and y 0 to 41 with its origin at (50, 20), so a face placed at a
    // point has its area around that point rather than to its lower right.
    sheet.cells = {shelltest::Cell(0, 0, 10, 10, 0, 0), shelltest::Cell(10, 0, 110, 41, 50, 20)};
    sheet.animations = {{{0, 0}}};
    return shelltest::WriteFixture("btn.spr", SprWriter::BuildSpr(sheet));
}

TEST_F(ButtonFaceTest, SpriteButtonHitAreaIsTheCellAroundThePosition) {
    TovSprite sprites;
    ASSERT_EQ(sprites.Load(ButtonSheet().c_str()), TovSprite::kOk);
    SpriteButtonFace face(&sprites, 1);
    // The table probes each edge one pixel inside and one outside: relative to the position, x
    // hits from -50 to 49 and y from -20 to 19.
    struct Point {
        int x, y;
        bool hit;
    };
    // clang-format off
    const Point points[] = {
        {0, 0, true},
        {-50, 0, true}, {-51, 0, false}, {49, 0, true}, {50, 0, false},
        {0, -20, true}, {0, -21, false}, {0, 19, true}, {0, 20, false},
        {-50, -20, true}, {49, 19, true}, {49, 20, false},
    };
    // clang-format on
    for (const Point& p : points)
        EXPECT_EQ(face.HitTest(p.x, p.y), p.hit) << p.x << "," << p.y;

    // Index 7 is past the sheet's two cells, and a null sheet has no cell at all; both must report
    // no hit rather than fail.
    SpriteButtonFace missing(&sprites, 7);
    EXPECT_FALSE(missing.HitTest(0, 0)) << "a cell the sheet lacks is never hit";
    SpriteButtonFace none(nullptr, 0);
    EXPECT_FALSE(none.HitTest(0, 0));
}

TEST_F(ButtonFaceTest, SpriteButtonOffsetsFollowThePointerAndTheButton) {
    TovSprite sprites;
    ASSERT_EQ(sprites.Load(ButtonSheet().c_str()), TovSprite::kOk);
    // The face is handed to the button through a smart_ptr and not deleted here; the raw pointer
    // is kept only to read the offset.
    auto* face = new SpriteButtonFace(&sprites, 1);
    TovGUIButton button;
    button.SetListener(smart_ptr<TovGUIButton::Listener>(face));
    TovMouse mouse;
    mouse.SetArea(0, 0, 640, 480);
    button.SetMouse(&mouse);
    // At (320, 240), the point (330, 245) lies inside the cell's area while (500, 245) is 180
    // pixels right, past the right edge at +49.
    button.SetPosition(320, 240);

    // Expected offsets: -2 while hovered (lifted up and left), +2 while held on the button, 0 once
    // the held pointer leaves it, and still 0 on a release away from it.
    struct Step {
        const char* what;
        int x, y;
        bool down;
        int offset;
    };
    // clang-format off
    const Step steps[] = {
        {"enter",     330, 245, false, -2},
        {"press",     330, 245, true,   2},
        {"drag off",  500, 245, true,   0},
        {"release",   500, 245, false,  0},
    };
    // clang-format on
    for (const Step& s : steps) {
        // The button state is set before the position, and both before Update, so each Update sees
        // one complete pointer sample.
        mouse.SetButton(0, s.down);
        mouse.SetPosition(s.x, s.y);
        button.Update();
        EXPECT_EQ(face->GetOffset(), s.offset) << s.what;
    }

    // Drawn with the offset: held on the button, the cell moves 2 pixels right and down.
    mouse.SetPosition(320, 240);
    // Hover first and press on the next Update, reaching offset 2 by the same path as the table.
    button.Update();
    mouse.SetButton(0, true);
    button.Update();
    ASSERT_EQ(face->GetOffset(), 2);
    Null().ClearRecords();
    button.Draw();
    const auto [left, right] = DrawnSpan();
    // The width stays 100: the offset moves the cell and never stretches it.
    EXPECT_NEAR(right - left, 100.0f, 1e-3f);
    Null().ClearRecords();
    // Released on the face directly, outside Update; the next draw is expected 2 pixels left of
    // the held draw.
    face->OnRelease();
    button.Draw();
    EXPECT_NEAR(DrawnSpan().first, left - 2.0f, 1e-3f);
}

// Actions on an item icon and the scale they leave.
struct IconStep {
    const char* what;
    char action; // 'u' updates, 'e' enter, 'l' leave
    int updates;
    float scale;
    bool shown;
};

// The pop-in is linear over 20 frames (10 updates give 0.5, 19 give 0.95), the icon counts as
// shown only at full size, and an enter during the pop-in leaves no trace in the later steps.
TEST(ItemIconFace, PopInThenZoomWithoutJumps) {
    // clang-format off
    const IconStep steps[] = {
        {"10 frames into the pop-in",   'u', 10, 0.5f,  false},
        {"hover during the pop-in",     'e', 0,  0.5f,  false},
        {"19 frames",                   'u', 9,  0.95f, false},
        {"popped in",                   'u', 1,  1.0f,  true},
        {"hover",                       'e', 0,  1.0f,  true},
        {"5 frames zooming in",         'u', 5,  1.1f,  true},
        {"10 frames zooming in",        'u', 5,  1.2f,  true},
        {"stays zoomed",                'u', 30, 1.2f,  true},
        {"leave",                       'l', 0,  1.2f,  true},
        {"5 frames shrinking",          'u', 5,  1.1f,  true},
        {"hover again halfway",         'e', 0,  1.1f,  true},
        {"5 frames zooming in",         'u', 5,  1.15f, true},
        {"leave halfway",               'l', 0,  1.15f, true},
        {"5 frames shrinking",          'u', 5,  1.075f, true},
        {"10 frames shrinking",         'u', 5,  1.0f,  true},
    };
    // clang-format on
    ItemIconFace face;
    // Each enter or leave starts a 10-frame linear ramp from the current scale to its target, so
    // the scale never jumps: hovering at 1.1 ramps to 1.2 at 0.01 a frame (1.15 after 5), and
    // leaving at 1.15 ramps to 1.0 at 0.015 a frame (1.075, then 1.0).
    for (const IconStep& s : steps) {
        if (s.action == 'e')
            face.OnEnter();
        else if (s.action == 'l')
            face.OnLeave();
        for (int i = 0; i < s.updates; ++i)
            face.Update();
        // The tolerance absorbs the float error that builds up over many per-frame steps.
        EXPECT_NEAR(face.GetScale(), s.scale, 1e-5f) << s.what;
        EXPECT_EQ(face.IsShown(), s.shown) << s.what;
    }
}

TEST(ItemIconFace, TakesThePointerInsideItsCircleOnceShown) {
    ItemIconFace face;
    // Until the pop-in is over the icon takes no pointer at all, even at its centre.
    EXPECT_FALSE(face.HitTest(0, 0)) << "not yet shown";
    for (int i = 0; i < ItemIconFace::kPopInFrames; ++i)
        face.Update();
    struct Point {
        int x, y;
        bool hit;
    };
    // Hits lie inside a circle around the position with a radius between 44 and 45: (31, 31) is at
    // squared distance 1922, under 44 squared = 1936, while (32, 32) at 2048 is past 45 squared =
    // 2025.
    const Point points[] = {{0, 0, true},    {44, 0, true},  {45, 0, false}, {0, -44, true},
                            {0, -45, false}, {31, 31, true}, {32, 32, false}};
    for (const Point& p : points)
        EXPECT_EQ(face.HitTest(p.x, p.y), p.hit) << p.x << "," << p.y;
}

TEST(ChoiceBarFace, HitAreaIsTheBarAroundThePosition) {
    ChoiceBarFace face;
    struct Point {
        int x, y;
        bool hit;
    };
    // The bar is 512 x 32 around its position: x hits from -256 to 255 and y from -16 to 15.
    const Point points[] = {{-256, 0, true}, {-257, 0, false}, {255, 0, true}, {256, 0, false},
                            {0, -16, true},  {0, -17, false},  {0, 15, true},  {0, 16, false}};
    for (const Point& p : points)
        EXPECT_EQ(face.HitTest(p.x, p.y), p.hit) << p.x << "," << p.y;
}

TEST(ChoiceBarFace, GrowsOverTenFramesAndTakesHoverOnlyOnceGrown) {
    ChoiceBarFace face;
    // Before update k + 1 the width scale is k / 10, and an enter is refused at every step of the
    // growth, so hover cannot start on a half-drawn bar.
    for (int k = 0; k < ChoiceBarFace::kGrowFrames; ++k) {
        EXPECT_NEAR(face.GetWidthScale(), float(k) / 10.0f, 1e-6f) << k;
        face.OnEnter();
        EXPECT_FALSE(face.IsHovered()) << k;
        face.Update();
    }
    // Compared exactly: the last grow frame must land on 1.0 itself.
    EXPECT_EQ(face.GetWidthScale(), 1.0f);
    EXPECT_EQ(face.GetShift(), 0);
    face.OnEnter();
    EXPECT_TRUE(face.IsHovered());
    // Hovered, the bar is shifted by 5; a press clears the shift, a release while hovered gives it
    // back, and a click ends the hover.
    EXPECT_EQ(face.GetShift(), 5);
    face.OnPress();
    EXPECT_EQ(face.GetShift(), 0) << "held: not lifted";
    face.OnRelease();
    EXPECT_EQ(face.GetShift(), 5);
    face.OnClick();
    EXPECT_EQ(face.GetShift(), 0) << "a click ends the hover";
    face.OnEnter();
    face.OnLeave();
    EXPECT_FALSE(face.IsHovered());
}

TEST_F(ButtonFaceTest, ChoiceBarDrawsGrowingFromItsCentreAndADisabledBarNeverLifts) {
    // Draws the bar at (320, 200) into freshly cleared records and returns the single quad's left
    // and right edges.
    auto drawAt = [&](ChoiceBarFace& face) {
        Null().ClearRecords();
        face.Draw(320, 200);
        return DrawnSpan();
    };
    auto prepare = [](ChoiceBarFace& face) {
        const std::uint32_t white = 0xFFFFFFFFu;
        // A 512 x 32 text surface centred at (256, 16), the same size as the hit area, with all
        // four colours white.
        face.GetTextSurface().Set(nullptr, TovRect{0, 0, 512, 32}, 256, 16, 0, white, white, white, white);
    };

    ChoiceBarFace face;
    prepare(face);
    for (int k = 0; k < 5; ++k)
        face.Update();
    auto [left, right] = drawAt(face);
    // After 5 of the 10 grow frames the width is 256, half of 512, still centred on x = 320.
    EXPECT_NEAR(right - left, 256.0f, 1e-3f) << "half grown: half as wide";
    EXPECT_NEAR((left + right) / 2, 320.0f, 1.0f) << "around the centre";
    for (int k = 0; k < 5; ++k)
        face.Update();
    const float grownLeft = drawAt(face).first;
    face.OnEnter();
    // The hover shift of 5 moves the whole draw 5 pixels to the left.
    EXPECT_NEAR(drawAt(face).first, grownLeft - 5.0f, 1e-3f) << "hovered: 5 pixels left";

    ChoiceBarFace locked;
    prepare(locked);
    // A disabled bar still grows fully, but an enter leaves its shift at 0, so it draws where the
    // grown enabled bar drew before it was hovered.
    locked.SetDisabled(true);
    for (int k = 0; k < 10; ++k)
        locked.Update();
    locked.OnEnter();
    EXPECT_EQ(locked.GetShift(), 0);
    EXPECT_NEAR(drawAt(locked).first, grownLeft, 1e-3f);
}

} // namespace
