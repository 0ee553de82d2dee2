// The IME text input box with scripted text-editing and text-input events through the message pump.
#include "tests/support/GraphicsFixture.h"

#include "engine/text/TovTextInputBox.h"
#include "platform/gfx/NullDevice.h"
#include "platform/input/Ime.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Window.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/SprWriter.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace gfx = platform::gfx;
namespace os = platform::os;
using Kind = os::InputEvent::Kind;

namespace {

const std::string kNihon = "\x82\xC9\x82\xD9\x82\xF1"; // にほん
const std::string kNippon = "\x93\xFA\x96\x7B";        // 日本

// Shared with RecordingCaret, which the box takes ownership of, so the test can still read what
// the caret saw.
struct CaretLog {
    std::vector<std::string> loads;
    // One DrawCell call: the sprite cell and the position the box passed.
    struct Drawn {
        int cell;
        float x, y, z;
    };
    std::vector<Drawn> draws;
};

class RecordingCaret : public TovTextInputCaret {
public:
    explicit RecordingCaret(CaretLog& log) : mLog(log) {}
    // Records the file name and returns 0, so the box keeps this caret without any file being
    // read.
    int Load(const char* spriteFile) override {
        mLog.loads.emplace_back(spriteFile);
        return 0;
    }
    void DrawCell(int cell, float x, float y, float z) override { mLog.draws.push_back({cell, x, y, z}); }

private:
    CaretLog& mLog;
};

// The cursor counts characters of the composition, as the caret positions in the tests below show.
os::InputEvent Editing(const std::string& utf8, int cursor) {
    return os::InputEvent::Text(Kind::TextEditing, utf8, cursor);
}

// Committed text carries no cursor.
os::InputEvent Input(const std::string& utf8) {
    return os::InputEvent::Text(Kind::TextInput, utf8);
}

class TextInputBoxTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
        // The queue is cleared, and the Ime and scripted source are installed, before the box
        // exists. The box therefore sees only this test's events.
        os::ClearMessageQueue();
        platform::input::SetCurrentIme(&mIme);
        os::SetEventSource(&mSource);
        mBox = std::make_unique<TovTextInputBox>();
        mBox->SetCaret(std::make_unique<RecordingCaret>(mCaret));
        // Cell 2, offset 4 right and 3 up. The caret checks add this offset to the draw position
        // and the cursor's advance.
        mBox->LoadCaret("caret.spr", 2, 4, -3);
    }
    void TearDown() override {
        // The box goes first, while the Ime and event source are still installed. The rest undoes
        // SetUp in reverse.
        mBox.reset();
        platform::input::EndTextInput();
        os::SetEventSource(nullptr);
        platform::input::SetCurrentIme(nullptr);
        os::ClearMessageQueue();
        GraphicsFixture::TearDown();
    }

    // One frame: the pump takes the frame's events, then the box updates and draws.
    void Frame(std::vector<os::InputEvent> events, float x = 100, float y = 200) {
        // Queues the events as one scripted frame. Draining PeekMessage delivers them before
        // Update reads the box's state.
        mSource.AddFrame(std::move(events));
        os::WindowMessage message;
        while (os::PeekMessage(message, true)) {
        }
        mBox->Update();
        // Records are cleared between Update and Draw, so Draws and caret draws hold only this
        // frame's Draw.
        Null().ClearRecords();
        mCaret.draws.clear();
        mBox->Draw(x, y, 0);
    }

    gfx::NullDevice& Null() { return dynamic_cast<gfx::NullDevice&>(*mDevice.GetDevice()); }
    // Empty when the drawer has no text, so a cleared box compares equal to the empty string.
    std::string Shown() const { return mBox->GetDrawer().HasText() ? mBox->GetDrawer().GetTextuer().GetText() : ""; }

    platform::input::Ime mIme;
    os::ScriptedEventSource mSource;
    os::Window mWindow; // a handle only: never created
    os::Window mOtherWindow;
    CaretLog mCaret;
    std::unique_ptr<TovTextInputBox> mBox;
};

TEST_F(TextInputBoxTest, CompositionIsShownWithItsCaret) {
    EXPECT_EQ(mCaret.loads, std::vector<std::string>{"caret.spr"});
    mBox->AttachWindow(&mWindow);
    Frame({Editing("にほん", 2)});
    EXPECT_EQ(mBox->GetText(), kNihon);
    EXPECT_FALSE(mBox->IsCommitted());
    EXPECT_EQ(Shown(), kNihon);
    ASSERT_EQ(Null().Draws().size(), 1u);
    // Three characters at two triangles each.
    EXPECT_EQ(Null().Draws()[0].primitiveCount, 6u);
    ASSERT_EQ(mCaret.draws.size(), 1u);
    EXPECT_EQ(mCaret.draws[0].cell, 2);
    EXPECT_FLOAT_EQ(mCaret.draws[0].x, 100 + 4 + 16 * 4); // two full-width characters before the cursor
    EXPECT_FLOAT_EQ(mCaret.draws[0].y, 200 - 3);

    Frame({Editing("日本", 2)}, 50, 60);
    EXPECT_EQ(Shown(), kNippon);
    ASSERT_EQ(mCaret.draws.size(), 1u);
    EXPECT_FLOAT_EQ(mCaret.draws[0].x, 50 + 4 + 64); // two full-width characters, cursor at the end

    Frame({Editing("aに", 1)});
    // One half-width character before the cursor advances 16, half of a full-width character's 32.
    EXPECT_FLOAT_EQ(mCaret.draws[0].x, 100 + 4 + 16);
    // the input method's window is placed at the box
    const auto rect = platform::input::CurrentTextInputRect();
    // The rect follows the last Draw position, (100, 200), and has the height of one text line.
    EXPECT_EQ(rect.x, 100);
    EXPECT_EQ(rect.y, 200);
    EXPECT_EQ(rect.height, 32);
}

