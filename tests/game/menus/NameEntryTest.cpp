// Name entry: the name box's editing rules, switching between the two boxes, keys frame by frame,
// and Japanese text through the input method from scripted editing and input events.
#include "engine/text/TovTextInputBox.h"
#include "game/menus/MenuSound.h"
#include "game/menus/NameEntryPanel.h"
#include "game/menus/NameTextBox.h"
#include "game/menus/ShiftJis.h"
#include "game/shell/KeyboardState.h"
#include "platform/gfx/NullDevice.h"
#include "platform/input/Ime.h"
#include "platform/input/InputState.h"
#include "platform/input/VirtualKeys.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Window.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace os = platform::os;
namespace Vk = platform::input::Vk;

const std::string kKan = "\x8A\xBF";  // 漢
const std::string kJi = "\x8E\x9A";   // 字
const std::string kHalfA = "\xB1";    // half-width ｱ, one byte
const std::string kLoneLead = "\x82"; // a lead byte with nothing after it

// One edit on the box: text is used only by kInsert and n only by kMove.
struct BoxStep {
    enum Op { kInsert, kBackspace, kMove, kHome, kEnd } op;
    std::string text = {};
    int n = 0;
};

// The text and caret expected after every step has run; what labels the failure.
struct BoxCase {
    const char* what;
    std::vector<BoxStep> steps;
    std::string text;
    int caret;
};

TEST(NameTextBox, EditingRules) {
    using S = BoxStep;
    // Four double-byte characters, 8 bytes, exactly the box's limit.
    const std::string four = kKan + kJi + kKan + kJi;
    // clang-format off
    const BoxCase cases[] = {
        {"10 bytes are cut to 8",                  {{S::kInsert, "ABCDEFGHIJ"}},                "ABCDEFGH", 8},
        {"a fifth double-byte character is dropped", {{S::kInsert, "A" + four}},               "A" + kKan + kJi + kKan, 7},
        {"7 bytes and a double-byte character",    {{S::kInsert, "ABCDEFG"}, {S::kInsert, kKan}}, "ABCDEFG", 7},
        {"then a letter fills byte 8",             {{S::kInsert, "ABCDEFG"}, {S::kInsert, kKan}, {S::kInsert, "H"}}, "ABCDEFGH", 8},
        {"insert in the middle: caret after it",   {{S::kInsert, "ABCD"}, {S::kHome}, {S::kMove, "", 2}, {S::kInsert, kKan}}, "AB" + kKan + "CD", 4},
        {"Backspace at the start removes the first", {{S::kInsert, kKan + "B"}, {S::kHome}, {S::kBackspace}}, "B", 0},
        {"Backspace removes a whole character",    {{S::kInsert, "A" + kKan}, {S::kBackspace}},  "A", 1},
        {"caret over half-width kana is one byte", {{S::kInsert, kHalfA + kHalfA + "B"}, {S::kHome}, {S::kMove, "", 2}}, kHalfA + kHalfA + "B", 2},
        {"caret stops at a lone final lead byte",  {{S::kInsert, "A" + kLoneLead}, {S::kHome}, {S::kMove, "", 5}}, "A" + kLoneLead, 2},
        {"Backspace removes the lone lead byte",   {{S::kInsert, "A" + kLoneLead}, {S::kBackspace}}, "A", 1},
        {"left past the start stays at 0",         {{S::kInsert, kKan}, {S::kMove, "", -3}},     kKan, 0},
        {"left over a double-byte character",      {{S::kInsert, "A" + kKan + "B"}, {S::kMove, "", -1}}, "A" + kKan + "B", 3},
        {"control bytes are dropped",              {{S::kInsert, std::string("A\x01\x1f" "B\n")}}, "AB", 2},
        {"end and home",                           {{S::kInsert, "ABC"}, {S::kHome}, {S::kEnd}}, "ABC", 3},
    };
    // clang-format on
    for (const BoxCase& c : cases) {
        // Each case starts on a fresh box, so no case sees what an earlier one left behind.
        NameTextBox box;
        // The cases show the limit is 8 bytes. A character that would cross it is dropped whole,
        // never split, as when "A" plus four double-byte characters keeps 7 bytes.
        box.SetMaximum(NameEntryPanel::kNameBytes);
        for (const BoxStep& s : c.steps) {
            switch (s.op) {
            case BoxStep::kInsert:
                box.Insert(s.text);
                break;
            case BoxStep::kBackspace:
                box.Backspace();
                break;
            case BoxStep::kMove:
                box.MoveCaret(s.n);
                break;
            case BoxStep::kHome:
                box.CaretHome();
                break;
            case BoxStep::kEnd:
                box.CaretEnd();
                break;
            }
        }
        EXPECT_EQ(box.GetText(), c.text) << c.what;
        EXPECT_EQ(box.GetCaret(), c.caret) << c.what;
    }
}

