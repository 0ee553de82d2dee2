// The autoplayer's notebook against the sample story: every phrase it notes is said by some sample script (else
// the appointment could never be made), names a school place and a stretch of the afternoon.
#include "tools/dwrun/autoplay/Notebook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string AllScriptText() {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(DW_SOURCE_DIR) + "/data-src/scripts")) {
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

TEST(NotebookTest, EveryPhraseIsSaidBySomeSampleScript) {
    const std::string scripts = AllScriptText();
    ASSERT_FALSE(scripts.empty());
    // A message holding each phrase yields that entry and names a place and a time that fit the afternoon.
    int phrases = 0;
    for (std::string_view phrase : NotebookPhrases()) {
        ++phrases;
        EXPECT_NE(scripts.find(phrase), std::string::npos) << "no sample script says " << phrase;
        const std::vector<NotebookEntry> found = NotebookEntriesIn(std::string("「") + std::string(phrase) + "」");
        ASSERT_FALSE(found.empty()) << phrase;
        for (const NotebookEntry& entry : found) {
            EXPECT_GE(entry.place, 1) << phrase;
            EXPECT_LE(entry.place, 19) << phrase;
            EXPECT_LE(entry.fromMinute, entry.toMinute) << phrase;
            EXPECT_GE(entry.days, 1) << phrase;
            EXPECT_EQ(entry.look.find_first_not_of(".0123"), std::string_view::npos) << phrase;
            // A spot to click lies well inside the play area, off the edges that scroll the view.
            if (entry.spotX != 0 || entry.spotY != 0) {
                EXPECT_GE(entry.spotX, 64) << phrase;
                EXPECT_LE(entry.spotX, 576) << phrase;
                EXPECT_GE(entry.spotY, 64) << phrase;
                EXPECT_LE(entry.spotY, 400) << phrase;
            }
        }
    }
    EXPECT_GT(phrases, 0);
    EXPECT_TRUE(NotebookEntriesIn("今日はいい天気だ。").empty());
}

} // namespace
