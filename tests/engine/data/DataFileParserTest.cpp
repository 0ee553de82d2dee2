// The "#"-record text data files: splitting, comments, number and text values, Shift-JIS
// pairs kept whole, and malformed files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/TovDataFileParser.h"
#include "engine/file/TovPackFileLoader.h"
#include "tests/support/FileTestFolder.h"
#include "tools/lib/PackWriter.h"

namespace {

// Passes the string's data with its size, so embedded 0 bytes reach the parser.
void Parse(TovDataFileParser& parser, const std::string& text) {
    parser.Parse(text.data(), text.size());
}

} // namespace

TEST(DataFileParser, KeysNumbersCommentsAndText) {
    TovDataFileParser parser;
    // CRLF line ends and a ';' comment: the comment text adds no values.
    Parse(parser, "#size 640,480 ; screen size\r\n#name title\r\n");
    ASSERT_EQ(parser.GetRecordCount(), 2);

    TovDataFileRecord* first = parser.NextRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetKey(), "#size");
    ASSERT_EQ(first->GetValueCount(), 2);
    EXPECT_EQ(first->GetInt(0, -1), 640);
    EXPECT_EQ(first->GetInt(1, -1), 480);
    EXPECT_EQ(first->GetLineCount(), 1); // closed by "#name" after one line end

    TovDataFileRecord* second = parser.NextRecord();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetKey(), "#name");
    ASSERT_EQ(second->GetValueCount(), 1);
    EXPECT_EQ(second->GetString(0, "none"), "title");
    EXPECT_EQ(second->GetInt(0, 7), 7); // text read as a number gives the default
    // Asking a number value for text also falls back to the default: each value keeps the kind it
    // was parsed as.
    EXPECT_EQ(first->GetString(0, "none"), "none");
    EXPECT_EQ(second->GetLineCount(), 0); // the last record
    // Past the last record NextRecord keeps returning null rather than starting over.
    EXPECT_EQ(parser.NextRecord(), nullptr);
    EXPECT_EQ(parser.NextRecord(), nullptr);
}