class NameEntryTest : public menutest::MenuFixture {
protected:
    // The input state, IME and event source are process-wide and are installed before the panel
    // starts. Start must return 0. The empty names give every test empty boxes, while the presets
    // wait for the preset button.
    void SetUp() override {
        MenuFixture::SetUp();
        platform::input::SetCurrentInput(&mInput);
        os::ClearMessageQueue();
        platform::input::SetCurrentIme(&mIme);
        os::SetEventSource(&mSource);
        mPanel.Attach(&mBox, &mKeyboard);
        mPanel.SetPresets("ABCDEFGHIJ", kKan);
        ASSERT_EQ(mPanel.Start(1, 2, false), 0);
        mPanel.BuildWidgets(0);
        mPanel.StartSlide(0, 0, 0, 0, 0);
        mPanel.SetNames("", "");
    }
    void TearDown() override {
        // Teardown runs in the opposite order from SetUp: the window is detached and text input
        // ended before the source and IME are unset. This way nothing keeps pointing at these
        // members once they are destroyed.
        mBox.AttachWindow(nullptr);
        platform::input::EndTextInput();
        os::SetEventSource(nullptr);
        platform::input::SetCurrentIme(nullptr);
        os::ClearMessageQueue();
        platform::input::SetCurrentInput(nullptr);
        MenuFixture::TearDown();
    }
    // One frame: the keys given are down (all others up), the pump takes the events, the keyboard is
    // sampled, the panel moves.
    void Frame(std::vector<int> keys, std::vector<os::InputEvent> events = {}) {
        // Every key is released first, so a key missing from the list counts as released in this
        // frame.
        mInput.ReleaseAll();
        for (int vk : keys)
            mInput.SetKey(vk, true);
        // The events are pumped before the keyboard is sampled, so the IME's state is current when
        // the panel moves.
        mSource.AddFrame(std::move(events));
        os::WindowMessage message;
        while (os::PeekMessage(message, true)) {
        }
        mKeyboard.Execute();
        mPanel.Move();
    }
    // A press frame and then a release frame. A held key types only once, so this is what lets the
    // same key type again.
    void Type(int vk) {
        Frame({vk});
        Frame({});
    }
    std::string Upper() const { return mPanel.GetUpper().GetText(); }
    std::string Lower() const { return mPanel.GetLower().GetText(); }

    platform::input::InputState mInput;
    platform::input::Ime mIme;
    os::ScriptedEventSource mSource;
    os::Window mWindow; // a handle only: never created
    KeyboardState mKeyboard;
    TovTextInputBox mBox;
    // host belongs to MenuFixture, the base, so it exists before this member is built.
    NameEntryPanel mPanel{&host.cursor, &host};
};

