// The message box the program draws itself: its buttons and answers, the wrapping of its text, the ink
// of that text, and a modal wait that a stop request or a quit ends with the careful answer.
#include "platform/dialog/MessageBoxModel.h"
#include "platform/os/StopRequest.h"

#include "tests/platform/dialog/OffscreenVideoTest.h"
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace platform::dialog;
using platform::os::MessageBoxAnswer;
using platform::os::MessageBoxButtons;

namespace {

constexpr const char* kQuestionSjis = "\x83\x51\x81\x5b\x83\x80\x82\xf0\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7"
                                      "\x82\xa9"; // ゲームを終了しますか
constexpr const char* kKanaA = "\x82\xa0";        // あ

// Control ids and the model's answers are plain ints, so each expected answer is cast the same way
// before it is compared.
int Answer(MessageBoxAnswer answer) {
    return static_cast<int>(answer);
}

// Counts in dialog units and lets a control touch the far edge: x 10 and width 50 in a box 120
// wide ends at 60, which is within 120.
bool Inside(const Control& control, const DialogModel& dialog) {
    return control.x >= 0 && control.y >= 0 && control.x + control.width <= dialog.width &&
           control.y + control.height <= dialog.height;
}

} // namespace

TEST(MessageBoxModel, ButtonsAndTheirAnswers) {
    // The faces are listed in the order the model lays out its controls; enter is the answer Enter
    // gives, and careful is the one a stop request or a quit ends the box with.
    struct Case {
        MessageBoxButtons buttons;
        std::vector<std::pair<MessageBoxAnswer, std::string>> faces;
        MessageBoxAnswer enter, careful;
    };
    const Case cases[] = {
        {MessageBoxButtons::Ok, {{MessageBoxAnswer::Ok, "OK"}}, MessageBoxAnswer::Ok, MessageBoxAnswer::Ok},
        {MessageBoxButtons::OkCancel,
         {{MessageBoxAnswer::Ok, "OK"}, {MessageBoxAnswer::Cancel, "\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b"}},
         MessageBoxAnswer::Ok,
         MessageBoxAnswer::Cancel},
        {MessageBoxButtons::YesNo,
         {{MessageBoxAnswer::Yes, "\x82\xcd\x82\xa2"}, {MessageBoxAnswer::No, "\x82\xa2\x82\xa2\x82\xa6"}},
         MessageBoxAnswer::Yes,
         MessageBoxAnswer::No},
    };
    for (const Case& c : cases) {
        const MessageBoxModel model = BuildMessageBox(kQuestionSjis, "caption", c.buttons);
        EXPECT_EQ(model.dialog.captionSjis, "caption");
        // An ASSERT rather than an EXPECT, so that indexing the controls by the faces' positions
        // below stays in range.
        ASSERT_EQ(model.dialog.controls.size(), c.faces.size());
        for (std::size_t i = 0; i < c.faces.size(); ++i) {
            const Control& button = model.dialog.controls[i];
            EXPECT_EQ(button.id, Answer(c.faces[i].first));
            EXPECT_EQ(button.captionSjis, c.faces[i].second);
            EXPECT_EQ(button.kind, ControlKind::PushButton);
            EXPECT_TRUE(Inside(button, model.dialog));
            // Below the text, and a click on its middle answers it.
            EXPECT_GE(button.y * kPixelsPerUnit, model.textY + model.lineHeight);
            // The middle is taken in dialog units and scaled to pixels, because HitTest takes
            // pixel coordinates; the cast truncates any fraction.
            const int midX = static_cast<int>((button.x + button.width / 2) * kPixelsPerUnit);
            const int midY = static_cast<int>((button.y + button.height / 2) * kPixelsPerUnit);
            EXPECT_EQ(model.dialog.HitTest(midX, midY), button.id);
        }
        EXPECT_EQ(model.enterAnswer, Answer(c.enter));
        EXPECT_EQ(model.carefulAnswer, Answer(c.careful));
        EXPECT_EQ(model.dialog.focusId, model.enterAnswer) << "Enter's button shows the focus";
        // The pixel at (1, 1) lies in the top-left corner, above the text and away from every
        // button.
        EXPECT_EQ(model.dialog.HitTest(1, 1), 0) << "the background answers nothing";
    }
}