TEST_F(TextInputBoxTest, CommitIsDeliveredOnce) {
    mBox->AttachWindow(&mWindow);
    Frame({Editing("にほん", 3)});
    Frame({Input("日本"), Editing("", 0)}); // committed from the candidate list
    EXPECT_TRUE(mBox->IsCommitted());
    EXPECT_EQ(mBox->GetText(), kNippon);
    EXPECT_EQ(Shown(), kNippon);
    ASSERT_EQ(mCaret.draws.size(), 1u);
    EXPECT_FLOAT_EQ(mCaret.draws[0].x, 100 + 4); // nothing composed after the commit

    Frame({});
    std::string taken;
    // TakeText hands the committed text over and clears the box, so the next frame has nothing
    // committed or drawn.
    mBox->TakeText(taken);
    EXPECT_EQ(taken, kNippon);
    EXPECT_FALSE(mBox->IsCommitted());
    Frame({});
    EXPECT_FALSE(mBox->IsCommitted());
    EXPECT_TRUE(mBox->GetText().empty());
    EXPECT_TRUE(Null().Draws().empty());
    EXPECT_TRUE(mCaret.draws.empty());
}

TEST_F(TextInputBoxTest, NoCompositionIsShownAfterACommitUntilTakeText) {
    mBox->AttachWindow(&mWindow);
    Frame({Editing("に", 1), Input("日"), Editing("", 0)});
    // A composition started after an uncommitted-to-caller commit is not shown: GetText stays the
    // committed text.
    Frame({Editing("ほん", 2)});
    EXPECT_EQ(mBox->GetText(), "\x93\xFA");
    Frame({Input("本"), Editing("", 0)}); // a second commit before the first is taken is kept with it
    EXPECT_EQ(mBox->GetText(), kNippon);
    std::string taken;
    mBox->TakeText(taken);
    EXPECT_EQ(taken, kNippon);
    // After TakeText, a new composition shows again and is not committed.
    Frame({Editing("に", 1)});
    EXPECT_EQ(mBox->GetText(), "\x82\xC9");
    EXPECT_FALSE(mBox->IsCommitted());
}

TEST_F(TextInputBoxTest, CancelLeavesTheBoxAsItWas) {
    mBox->AttachWindow(&mWindow);
    Frame({Editing("にほん", 3)});
    // An empty composition with no commit is a cancel: nothing is stored and nothing is drawn.
    Frame({Editing("", 0)});
    EXPECT_TRUE(mBox->GetText().empty());
    EXPECT_FALSE(mBox->IsCommitted());
    EXPECT_TRUE(Null().Draws().empty());
    EXPECT_TRUE(mCaret.draws.empty());

    Frame({Editing("に", 1), Input("日"), Editing("", 0)});
    Frame({Editing("か", 1)});
    // Cancelling a later composition keeps the earlier commit.
    Frame({Editing("", 0)});
    EXPECT_EQ(mBox->GetText(), "\x93\xFA");
    EXPECT_TRUE(mBox->IsCommitted());
}

TEST_F(TextInputBoxTest, PlainTypingIsLeftToTheKeys) {
    mBox->AttachWindow(&mWindow);
    // Text input with no composition before it is not taken by the box.
    Frame({Input("a"), Input("b")});
    Frame({});
    EXPECT_TRUE(mBox->GetText().empty());
    EXPECT_FALSE(mBox->IsCommitted());
    EXPECT_TRUE(mCaret.draws.empty());
}

TEST_F(TextInputBoxTest, TextInputRunsOnlyWhileAttached) {
    EXPECT_FALSE(platform::input::IsTextInputActive());
    // Before AttachWindow, text input is off, so events change nothing.
    Frame({Editing("に", 1), Input("日")});
    EXPECT_TRUE(mBox->GetText().empty());
    EXPECT_FALSE(mBox->IsCommitted());

    mBox->AttachWindow(&mWindow);
    EXPECT_TRUE(platform::input::IsTextInputActive());
    EXPECT_EQ(TovTextInputBox::FindBox(&mWindow), mBox.get());

    mBox->AttachWindow(&mOtherWindow); // moving on forgets the first window
    EXPECT_EQ(TovTextInputBox::FindBox(&mWindow), nullptr);
    EXPECT_EQ(TovTextInputBox::FindBox(&mOtherWindow), mBox.get());
    EXPECT_TRUE(platform::input::IsTextInputActive());

    // Detaching stops text input and forgets the window, and later events are ignored.
    mBox->AttachWindow(nullptr);
    EXPECT_FALSE(platform::input::IsTextInputActive());
    EXPECT_EQ(TovTextInputBox::FindBox(&mOtherWindow), nullptr);
    Frame({Editing("に", 1)});
    EXPECT_TRUE(mBox->GetText().empty());
}