TEST_F(NameEntryTest, PresetsAreCutAndTheUpperBoxStartsActive) {
    mPanel.SetNames("ABCDEFGHIJ", kKan);
    // The preset "ABCDEFGHIJ" is cut to the 8-byte limit.
    EXPECT_EQ(Upper(), "ABCDEFGH");
    EXPECT_EQ(Lower(), kKan);
    EXPECT_TRUE(mPanel.IsUpperActive());
    EXPECT_EQ(mPanel.GetUpper().GetCaret(), 0);
    EXPECT_TRUE(mPanel.GetUpper().IsCaretVisible());
    EXPECT_FALSE(mPanel.GetLower().IsCaretVisible());
    EXPECT_EQ(mPanel.GetUpper().GetX(), 224);
    EXPECT_EQ(mPanel.GetLower().GetY(), 215);
}

TEST_F(NameEntryTest, TheCaretMovesBetweenTheBoxes) {
    for (int i = 0; i < 4; ++i)
        mPanel.InsertText(kKan);
    EXPECT_EQ(Upper(), kKan + kKan + kKan + kKan);
    // Once the upper box reaches its 8 bytes, typing moves on to the lower box by itself.
    EXPECT_FALSE(mPanel.IsUpperActive()) << "four double-byte characters fill the upper box";
    EXPECT_TRUE(mPanel.GetLower().IsCaretVisible());
    EXPECT_FALSE(mPanel.GetUpper().IsCaretVisible());
    mPanel.InsertText(kJi);
    EXPECT_EQ(Lower(), kJi);
    // The feed mark follows the caret at 16 pixels per byte. After one double-byte character in
    // the lower box, that is 224 + 32.
    EXPECT_EQ(mPanel.GetFeed().GetX(), 224 + 2 * 16);
    EXPECT_EQ(mPanel.GetFeed().GetY(), 215);

    mPanel.MoveCaret(-1); // lower position 1 -> 0: to the end of the upper box
    EXPECT_TRUE(mPanel.IsUpperActive());
    EXPECT_EQ(mPanel.GetUpper().GetCaret(), 8);
    mPanel.MoveCaret(1); // the upper caret at its end: to the lower box's start
    EXPECT_FALSE(mPanel.IsUpperActive());
    EXPECT_EQ(mPanel.GetLower().GetCaret(), 0);
    mPanel.Backspace(); // at the lower start: back to the upper end, nothing removed
    EXPECT_TRUE(mPanel.IsUpperActive());
    EXPECT_EQ(Upper().size(), 8u);
    EXPECT_EQ(Lower(), kJi);
    EXPECT_EQ(mPanel.GetFeed().GetX(), 224 + 8 * 16);
    // A double-byte character goes as a whole: 8 bytes become 6.
    mPanel.Backspace();
    EXPECT_EQ(Upper(), kKan + kKan + kKan);

    mPanel.SetNames("ABCDEFG", "");
    // The caret moves from 0 to the text end at 7 and passes on, although the upper box still has
    // room for one byte.
    mPanel.MoveCaret(7);
    EXPECT_FALSE(mPanel.IsUpperActive()) << "the upper caret at its text end moves on";
}

TEST_F(NameEntryTest, KeysFrameByFrame) {
    Frame({}); // nothing happens while input is off
    // Before SetActive(true) the panel ignores keys.
    Type('A');
    EXPECT_EQ(Upper(), "");
    mPanel.SetActive(true);
    Type('A');
    Type('Z');
    EXPECT_EQ(Upper(), "AZ");
    Frame({Vk::Shift, Vk::LShift, 'B'}); // the lowest code is Shift: nothing is typed
    Frame({});
    EXPECT_EQ(Upper(), "AZ");
    Type(Vk::Left);
    EXPECT_EQ(mPanel.GetUpper().GetCaret(), 1);
    // With the caret at 1, Back removes the 'A' before it.
    Type(Vk::Back);
    EXPECT_EQ(Upper(), "Z");
    Type(Vk::Right); // the caret reaches the upper text's end: on to the lower box
    EXPECT_FALSE(mPanel.IsUpperActive());
    Frame({'C'});
    Frame({'C'}); // held: typed once
    EXPECT_EQ(Lower(), "C");
    Frame({'1'}); // other keys do nothing
    EXPECT_EQ(Upper(), "Z");
    EXPECT_EQ(Lower(), "C");
    // Typing, editing and moving between boxes play no sound.
    EXPECT_TRUE(host.TakeEffects().empty());

    Frame({}); // the right mouse button backs out, with effect 2
    Mouse().SetButton(1, true);
    // The right button is read from the mouse when the panel moves, with no keyboard frame needed.
    mPanel.Move();
    EXPECT_EQ(mPanel.GetResult(), NameEntryPanel::kBack);
    EXPECT_EQ(host.TakeEffects(), std::vector<int>{menu_sound::kBack});
    Mouse().SetButton(1, false);
}