TEST(DataFileParser, ValueWords) {
    // Decimal words clamp to the int range (99999999999 gives 2147483647) while hexadecimal ones
    // keep the low 32 bits (0xFFFFFFFF gives -1); a word starting with a digit or '-' is a number,
    // so '+5' and 'x0' are text.
    struct Case {
        const char* word;
        bool isText;
        int number;
    } cases[] = {
        {"0x1F", false, 31},
        {"0X1F", false, 0}, // only a lower-case x selects hexadecimal
        {"0xff", false, 255},
        {"0x1-F", false, 31}, // characters other than hex digits are skipped
        {"0xFFFFFFFF", false, -1},
        {"-5", false, -5},
        {"012", false, 12},
        {"12abc", false, 12},
        {"-", false, 0},
        {"-x", false, 0},
        {"99999999999", false, 2147483647},
        {"-99999999999", false, -2147483647 - 1},
        {"abc1", true, 0},
        {"+5", true, 0},
        {"x0", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const TovDataFileValue value = TovDataFileParser::ParseValue(c.word);
        // A start value no case expects, so a number the getter failed to write would show in the
        // check below.
        int number = 12345;
        std::string text;
        EXPECT_EQ(value.GetInt(number), !c.isText);
        EXPECT_EQ(value.GetString(text), c.isText);
        if (c.isText)
            EXPECT_EQ(text, c.word);
        else
            EXPECT_EQ(number, c.number);
    }
}

TEST(DataFileParser, ShiftJisPairsStayWhole) {
    // "\x83\x41\x83\x43" is katakana A I; "\x81\x2C" and "\x81\x3B" are lead bytes followed by
    // a comma and a semicolon, which stay inside the word instead of ending it.
    const std::string text = "#text \x83\x41\x83\x43 a\x81,b c\x81;d ;comment \x83\x41\n";
    TovDataFileParser parser;
    Parse(parser, text);
    TovDataFileRecord* record = parser.FindRecord("#text");
    ASSERT_NE(record, nullptr);
    // Three values: the ';' after \x81 is a trail byte and starts no comment, the later ' ;' does,
    // and the \x83\x41 after it is dropped with the comment.
    ASSERT_EQ(record->GetValueCount(), 3);
    EXPECT_EQ(record->GetString(0, ""), "\x83\x41\x83\x43");
    EXPECT_EQ(record->GetString(1, ""), "a\x81,b");
    EXPECT_EQ(record->GetString(2, ""), "c\x81;d");
}

TEST(DataFileParser, CommentsEndWordsAndLastLineNeedsNoLineEnd) {
    TovDataFileParser parser;
    // A ';' inside a word ends it and starts a comment, so 'two' and 'three' are dropped; the last
    // record ends with the text itself.
    Parse(parser, "#a one;two three\n#b 4 ;last comment without line end");
    ASSERT_EQ(parser.GetRecordCount(), 2);
    TovDataFileRecord* a = parser.FindRecord("#a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->GetValueCount(), 1);
    EXPECT_EQ(a->GetString(0, ""), "one");
    TovDataFileRecord* b = parser.FindRecord("#b");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GetValueCount(), 1);
    EXPECT_EQ(b->GetInt(0, 0), 4);
}

TEST(DataFileParser, MalformedAndUnusualFiles) {
    TovDataFileParser parser;

    Parse(parser, "");
    ASSERT_EQ(parser.GetRecordCount(), 1); // one record, no key, no values
    EXPECT_EQ(parser.NextRecord()->GetKey(), "");

    Parse(parser, "loose words 1 2\n#key 3\n");
    ASSERT_EQ(parser.GetRecordCount(), 1); // words before the first key are dropped
    EXPECT_EQ(parser.FindRecord("#key")->GetValueCount(), 1);

    // Text without any key still yields the single unkeyed record, found by the empty key, with no
    // values.
    Parse(parser, "words only\n");
    ASSERT_EQ(parser.GetRecordCount(), 1);
    EXPECT_EQ(parser.FindRecord("")->GetValueCount(), 0);

    // The two blank lines after '#second 5' give it three line ends before the next key.
    Parse(parser, "#first #second 5\n\n\n#first 6\n");
    ASSERT_EQ(parser.GetRecordCount(), 3);
    TovDataFileRecord* first = parser.FindRecord("#first");
    EXPECT_EQ(first->GetValueCount(), 0); // a key directly after a key has no values
    EXPECT_EQ(first->GetLineCount(), 0);
    // Records come back in file order: #first, #second, then the repeated #first.
    EXPECT_EQ(parser.NextRecord(), first);
    TovDataFileRecord* second = parser.NextRecord();
    EXPECT_EQ(second->GetInt(0, 0), 5);
    EXPECT_EQ(second->GetLineCount(), 3);
    EXPECT_EQ(parser.NextRecord()->GetInt(0, 0), 6); // the repeated key is still visited
    EXPECT_EQ(parser.FindRecord("#FIRST"), nullptr); // keys compare exactly
    EXPECT_EQ(parser.FindRecord("#firs"), nullptr);

    // sizeof counts the literal's terminating 0, hence the minus one; the inner 0 byte is still
    // passed.
    const char withZero[] = "#a 1\0#b 2\n";
    parser.Parse(withZero, sizeof(withZero) - 1); // the text ends at its first 0 byte
    ASSERT_EQ(parser.GetRecordCount(), 1);
    EXPECT_EQ(parser.FindRecord("#b"), nullptr);

    Parse(parser, "#v 1\n");
    TovDataFileRecord* v = parser.FindRecord("#v");
    // Indexes past the end or below zero give null, and the getters fall back to their defaults.
    EXPECT_EQ(v->GetValue(1), nullptr);
    EXPECT_EQ(v->GetValue(-1), nullptr);
    EXPECT_EQ(v->GetInt(5, 42), 42);
    EXPECT_EQ(v->GetString(-1, "d"), "d");
}

using DataFileLoad = FileTestFolder;

TEST_F(DataFileLoad, ReadsLooseFilesAndPackEntries) {
    {
        // Written under one capitalisation and loaded by another; the last record has no line end.
        std::ofstream out("Game_Config.txt", std::ios::binary);
        out << "#DEBUG 0x10\r\n#LEVEL 2";
    }
    TovDataFileParser parser;
    ASSERT_EQ(parser.Load("game_config.txt"), TovDataFileParser::kOk);
    EXPECT_EQ(parser.FindRecord("#DEBUG")->GetInt(0, 0), 16);
    EXPECT_EQ(parser.FindRecord("#LEVEL")->GetInt(0, 0), 2);

    PackWriter writer;
    const std::string sprite = "#type 3\n#cell 1 2\n";
    // After the pack is added, CHARA.TXT is loaded by a name differing from the entry only in
    // case.
    ASSERT_EQ(writer.Add("chara.txt", std::vector<unsigned char>(sprite.begin(), sprite.end())), PackWriter::kOk);
    ASSERT_EQ(writer.WriteFile("std.dat"), PackWriter::kOk);
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    ASSERT_EQ(parser.Load("CHARA.TXT"), TovDataFileParser::kOk);
    EXPECT_EQ(parser.NextRecord()->GetKey(), "#type");
    // Each NextRecord moves on: the second call gives '#cell 1 2', whose value 1 is 2.
    EXPECT_EQ(parser.NextRecord()->GetInt(1, 0), 2);

    // A failed load leaves no records rather than the previous file's.
    EXPECT_EQ(parser.Load("missing.txt"), TovDataFileParser::kCannotRead);
    EXPECT_EQ(parser.GetRecordCount(), 0);
    EXPECT_EQ(parser.NextRecord(), nullptr);
}
