/*
 * Tests how the input-method state turns UTF-8 composition and commit events into Shift JIS, turns
 * the character caret into a byte offset, and hands each commit out once through TakeCommitted.
 * The fixture then drives the same object through the message pump. SetUp installs the Ime and a
 * scripted event source, and TearDown ends text input and uninstalls both. Events reach the Ime
 * only between BeginTextInput and EndTextInput, and BeginTextInput first resets it.
 */
#include "platform/input/Ime.h"
#include "platform/os/EventSource.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::input {
namespace {

using Kind = os::InputEvent::Kind;

// Builds a composition event; the cursor counts characters.
os::InputEvent Editing(const std::string& utf8, int cursor) {
    return os::InputEvent::Text(Kind::TextEditing, utf8, cursor);
}

// Builds a commit event.
os::InputEvent Input(const std::string& utf8) {
    return os::InputEvent::Text(Kind::TextInput, utf8);
}

const std::string kNihonSjis = "\x82\xC9\x82\xD9\x82\xF1"; // にほん
const std::string kNipponSjis = "\x93\xFA\x96\x7B";        // 日本

// The byte caret is the sum of the Shift JIS widths of the characters before the cursor, clamped
// to the text. For "aに", cursor 2 gives 1+2=3, cursor 9 also gives 3, and cursor -1 gives 0.
TEST(ImeTest, CompositionComesAsShiftJisWithItsCaretInBytes) {
    struct Case {
        const char* utf8;
        int cursor; // in characters, as the input method gives it
        std::string sjis;
        int bytes;
    };
    const Case cases[] = {
        {"にほん", 3, kNihonSjis, 6}, {"にほん", 1, kNihonSjis, 2},
        {"にほん", 0, kNihonSjis, 0}, {"aに", 1, "a\x82\xC9", 1},
        {"aに", 2, "a\x82\xC9", 3},   {"aに", 9, "a\x82\xC9", 3}, // past the end: at the end
        {"aに", -1, "a\x82\xC9", 0},                              // before the start: at the start
        {"ｱ", 1, "\xB1", 1},                                      // half-width katakana is one byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.utf8) + " cursor " + std::to_string(c.cursor));
        Ime ime;
        ime.HandleEvent(Editing(c.utf8, c.cursor));
        EXPECT_TRUE(ime.IsOpen());
        EXPECT_EQ(ime.Composition(), c.sjis);
        EXPECT_EQ(ime.CursorBytes(), c.bytes);
        // A composition event alone never commits.
        EXPECT_FALSE(ime.HasCommitted());
    }
}

TEST(ImeTest, CommitIsTheCommittedStringDeliveredOnce) {
    Ime ime;
    ime.HandleEvent(Editing("にほん", 3));
    ime.HandleEvent(Editing("日本", 2)); // converted, shown before it is committed
    ime.HandleEvent(Input("日本"));
    ime.HandleEvent(Editing("", 0)); // the input method hides its composition after the commit
    EXPECT_FALSE(ime.IsOpen());
    EXPECT_EQ(ime.CursorBytes(), 0);
    std::string committed;
    ASSERT_TRUE(ime.TakeCommitted(committed));
    EXPECT_EQ(committed, kNipponSjis);
    // A second take finds nothing, returns false and leaves its argument as it was.
    EXPECT_FALSE(ime.TakeCommitted(committed));
    EXPECT_EQ(committed, kNipponSjis); // left alone when nothing was waiting
}

// The commit is converted from the commit event's own text, not from the last composition shown.
TEST(ImeTest, CommittedTextDiffersFromTheLastCompositionShown) {
    Ime ime;
    ime.HandleEvent(Editing("にほん", 3));
    ime.HandleEvent(Input("日本")); // committed straight from the candidate list
    std::string committed;
    ASSERT_TRUE(ime.TakeCommitted(committed));
    EXPECT_EQ(committed, kNipponSjis);
}

// Plain ASCII typed outside a composition is left to the key events and not committed. ASCII that
// ends a composition does commit, and any non-ASCII text commits even without a composition. Empty
// text never commits.
TEST(ImeTest, WhichTextInputsCommit) {
    struct Case {
        const char* name;
        bool composing;
        const char* text;
        std::string committed;
    };
    const Case cases[] = {
        {"plain typing is the key path's", false, "a", ""},
        {"plain words too", false, "abc ", ""},
        {"ascii that ends a composition", true, "abc", "abc"},
        {"kana typed directly", false, "あ", "\x82\xA0"},
        {"mixed text", false, "aあ", "a\x82\xA0"},
        {"empty text", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ime ime;
        if (c.composing)
            ime.HandleEvent(Editing("あ", 1));
        ime.HandleEvent(Input(c.text));
        std::string committed;
        // TakeCommitted returns true exactly when the expected commit is non-empty.
        EXPECT_EQ(ime.TakeCommitted(committed), !c.committed.empty());
        EXPECT_EQ(committed, c.committed);
    }
}

// An empty composition event cancels, so the pending text is dropped and nothing is committed.
TEST(ImeTest, CancelClosesWithoutCommitting) {
    Ime ime;
    ime.HandleEvent(Editing("にほん", 3));
    ime.HandleEvent(Editing("", 0));
    EXPECT_FALSE(ime.IsOpen());
    EXPECT_TRUE(ime.Composition().empty());
    EXPECT_FALSE(ime.HasCommitted());
    ime.HandleEvent(Input("x")); // typing after the cancel is plain typing again
    EXPECT_FALSE(ime.HasCommitted());
}

// Commits that arrive before a take are joined, so 日 then 本 comes out as 日本.
TEST(ImeTest, CommitsWaitingTogetherAreJoinedInOrder) {
    Ime ime;
    ime.HandleEvent(Editing("に", 1));
    ime.HandleEvent(Input("日"));
    ime.HandleEvent(Editing("ほん", 2));
    ime.HandleEvent(Input("本"));
    std::string committed;
    ASSERT_TRUE(ime.TakeCommitted(committed));
    EXPECT_EQ(committed, kNipponSjis);
}

// The text is one ASCII byte plus far more two-byte characters than the bound holds. It is cut at
// a character boundary, and cursor 5 gives 1+4*2=9 bytes. An oversized commit is not delivered,
// and it still closes the composition.
TEST(ImeTest, LongTextIsBounded) {
    Ime ime;
    std::string longUtf8 = "a";
    for (std::size_t i = 0; i < Ime::kMaxTextBytes; ++i)
        longUtf8 += "あ";
    ime.HandleEvent(Editing(longUtf8, 5));
    EXPECT_LE(ime.Composition().size(), Ime::kMaxTextBytes);
    // "a" then whole two-byte characters: no lone lead byte at the end
    EXPECT_EQ(ime.Composition().size() % 2, 1u);
    EXPECT_EQ(ime.CursorBytes(), 9);
    ime.HandleEvent(Input(longUtf8));
    EXPECT_FALSE(ime.HasCommitted());
    EXPECT_FALSE(ime.IsOpen());
}

// Text events reach the input method through the message pump only while text input runs.
class ImePumpTest : public ::testing::Test {
protected:
    // The queue is cleared before installing, so messages left by another test are not pumped into
    // this Ime.
    void SetUp() override {
        os::ClearMessageQueue();
        SetCurrentIme(&mIme);
        os::SetEventSource(&mSource);
    }
    // Teardown also ends text input, so an active input does not leak into later tests that share
    // these globals.
    void TearDown() override {
        EndTextInput();
        os::SetEventSource(nullptr);
        SetCurrentIme(nullptr);
        os::ClearMessageQueue();
    }
    // Runs the pump over one scripted frame.
    void PumpFrame() {
        os::WindowMessage message;
        // PeekMessage with removal is called until the queue is empty, which moves one scripted
        // frame's events to the Ime.
        while (os::PeekMessage(message, true)) {
        }
    }

    Ime mIme;
    os::ScriptedEventSource mSource;
};

// Without BeginTextInput, pumped text events are dropped.
TEST_F(ImePumpTest, NothingArrivesWhileNoTextInputRuns) {
    EXPECT_FALSE(IsTextInputActive());
    mSource.AddFrame({Editing("に", 1), Input("日")});
    PumpFrame();
    EXPECT_FALSE(mIme.IsOpen());
    EXPECT_FALSE(mIme.HasCommitted());
}

TEST_F(ImePumpTest, CompositionFrameByFrameThenOneCommit) {
    // The rectangle given at the start can be read back while input runs.
    BeginTextInput(nullptr, TextInputRect{100, 200, 320, 32});
    EXPECT_TRUE(IsTextInputActive());
    EXPECT_EQ(CurrentTextInputRect().y, 200);
    mSource.AddFrame({Editing("に", 1)});
    mSource.AddFrame({Editing("にほん", 3)});
    mSource.AddFrame({Editing("日本", 2)});
    // A commit and the closing empty composition in one frame leave the Ime closed with the commit
    // waiting.
    mSource.AddFrame({Input("日本"), Editing("", 0)});
    mSource.AddFrame({});

    PumpFrame();
    EXPECT_EQ(mIme.Composition(), "\x82\xC9");
    EXPECT_EQ(mIme.CursorBytes(), 2);
    PumpFrame();
    EXPECT_EQ(mIme.Composition(), kNihonSjis);
    EXPECT_EQ(mIme.CursorBytes(), 6);
    PumpFrame();
    EXPECT_EQ(mIme.Composition(), kNipponSjis);
    EXPECT_FALSE(mIme.HasCommitted());
    PumpFrame();
    EXPECT_FALSE(mIme.IsOpen());
    std::string committed;
    ASSERT_TRUE(mIme.TakeCommitted(committed));
    EXPECT_EQ(committed, kNipponSjis);
    PumpFrame();
    // An empty frame brings nothing new, and the commit already taken is not given again.
    EXPECT_FALSE(mIme.TakeCommitted(committed));
}

TEST_F(ImePumpTest, EndingTextInputDropsStateAndLaterEvents) {
    BeginTextInput(nullptr, TextInputRect{});
    mSource.AddFrame({Editing("に", 1)});
    PumpFrame();
    EXPECT_TRUE(mIme.IsOpen());
    // EndTextInput closes the Ime at once, and the events pumped afterwards are ignored.
    EndTextInput();
    EXPECT_FALSE(IsTextInputActive());
    EXPECT_FALSE(mIme.IsOpen());
    mSource.AddFrame({Editing("ほ", 1), Input("本")});
    PumpFrame();
    EXPECT_FALSE(mIme.IsOpen());
    EXPECT_FALSE(mIme.HasCommitted());
}

TEST_F(ImePumpTest, BeginningStartsFromAnEmptyInputMethod) {
    mIme.HandleEvent(Editing("に", 1));
    mIme.HandleEvent(Input("日"));
    // BeginTextInput throws away a composition and a commit that were handled before it.
    BeginTextInput(nullptr, TextInputRect{});
    EXPECT_FALSE(mIme.IsOpen());
    EXPECT_FALSE(mIme.HasCommitted());
    StopTextInputAtStartUp(); // does not end a running input
    EXPECT_TRUE(IsTextInputActive());
}

} // namespace
} // namespace platform::input