TEST_F(NameEntryTest, ButtonsEditAndDecide) {
    mPanel.SetPresets("AB", "CD");
    mPanel.SetNames("XY", "");
    struct Case {
        int id;
        std::string upper, lower;
        int result;
        int effect;
    };
    // The cases run in order on one panel, each starting from the names the previous one left.
    // Button 3 deletes at caret 0, which removes the first character (see the box rules). Button 4
    // clears the presets that button 2 loaded.
    const Case cases[] = {{1, "XY", "", 0, 1}, {3, "Y", "", 0, 1}, {2, "AB", "CD", 0, 1},
                          {4, "", "", 0, 1},   {5, "", "", 1, 2},  {6, "", "", 2, 1}};
    for (const Case& c : cases) {
        mPanel.OnGuiEvent(c.id, 2);
        mPanel.OnGuiEvent(c.id, 5);
        EXPECT_EQ(Upper(), c.upper) << "button " << c.id;
        EXPECT_EQ(Lower(), c.lower) << "button " << c.id;
        EXPECT_EQ(mPanel.GetResult(), c.result) << "button " << c.id;
        // Event 2 plays effect 0 on hover, and event 5 plays the button's own effect.
        EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, c.effect})) << "button " << c.id;
    }
}

TEST_F(NameEntryTest, JapaneseTextThroughTheInputMethod) {
    mBox.AttachWindow(&mWindow);
    mPanel.SetActive(true);
    Frame({}, {os::InputEvent::Text(os::InputEvent::Kind::TextEditing, "か", 1)});
    // A composition opens the box's IME context.
    EXPECT_TRUE(mBox.GetImeContext().IsOpen());
    Frame({Vk::Back}, {os::InputEvent::Text(os::InputEvent::Kind::TextEditing, "漢字", 2)});
    EXPECT_EQ(Upper(), "") << "keys belong to the input method while it composes";
    EXPECT_EQ(mBox.GetText(), kKan + kJi);
    // The fixture's Null backend lets the device be cast to NullDevice, so drawing can run with
    // the records cleared first.
    auto& null = dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice());
    null.ClearRecords();
    mPanel.Draw();
    // While composing, the feed stays at the upper box's start, (224, 155).
    EXPECT_EQ(mPanel.GetFeed().GetX(), 224);
    EXPECT_EQ(mPanel.GetFeed().GetY(), 155);

    // The end of the composition and the commit arrive in the same scripted frame.
    Frame({}, {os::InputEvent::Text(os::InputEvent::Kind::TextEditing, "", 0),
               os::InputEvent::Text(os::InputEvent::Kind::TextInput, "漢字")});
    EXPECT_EQ(Upper(), kKan + kJi) << "the commit is taken in its own frame";
    // Four committed bytes move the feed to 224 + 4 * 16 = 288.
    EXPECT_EQ(mPanel.GetFeed().GetX(), 224 + 4 * 16);
    Type('A');
    EXPECT_EQ(Upper(), kKan + kJi + "A");

    mPanel.SetActive(false);
    // The editing event reaches the box while the panel is inactive, so the composition is held
    // but not typed.
    Frame({}, {os::InputEvent::Text(os::InputEvent::Kind::TextEditing, "か", 1)});
    mPanel.SetActive(true); // turning input on drops what the input method held
    EXPECT_EQ(mBox.GetText(), "");
}

} // namespace
