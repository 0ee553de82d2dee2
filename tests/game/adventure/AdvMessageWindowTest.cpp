// The message window on the OpenGL backend: where the name and text go, how many characters show
// in each frame, and a screenshot whose lit pixels all lie in the computed boxes.

#include "tests/support/GraphicsFixture.h"
#include "tests/support/Screenshot.h"

#include "game/adventure/AdvMessageWindow.h"

namespace gfx = platform::gfx;

namespace {

class AdvMessageWindowTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::OpenGL);
        ASSERT_EQ(CreateWindowed(), 0) << "no OpenGL device (is SDL_VIDEODRIVER=offscreen set?)";
        mDevice.ApplyScreenTransforms();
        ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    }
};

struct Box {
    int x, y, w, h;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

Box NameBox(const AdvMessageLine& line) {
    const auto& t = line.name.GetTextuer();
    return {line.nameX, line.nameY, line.name.HasText() ? t.GetMaxWidth() : 0,
            line.name.HasText() ? t.GetTextHeight() : 0};
}
Box TextBox(const AdvMessageLine& line) {
    const auto& t = line.text.GetTextuer();
    return {line.textX, line.textY, t.GetMaxWidth(), t.GetTextHeight()};
}

TEST_F(AdvMessageWindowTest, NameAndTextAreCentredAsAGroup) {
    AdvMessageWindow window;
    window.Show(320, 430, 12, 24, 5, "\x90\xE6\x90\xB6", "Hello there"); // "先生"
    const AdvMessageLine* line = window.GetLine();
    ASSERT_NE(line, nullptr);
    const Box name = NameBox(*line);
    const Box text = TextBox(*line);
    ASSERT_GT(name.w, 0);
    ASSERT_GT(text.w, 0);
    EXPECT_EQ(text.x - (name.x + name.w), 12) << "one character width between name and text";
    EXPECT_NEAR((name.x + text.x + text.w) / 2.0, 320.0, 1.0);
    EXPECT_NEAR(text.y + text.h / 2.0, 430.0, 1.0);
    EXPECT_EQ(name.y, text.y);

    // Without a name the text is centred half a character right of x.
    window.Show(320, 430, 12, 24, 5, "", "Hello there");
    const Box alone = TextBox(*window.GetLine());
    EXPECT_NEAR(alone.x + alone.w / 2.0, 326.0, 1.0);
}

TEST_F(AdvMessageWindowTest, VisibleCharactersPerFrame) {
    struct Step {
        int frames, visible;
    };
    AdvMessageWindow window;
    // Speed 5, four characters: the first at once, the last after 20 frames.
    window.Show(320, 430, 12, 24, 5, "", "ABCD");
    int moved = 0;
    for (const Step& s :
         {Step{0, 1}, Step{6, 1}, Step{7, 2}, Step{13, 2}, Step{14, 3}, Step{19, 3}, Step{20, 4}, Step{30, 4}}) {
        while (moved < s.frames) {
            window.Move();
            ++moved;
        }
        EXPECT_EQ(window.GetVisibleCount(), s.visible) << "after " << s.frames << " frames";
        EXPECT_EQ(window.IsComplete(), s.frames >= 20);
    }
    // Speed 0: the whole text after one frame.
    window.Show(320, 430, 12, 24, 0, "", "ABCD");
    EXPECT_EQ(window.GetVisibleCount(), 1);
    EXPECT_FALSE(window.IsComplete());
    window.Move();
    EXPECT_EQ(window.GetVisibleCount(), 4);
    EXPECT_TRUE(window.IsComplete());
    // Showing all mid-way completes in the next frame.
    window.Show(320, 430, 12, 24, 5, "", "ABCD");
    window.ShowAll();
    window.Move();
    EXPECT_EQ(window.GetVisibleCount(), 4);
    // An empty text is complete at once.
    window.Show(320, 430, 12, 24, 5, "A", "");
    EXPECT_TRUE(window.IsComplete());
}

TEST_F(AdvMessageWindowTest, TextPixelsLieInsideTheNameAndTextBoxes) {
    AdvMessageWindow window;
    window.Show(320, 430, 12, 24, 0, "\x90\xE6\x90\xB6", "\x82\xE6\x82\xA4\x82\xB1\x82\xBB ABC");
    window.Move();
    window.Draw();
    const auto pixels = screenshot::Save("adv_message_window");
    ASSERT_EQ(pixels.size(), 640u * 480u);
    const Box name = NameBox(*window.GetLine());
    const Box text = TextBox(*window.GetLine());
    int outside = 0, inName = 0, inText = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if ((pixels[std::size_t(y) * 640 + x] & 0xFFFFFF) == 0)
                continue;
            if (name.Holds(x, y))
                ++inName;
            else if (text.Holds(x, y))
                ++inText;
            else
                ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inName, 20);
    EXPECT_GT(inText, 50);

    // Hidden text draws nothing.
    ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
    window.SetTextVisible(false);
    window.Draw();
    int lit = 0;
    for (const std::uint32_t p : screenshot::ReadBackBuffer())
        lit += (p & 0xFFFFFF) != 0;
    EXPECT_EQ(lit, 0);
}

} // namespace