TEST_F(TextInputBoxTest, OneBoxHasTheInputMethodAtATime) {
    mBox->AttachWindow(&mWindow);
    {
        TovTextInputBox second;
        // Attaching a second box takes the input method from the first box, which loses its
        // window.
        second.AttachWindow(&mOtherWindow);
        EXPECT_EQ(TovTextInputBox::FindBox(&mWindow), nullptr);
        EXPECT_EQ(mBox->GetEditWindow(), nullptr);
        EXPECT_EQ(TovTextInputBox::FindBox(&mOtherWindow), &second);
        EXPECT_TRUE(platform::input::IsTextInputActive());
    } // destroying a box detaches it
    EXPECT_EQ(TovTextInputBox::FindBox(&mOtherWindow), nullptr);
    EXPECT_FALSE(platform::input::IsTextInputActive());
}

TEST_F(TextInputBoxTest, WithoutACaretOnlyTheTextIsDrawn) {
    TovTextInputBox box;
    box.LoadCaret("caret.spr", 0, 0, 0); // logged: nothing to load into
    box.AttachWindow(&mWindow);
    mSource.AddFrame({Editing("に", 1)});
    os::WindowMessage message;
    while (os::PeekMessage(message, true)) {
    }
    box.Update();
    Null().ClearRecords();
    box.Draw(0, 0, 0);
    // Only the text is drawn, with no caret draw.
    EXPECT_EQ(Null().Draws().size(), 1u);
}

// Fixture files are written through a temporary name: test cases run as parallel processes.
void WriteFixture(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A random suffix keeps parallel processes from writing the same temporary file. The rename
    // then puts only a finished file at path.
    const std::string temp = path + ".tmp" + std::to_string(std::random_device{}());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::rename(temp, path);
}

TEST_F(TextInputBoxTest, TheDefaultCaretIsASpriteCell) {
    // a 4 x 32 caret picture as cell 1 of a sheet whose cell 0 is something else
    DgfImage picture;
    picture.width = 4;
    picture.height = 32;
    picture.bitsPerPixel = 32;
    // 4 x 32 pixels at 4 bytes each, every byte 0xFF.
    picture.pixels.assign(4 * 32 * 4, 0xFF);
    WriteFixture("g3t/caret.dgf", BuildDgf(picture));
    SprSheet sheet;
    sheet.pictures = {"g3t/caret.dgf"};
    // The two cells end with their sizes, 2 x 2 and 4 x 32. Drawing cell 0 instead of cell 1 would
    // give the wrong extents below.
    sheet.cells = {SprCell{10000, 0, 0, 0, 0, 2, 2}, SprCell{10000, 0, 0, 0, 0, 4, 32}};
    sheet.animations = {{SprFrame{1, 0}}};
    WriteFixture("g3t/caret.spr", SprWriter::BuildSpr(sheet));

    TovTextInputBox box;
    box.LoadCaret("g3t/caret.spr", 1, 4, -3);
    box.AttachWindow(&mWindow);
    mSource.AddFrame({Editing("にほん", 2)});
    os::WindowMessage message;
    while (os::PeekMessage(message, true)) {
    }
    box.Update();
    Null().ClearRecords();
    box.Draw(100, 200, 0);
    ASSERT_EQ(Null().Draws().size(), 2u); // the text, then the caret
    const auto& caret = Null().Draws()[1];
    ASSERT_FALSE(caret.vertices.empty());
    float left = caret.vertices[0].x, right = left, top = caret.vertices[0].y, bottom = top;
    for (const auto& v : caret.vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    // cell 1 (4 x 32) with its top-left on pixel (100 + 4 + 16 x 4, 200 - 3)
    EXPECT_NEAR(left, 167.5f, 1e-3);
    // Each edge lies half a pixel before its pixel edge: 168 − 0.5 is 167.5 and 197 − 0.5 is
    // 196.5. The spans of 4 and 32 are cell 1's size.
    EXPECT_NEAR(right, 171.5f, 1e-3);
    EXPECT_NEAR(top, 196.5f, 1e-3);
    EXPECT_NEAR(bottom, 228.5f, 1e-3);

    TovTextInputBox missing; // a sheet that cannot be read leaves the box without a caret
    missing.LoadCaret("g3t/none.spr", 0, 0, 0);
    missing.AttachWindow(&mWindow);
    mSource.AddFrame({Editing("に", 1)});
    while (os::PeekMessage(message, true)) {
    }
    missing.Update();
    Null().ClearRecords();
    missing.Draw(0, 0, 0);
    // One draw: the text alone.
    EXPECT_EQ(Null().Draws().size(), 1u);
}

} // namespace
