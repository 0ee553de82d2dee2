// The menu pieces: the slide ramp, the forward and back panel slides with the pending panel, the
// result and sound convention of button panels, the right mouse button, buttons without a pointer,
// and the full-screen dim layer.
#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovTaskManager.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/DimLayer.h"
#include "game/menus/MenuButtonPanel.h"
#include "game/menus/MenuCaptionLayer.h"
#include "game/menus/MenuSound.h"
#include "game/menus/PanelSwitcher.h"
#include "game/menus/SlideRamp.h"
#include "platform/gfx/NullDevice.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using menutest::MenuFixture;

// Gives the start, the target, the frame count and the number of Step calls, then the Value and
// Done expected after them.
struct RampCase {
    const char* what;
    int from, to, frames, steps;
    int value;
    bool done;
};

// A step is the total distance times steps over frames, truncated toward zero. For example, -640 ×
// 1 / 30 = -21.33 gives -21, and 640 down to 0 gives 640 - 21 = 619.
TEST(SlideRamp, ValuesAlongTheRamp) {
    // clang-format off
    const RampCase cases[] = {
        {"0 frames: the target at once",        0, -640,  0,  0, -640, true},
        {"0 frames stays at the target",        0, -640,  0,  5, -640, true},
        {"before the first step: the start",    0, -640, 30,  0,    0, false},
        {"one step truncates toward zero",      0, -640, 30,  1,  -21, false},
        {"half way",                            0, -640, 30, 15, -320, false},
        {"last step: the target",               0, -640, 30, 30, -640, true},
        {"steps past the end keep the target",  0, -640, 30, 45, -640, true},
        {"upward, truncated down",            640,    0, 30,  1,  619, false},
        {"negative frames act as 0",           10,   20, -3,  0,   20, true},
    };
    // clang-format on
    for (const RampCase& c : cases) {
        SlideRamp ramp;
        ramp.Set(c.from, c.to, c.frames);
        for (int i = 0; i < c.steps; ++i)
            ramp.Step();
        EXPECT_EQ(ramp.Value(), c.value) << c.what;
        EXPECT_EQ(ramp.Done(), c.done) << c.what;
    }
    // Both axes step together: y covers 480 over 30 frames, so it falls 16 per step, giving 464.
    SlideRamp2D both;
    both.Set(0, 480, -640, 0, 30);
    both.Step();
    EXPECT_EQ(both.x.Value(), -21);
    EXPECT_EQ(both.y.Value(), 464);
    EXPECT_FALSE(both.Done());
}

// Records where the last placement put the panel and counts Idle calls. The switcher test reads
// slide positions and retirement from these.
class PositionPanel : public SlidePanel {
public:
    void Draw() override {}
    void BuildWidgets(int) override {}
    void Idle() override { ++idles; }
    void PlaceWidgets(int x, int y) override { at = {x, y}; }
    std::pair<int, int> at{-1, -1};
    int idles = 0;
};

class PanelSwitcherTest : public ::testing::Test {
protected:
    // Installs a private task manager so the panels' move and draw tasks register with it. The
    // previous manager is put back in TearDown.
    void SetUp() override {
        mOld = TovTaskManager::Install(&mTasks);
        a.Start(10, 20, false);
        b.Start(11, 21, false);
    }
    void TearDown() override { TovTaskManager::Install(mOld); }
    TovTaskManager mTasks;
    TovTaskManager* mOld = nullptr;
    PositionPanel a, b;
    PanelSwitcher switcher;
};

