// Starting the browser (only web addresses, recorder in tests) and message boxes without a display.
#include "platform/os/Browser.h"
#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::os;

// A recorder replaces the launcher. Of the URLs below, only the two plain http and https addresses
// reach it; empty strings, other schemes, option-like text, spaces, control characters and
// non-ASCII bytes are refused.
TEST(Browser, OnlyWebAddressesReachTheLauncher) {
    std::vector<std::string> launched;
    SetUrlLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_TRUE(OpenUrl("https://duskwillows.example/dw/quiz/index.html"));
    EXPECT_TRUE(OpenUrl("http://example.org/a?b=c&d=e"));
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "--help",
        "https://example.org/a b",
        "https://example.org/$(reboot)\n",
        "javascript:alert(1)",
        "https://example.org/\x82\xA0",
    };
    for (const char* url : refused)
        EXPECT_FALSE(OpenUrl(url)) << url;
    // The recorder is removed before the checks so it cannot outlive the vector it captures.
    SetUrlLauncher({});
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], "https://duskwillows.example/dw/quiz/index.html");
}

// Without a handler and without a visible display, each button set gets its careful answer: No,
// Cancel or Ok. The message goes to standard error as the caption in brackets followed by the
// text, converted from Shift JIS to UTF-8.
TEST(MessageBox, WithoutADisplayTheCarefulAnswerIsGiven) {
    // The tests run with the offscreen video driver: no one can see a box. Its text goes to standard
    // error in UTF-8.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox(nullptr, "\x83\x51\x81\x5B\x83\x80", "\x8F\x49\x97\xB9", MessageBoxButtons::YesNo),
              MessageBoxAnswer::No);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[\u7D42\u4E86] \u30B2\u30FC\u30E0\n"); // [終了] ゲーム
    EXPECT_EQ(ShowMessageBox(nullptr, "text", "t", MessageBoxButtons::OkCancel), MessageBoxAnswer::Cancel);
    EXPECT_EQ(ShowMessageBox(nullptr, "text", "t", MessageBoxButtons::Ok), MessageBoxAnswer::Ok);
}

// An installed handler receives the text and caption still in Shift JIS, with the button set, and
// its answer is returned unchanged.
TEST(MessageBox, AHandlerSeesTheShiftJisTextAndAnswers) {
    std::vector<MessageBoxRequest> seen;
    SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        seen.push_back(request);
        return MessageBoxAnswer::Yes;
    });
    EXPECT_EQ(ShowMessageBox(nullptr, "\x8F\x49\x97\xB9", "cap", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes);
    // The handler is removed before the checks so it cannot outlive the vector it captures.
    SetMessageBoxHandler({});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].textSjis, "\x8F\x49\x97\xB9");
    EXPECT_EQ(seen[0].captionSjis, "cap");
    EXPECT_EQ(seen[0].buttons, MessageBoxButtons::YesNo);
}
