// The sprite cursor on the headless device: the system cursor's show counter, what is drawn where,
// shapes and the shape stack.
#include "game/shell/MouseCursor.h"
#include "engine/task/TovTaskManager.h"
#include "platform/gfx/NullDevice.h"
#include "platform/input/Mouse.h"
#include "platform/input/VirtualKeys.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/GraphicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace gfx = platform::gfx;

// The counter as it stands, left unchanged.
int ShowCounter() {
    platform::input::ShowCursor(true);
    return platform::input::ShowCursor(false);
}

// Animation n shows cell n; the cells are 4, 6 and 8 pixels wide, so a drawn quad names its animation.
// Written for each test: each runs in a folder of its own.
std::string CursorSheet() {
    const std::string picture = shelltest::WriteFixture(
        "cur.dgf", BuildDgf(shelltest::Picture(20, 4, [](int, int) { return 0xFFFFFFFFu; })));
    SprSheet sheet;
    sheet.pictures = {picture};
    sheet.cells = {shelltest::Cell(0, 0, 4, 4, 0, 0), shelltest::Cell(4, 0, 10, 4, 0, 0),
                   shelltest::Cell(10, 0, 18, 4, 0, 0)};
    sheet.animations = {{{0, 0}}, {{1, 0}}, {{2, 0}}};
    return shelltest::WriteFixture("cur.spr", SprWriter::BuildSpr(sheet));
}

class MouseCursorTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
    }

    gfx::NullDevice& Null() { return dynamic_cast<gfx::NullDevice&>(*mDevice.GetDevice()); }

    // Starts a cursor on the test sheet over the whole 640 x 480 area.
    void StartCursor(MouseCursor& cursor) {
        cursor.SetWindow(nullptr, TovRect{0, 0, 640, 480});
        ASSERT_EQ(cursor.Start(0x40200001, 0x9e000000, false), 0);
        cursor.LoadSprite(CursorSheet().c_str());
        cursor.SetShape(0);
    }

    // One frame at (x, y): move, then draw. The drawn quad's width, or 0 when nothing was drawn.
    int Frame(MouseCursor& cursor, int x, int y) {
        mInput.Get().SetMousePosition(x, y);
        Null().ClearRecords();
        cursor.Move();
        cursor.Draw();
        const auto& draws = Null().Draws();
        if (draws.empty())
            return 0;
        EXPECT_EQ(draws.size(), 1u);
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : draws[0].vertices) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return int(hi - lo + 0.5f);
    }

    TovTaskManager::Scoped mTasks;
    shelltest::ScopedInput mInput;
};

TEST_F(MouseCursorTest, TheSystemCursorIsHiddenOnlyInsideAndTheCounterComesBack) {
    struct Step {
        int x, y;
        int counterChange; // against the counter before the cursor existed
        bool drawn;
    };
    // clang-format off
    const Step steps[] = {
        {10, 10, -1, true},
        {20, 30, -1, true},   // still inside: no second hide
        {700, 10, 0, false},
        {800, 900, 0, false}, // still outside: no second show
        {639, 479, -1, true},
        {640, 479, 0, false},
        {-1, 0, 0, false},
        {0, 0, -1, true},
    };
    // clang-format on
    const int before = ShowCounter();
    {
        MouseCursor cursor;
        StartCursor(cursor);
        for (const Step& s : steps) {
            EXPECT_EQ(Frame(cursor, s.x, s.y) != 0, s.drawn) << s.x << "," << s.y;
            EXPECT_EQ(ShowCounter() - before, s.counterChange) << s.x << "," << s.y;
            EXPECT_EQ(cursor.GetMouse().IsInside(), s.drawn);
        }
    }
    EXPECT_EQ(ShowCounter(), before) << "destroyed while inside: its hide is undone";
    {
        MouseCursor cursor;
        StartCursor(cursor);
        Frame(cursor, 700, 10);
    }
    EXPECT_EQ(ShowCounter(), before) << "destroyed while outside: nothing to undo";
}

TEST_F(MouseCursorTest, ButtonsComeFromTheInputsMouseKeys) {
    MouseCursor cursor;
    StartCursor(cursor);
    mInput.Get().SetKey(platform::input::Vk::LButton, true);
    Frame(cursor, 5, 5);
    EXPECT_TRUE(cursor.GetMouse().IsDown(0));
    EXPECT_TRUE(cursor.GetMouse().IsPressed(0));
    EXPECT_FALSE(cursor.GetMouse().IsDown(1));
    mInput.Get().SetKey(platform::input::Vk::RButton, true);
    Frame(cursor, 5, 5);
    EXPECT_FALSE(cursor.GetMouse().IsPressed(0));
    EXPECT_TRUE(cursor.GetMouse().IsPressed(1));
    EXPECT_EQ(cursor.GetMouse().GetX(), 5);
}

TEST_F(MouseCursorTest, ShapesAndTheShapeStack) {
    MouseCursor cursor;
    StartCursor(cursor);
    EXPECT_EQ(Frame(cursor, 100, 100), 4);

    cursor.SetShape(-1);
    EXPECT_EQ(Frame(cursor, 100, 100), 0) << "shape -1 draws nothing";
    EXPECT_EQ(cursor.GetSprite().GetAnimation(), 0) << "and keeps the animation";
    cursor.SetShape(2);
    EXPECT_EQ(Frame(cursor, 100, 100), 8);

    cursor.PushShape(1);
    EXPECT_EQ(Frame(cursor, 100, 100), 6);
    cursor.PopShape();
    EXPECT_EQ(cursor.GetShape(), 2);
    EXPECT_EQ(Frame(cursor, 100, 100), 8);
    cursor.PopShape();
    EXPECT_EQ(cursor.GetShape(), 2) << "an empty stack keeps the shape";

    cursor.PushShape(-1);
    cursor.PushShape(1);
    EXPECT_EQ(cursor.GetSavedShapeCount(), 2u);
    cursor.LoadSprite(CursorSheet().c_str());
    EXPECT_EQ(cursor.GetSavedShapeCount(), 0u);
    EXPECT_EQ(cursor.GetShape(), 1);
    cursor.PopShape();
    EXPECT_EQ(cursor.GetShape(), 1);
}

} // namespace