TEST_F(PanelSwitcherTest, ForwardAndBackSlidePositionsAndThePendingPanel) {
    struct Expect {
        int frame, incoming, outgoing;
    };
    // With no current panel, nothing is left pending. After 30 moves, a rests at the origin.
    switcher.ShowForward(nullptr, a, 30);
    EXPECT_TRUE(a.GetMoveTask().IsRegistered());
    EXPECT_EQ(switcher.GetPending(), nullptr);
    for (int k = 1; k <= 30; ++k)
        a.Move();
    EXPECT_EQ(a.at, std::make_pair(0, 0));

    // Going forward, b enters from the right (640 - 21 = 619 on frame 1) while a leaves to the
    // left. Panel a stays pending, with its move task registered, for the whole slide.
    switcher.ShowForward(&a, b, 30);
    EXPECT_TRUE(b.GetMoveTask().IsRegistered());
    EXPECT_EQ(switcher.GetPending(), &a);
    const Expect forward[] = {{1, 619, -21}, {15, 320, -320}, {30, 0, -640}};
    std::size_t next = 0;
    for (int k = 1; k <= 30; ++k) {
        switcher.CheckPending();
        EXPECT_TRUE(a.GetMoveTask().IsRegistered()) << "still sliding on frame " << k;
        a.Move();
        b.Move();
        if (next < std::size(forward) && forward[next].frame == k) {
            EXPECT_EQ(b.at.first, forward[next].incoming) << "frame " << k;
            EXPECT_EQ(a.at.first, forward[next].outgoing) << "frame " << k;
            ++next;
        }
    }
    // Only the CheckPending after the slide retires a: both of its tasks are unregistered and the
    // pending slot is cleared. Idle is never called on the retired panel.
    switcher.CheckPending(); // the first frame after the slide
    EXPECT_FALSE(a.GetMoveTask().IsRegistered());
    EXPECT_FALSE(a.GetDrawTask().IsRegistered());
    EXPECT_EQ(switcher.GetPending(), nullptr);
    EXPECT_EQ(a.idles, 0);

    switcher.ShowBack(a, &b, 30);
    EXPECT_TRUE(a.GetMoveTask().IsRegistered());
    // Going back mirrors the forward slide: a comes in from the left and b leaves to the right.
    const Expect back[] = {{1, -619, 21}, {15, -320, 320}, {30, 0, 640}};
    next = 0;
    for (int k = 1; k <= 30; ++k) {
        switcher.CheckPending();
        a.Move();
        b.Move();
        if (next < std::size(back) && back[next].frame == k) {
            EXPECT_EQ(a.at.first, back[next].incoming) << "frame " << k;
            EXPECT_EQ(b.at.first, back[next].outgoing) << "frame " << k;
            ++next;
        }
    }
    switcher.CheckPending();
    EXPECT_FALSE(b.GetMoveTask().IsRegistered());
}

// A panel shaped like the title's level choice: two confirming buttons, one back button, one silent.
const ButtonRow kRows[] = {{0, 320, 230, 14}, {1, 320, 300, 15}, {2, 544, 408, 20}, {3, 100, 100, 5}};
// Each action maps a button id to a result and a sound. Button 3 gives a result but stays silent.
const ButtonAction kActions[] = {
    {0, 1, menu_sound::kConfirm}, {1, 2, menu_sound::kConfirm}, {2, 3, menu_sound::kBack}, {3, 4, menu_sound::kSilent}};
const FixedCell kCells[] = {{320, 94, 13}};

class ButtonPanelTest : public MenuFixture {};