TEST(MessageBoxModel, TextKeepsItsBreaksAndWrapsBetweenCharacters) {
    // "\r\n" and "\n" each count as one break, with no empty line left between them.
    EXPECT_EQ(BuildMessageBox("one\r\ntwo\nthree", "", MessageBoxButtons::Ok).linesSjis,
              (std::vector<std::string>{"one", "two", "three"}));
    // Empty text still gives one line, which is empty.
    EXPECT_EQ(BuildMessageBox("", "", MessageBoxButtons::Ok).linesSjis, (std::vector<std::string>{""}));

    // A hundred two-byte characters and a one-byte "!" make 201 bytes, too wide for one line.
    std::string longLine;
    for (int i = 0; i < 100; ++i)
        longLine += kKanaA;
    longLine += "!";
    const MessageBoxModel model = BuildMessageBox(longLine, "", MessageBoxButtons::Ok);
    ASSERT_GT(model.linesSjis.size(), 1u);
    std::string joined;
    for (const std::string& line : model.linesSjis) {
        EXPECT_FALSE(line.empty());
        // Every byte of each line must come from the two characters used, so no stray byte is
        // added.
        EXPECT_EQ(line.find_first_not_of(std::string(kKanaA) + "!") == std::string::npos, true);
        joined += line;
    }
    EXPECT_EQ(joined, longLine) << "nothing lost and no character split";
    // Each line but the last holds whole two-byte characters only, so its length is even; the last
    // line is left out because it carries the one-byte "!".
    for (std::size_t i = 0; i + 1 < model.linesSjis.size(); ++i)
        EXPECT_EQ(model.linesSjis[i].size() % 2, 0u) << "a line ends between two-byte characters";
    // The box is as wide as its widest line, which stays within a readable width.
    EXPECT_LE(model.dialog.PixelWidth(), 480);
    // The wrapped box must come out wider than a box holding a single character, even though that
    // one has two buttons.
    EXPECT_GT(model.dialog.PixelWidth(), BuildMessageBox(kKanaA, "", MessageBoxButtons::YesNo).dialog.PixelWidth());
}

TEST(MessageBoxModel, TheTextIsDrawnInInk) {
    const MessageBoxModel model = BuildMessageBox(kQuestionSjis, "", MessageBoxButtons::Ok);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = RenderMessageBox(model, width, height);
    ASSERT_EQ(width, model.dialog.PixelWidth());
    ASSERT_EQ(height, model.dialog.PixelHeight());
    ASSERT_EQ(pixels.size(), std::size_t(width) * height);
    int dark = 0;
    // Only the rows of the first text line are scanned, and only the low byte of each pixel, which
    // is blue in A8R8G8B8, is tested against 0x40.
    for (int y = model.textY; y < model.textY + model.lineHeight; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[std::size_t(y) * width + x] & 0xFFu) < 0x40)
                ++dark;
    EXPECT_GT(dark, 50) << "ten characters of text leave ink on their line";
    // The top-left corner and a pixel two from the right edge on the middle row both lie outside
    // the text and the buttons, so they should share the face colour.
    EXPECT_EQ(pixels[0], pixels[std::size_t(height / 2) * width + width - 2]) << "the face around it is plain";
}

// The tests run on SDL's offscreen driver: the box's window exists but nobody can press a button.
class MessageBoxWait : public OffscreenVideoTest {};

TEST_F(MessageBoxWait, AStopRequestEndsItWithTheCarefulAnswer) {
    const MessageBoxModel model = BuildMessageBox(kQuestionSjis, "", MessageBoxButtons::YesNo);
    std::atomic<bool> done{false}, rescued{false};
    std::thread signaller([&] {
        // The sleep gives the box time to start its wait, so the stop request arrives while it is
        // already waiting rather than before it begins.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        platform::os::RequestStop();
        // A box deaf to the request would wait for ever: a quit ends it, and the test fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done) {
            rescued = true;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    std::string error;
    const int answer = RunMessageBox(model, nullptr, error);
    // Setting done before the join ends the signaller's loop early, so it pushes no quit once the
    // box has returned.
    done = true;
    signaller.join();
    EXPECT_FALSE(rescued) << "the stop request went unseen";
    EXPECT_EQ(answer, Answer(MessageBoxAnswer::No)) << error;
    // A quit pushed by the rescue would otherwise stay queued and end the next test's box.
    SDL_FlushEvent(SDL_QUIT);
}

TEST_F(MessageBoxWait, AQuitEndsItAndIsLeftForTheProgram) {
    const MessageBoxModel model = BuildMessageBox(kQuestionSjis, "", MessageBoxButtons::OkCancel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    std::string error;
    EXPECT_EQ(RunMessageBox(model, nullptr, error), Answer(MessageBoxAnswer::Cancel)) << error;
    // The pump brings SDL's queue up to date, so the check sees that the box did not take the quit
    // out.
    SDL_PumpEvents();
    EXPECT_EQ(SDL_HasEvent(SDL_QUIT), SDL_TRUE);
    SDL_FlushEvent(SDL_QUIT);
}