// Results persist until something sets a new one, so moving the pointer away leaves 1. The right
// edge of the hit area is exclusive: 369 still hits button 1, but 370 does not.
TEST_F(ButtonPanelTest, EventsSetResultsAndSoundAsTheConventionSays) {
    MenuButtonPanel panel(MenuButtonPanelLayout{"title.spr", kRows, kActions, kCells, 3}, &host.cursor, &host);
    ASSERT_EQ(panel.Start(1, 2, false), 0);
    panel.BuildWidgets(0);
    struct Step {
        const char* what;
        int x, y;
        bool down;
        int result;
        std::vector<int> effects;
    };
    // clang-format off
    const Step steps[] = {
        {"pointer enters button 0: event 2",  320, 230, false, 0, {menu_sound::kHover}},
        {"press: event 3, silent",            320, 230, true,  0, {}},
        {"release on it: events 4 and 5",     320, 230, false, 1, {menu_sound::kConfirm}},
        {"pointer leaves: event 1, silent",   639, 479, false, 1, {}},
        {"back button hover",                 544, 408, false, 1, {menu_sound::kHover}},
        {"back button press",                 544, 408, true,  1, {}},
        {"back button click: effect 2",       544, 408, false, 3, {menu_sound::kBack}},
        {"silent button hover",               100, 100, false, 3, {menu_sound::kHover}},
        {"silent button press",               100, 100, true,  3, {}},
        {"silent button click",               100, 100, false, 4, {}},
        {"the right cell edge is outside",    370, 300, false, 4, {}},
        {"left of it is button 1",            369, 300, false, 4, {menu_sound::kHover}},
    };
    // clang-format on
    for (const Step& s : steps) {
        // Effects are taken after every frame, so each row sees only the sounds its own frame
        // caused.
        Frame(panel, s.x, s.y, s.down);
        EXPECT_EQ(panel.GetResult(), s.result) << s.what;
        EXPECT_EQ(host.TakeEffects(), s.effects) << s.what;
    }
}

TEST_F(ButtonPanelTest, RightButtonBacksOutOnlyWhenNotSlidingAndOnlyWithABackResult) {
    MenuButtonPanel panel(MenuButtonPanelLayout{"title.spr", kRows, kActions, kCells, 3}, &host.cursor, &host);
    ASSERT_EQ(panel.Start(1, 2, false), 0);
    panel.BuildWidgets(0);
    // This is a two-frame slide, and both frames of the right press fall inside it, so the press
    // is ignored.
    panel.StartSlide(640, 0, 0, 0, 2);
    RightPress(panel); // both frames are slide frames
    EXPECT_EQ(panel.GetResult(), 0);
    EXPECT_TRUE(host.TakeEffects().empty());
    Frame(panel, 639, 479, false, true);
    EXPECT_EQ(panel.GetResult(), 3);
    EXPECT_EQ(host.TakeEffects(), std::vector<int>{menu_sound::kBack});
    panel.SetResult(0);
    // The right button reacts to a new press, not to being held.
    Frame(panel, 639, 479, false, true); // held: no new press
    EXPECT_EQ(panel.GetResult(), 0);
    EXPECT_TRUE(host.TakeEffects().empty());

    // This layout has no cells and 0 in the last field. The right button then gives no result and
    // plays no sound.
    MenuButtonPanel mainMenu(MenuButtonPanelLayout{"title.spr", kRows, kActions, {}, 0}, &host.cursor, &host);
    ASSERT_EQ(mainMenu.Start(1, 2, false), 0);
    mainMenu.BuildWidgets(0);
    RightPress(mainMenu);
    EXPECT_EQ(mainMenu.GetResult(), 0);
    EXPECT_TRUE(host.TakeEffects().empty());
}

TEST_F(ButtonPanelTest, PlacementFollowsTheSlideAndFixedCellsDrawAtTheOrigin) {
    MenuButtonPanel panel(MenuButtonPanelLayout{"title.spr", kRows, kActions, kCells, 3}, &host.cursor, &host);
    ASSERT_EQ(panel.Start(1, 2, false), 0);
    panel.BuildWidgets(0);
    // After one Move of a 30-frame slide from 640, the origin is at 619. Buttons are placed at the
    // origin plus their row position.
    panel.StartSlide(640, 0, 0, 0, 30);
    panel.Move();
    EXPECT_EQ(panel.GetButton(2).GetX(), 619 + 544);
    EXPECT_EQ(panel.GetButton(2).GetY(), 408);
    auto& null = dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice());
    // The draw records are cleared so only this Draw call's records are inspected.
    null.ClearRecords();
    panel.Draw();
    ASSERT_FALSE(null.Draws().empty());
    // The fixed cell (100 x 40, centred) comes first, at origin (619, 0) + (320, 94).
    float left = 1e9f, top = 1e9f;
    // The smallest vertex coordinates give the quad's left and top edges.
    for (const auto& v : null.Draws()[0].vertices) {
        left = std::min(left, v.x);
        top = std::min(top, v.y);
    }
    // Vertices sit half a pixel up-left, on the pixel grid's corners.
    EXPECT_FLOAT_EQ(left, 619 + 320 - 50 - 0.5f);
    EXPECT_FLOAT_EQ(top, 94 - 20 - 0.5f);
}

TEST_F(ButtonPanelTest, ASpriteButtonWithoutCursorNeverReacts) {
    TovSprite sprite;
    ASSERT_EQ(sprite.Load("title.spr"), TovSprite::kOk);
    TovGUIManagerBase gui;
    std::vector<std::pair<int, int>> events;
    struct Sink {
        std::vector<std::pair<int, int>>* events;
        void On(int id, int event) { events->emplace_back(id, event); }
    } sink{&events};
    // Sink collects every (id, event) pair the manager reports through its callback.
    gui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<Sink>(&sink, &Sink::On)));
    TovGUIButton withMouse, without;
    AddSpriteButton(withMouse, &sprite, ButtonRow{4, 100, 100, 0}, &host.cursor, gui);
    // This button is registered under id 5 but given no cursor.
    AddSpriteButton(without, &sprite, ButtonRow{5, 300, 100, 0}, nullptr, gui);
    EXPECT_EQ(gui.GetParts(5), &without);
    EXPECT_EQ(without.GetMouse(), nullptr);
    EXPECT_EQ(withMouse.GetX(), 100);
    // At each x, the loop hovers, presses and releases. Every recorded event must come from id 4,
    // so the cursorless button at 300 never reports anything.
    for (int x : {100, 300})
        for (bool down : {false, true, false}) {
            Mouse().SetButton(0, down);
            Mouse().SetPosition(x, 100);
            gui.Update();
        }
    for (const auto& e : events)
        EXPECT_EQ(e.first, 4) << "event " << e.second;
    EXPECT_FALSE(events.empty());
}

TEST_F(ButtonPanelTest, DimLayerIsAnUntexturedFullScreenQuadInItsColour) {
    // Each colour draws one quad spanning x -0.5 to 639.5, which is 640 pixels shifted half a
    // pixel. Every vertex carries the colour.
    for (std::uint32_t colour : {0x7f000000u, 0xb2000000u}) {
        DimLayer dim(colour);
        ASSERT_EQ(dim.Start(1, 2, false), 0);
        auto& null = dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice());
        null.ClearRecords();
        dim.Draw();
        ASSERT_EQ(null.Draws().size(), 1u);
        EXPECT_FALSE(dim.GetSurface().IsTextured());
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : null.Draws()[0].vertices) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
            EXPECT_EQ(v.color, colour);
        }
        EXPECT_FLOAT_EQ(lo, -0.5f);
        EXPECT_FLOAT_EQ(hi, 639.5f);
    }
}

TEST_F(ButtonPanelTest, CaptionLayerDrawsItsDarkQuadThenTheCaption) {
    MenuCaptionLayer caption;
    ASSERT_EQ(caption.Start(1, 2, false), 0);
    caption.SetCaption("\x83\x81\x83\x6a\x83\x85\x81\x5b"); // メニュー
    ASSERT_TRUE(caption.GetDrawer().HasText());
    auto& null = dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice());
    null.ClearRecords();
    caption.Draw();
    // The dark quad is drawn first, then the caption. The caption's top-left corner lands at (30,
    // 416), offset by half a pixel.
    ASSERT_EQ(null.Draws().size(), 2u);
    EXPECT_EQ(null.Draws()[0].vertices[0].color, MenuCaptionLayer::kColor);
    float left = 1e9f, top = 1e9f;
    for (const auto& v : null.Draws()[1].vertices) {
        left = std::min(left, v.x);
        top = std::min(top, v.y);
    }
    EXPECT_FLOAT_EQ(left, 30 - 0.5f);
    EXPECT_FLOAT_EQ(top, 416 - 0.5f);
}

} // namespace
