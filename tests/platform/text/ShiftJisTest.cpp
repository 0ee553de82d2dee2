// Shift-JIS <-> UTF-8 of the kinds of text the game shows, and bad input on both sides.
#include "platform/text/ShiftJis.h"

#include <gtest/gtest.h>

#include <string>

using platform::text::IsSjisLeadByte;
using platform::text::SjisToUtf8;
using platform::text::Utf8ToSjis;

namespace {

// The same text in both encodings, with a label for failure messages, so each row is checked in
// both directions.
struct RoundTrip {
    const char* what;
    std::string utf8;
    std::string sjis;
};

// Byte values from the code page 932 table.
const RoundTrip kRoundTrips[] = {
    {"ascii", "Duskwillows Ver. 1.11", "Duskwillows Ver. 1.11"},
    {"hiragana", "あいう", "\x82\xA0\x82\xA2\x82\xA4"},
    {"kanji", "山田太郎", "\x8E\x52\x93\x63\x91\xBE\x98\x59"},
    {"full-width forms", "ＡＢ１", "\x82\x60\x82\x61\x82\x50"},
    {"half-width katakana", "ｱｲｳ", "\xB1\xB2\xB3"},
    {"wave dash and NEC specials", "～①㈱", "\x81\x60\x87\x40\x87\x8A"},
    {"IBM extension", "髙", "\xFB\xFC"},
    {"mixed with a line feed", "ゲームを終了しますか\nOK",
     "\x83\x51\x81\x5B\x83\x80\x82\xF0\x8F\x49\x97\xB9\x82\xB5\x82\xDC"
     "\x82\xB7\x82\xA9\nOK"},
    {"empty", "", ""},
};

} // namespace

TEST(ShiftJis, RoundTripsTheGamesKindsOfText) {
    for (const RoundTrip& row : kRoundTrips) {
        EXPECT_EQ(Utf8ToSjis(row.utf8), row.sjis) << row.what;
        EXPECT_EQ(SjisToUtf8(row.sjis), row.utf8) << row.what;
    }
}

TEST(ShiftJis, KeepsNulBytes) {
    // The length is given so the string keeps its NUL. The NUL converts as one byte and is not
    // taken as the end, giving "a", NUL, then the three UTF-8 bytes of あ: 5 bytes.
    const std::string sjis("a\0\x82\xA0", 4);
    EXPECT_EQ(SjisToUtf8(sjis), std::string("a\0あ", 5));
}

TEST(ShiftJis, BadSequencesBecomeReplacementCharactersWithoutReadingPastTheEnd) {
    // kBad is the replacement character in UTF-8.
    const std::string kBad = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string sjis;
        std::string utf8;
    };
    // A bad pair uses up only its lead byte, so a control trail survives as the line feed.
    // "\xFD\xFE" gives two replacements, one per byte, because neither byte starts a pair.
    const Case cases[] = {
        {"lone lead byte at the end", "ab\x82", "ab" + kBad},
        {"lead byte with a control trail",
         "\x82\x0A"
         "c",
         kBad + "\nc"},
        {"undefined single byte", "\x80x", kBad + "x"},
        {"undefined lead range", "\xFD\xFEz", kBad + kBad + "z"},
    };
    for (const Case& c : cases) {
        // A buffer that ends exactly at the string: ASan catches any read past it.
        const std::string exact(c.sjis.begin(), c.sjis.end());
        // The view covers exactly the copy's bytes, so the lone lead byte at the end can't be
        // paired with a terminator or with anything after it.
        EXPECT_EQ(SjisToUtf8(std::string_view(exact.data(), exact.size())), c.utf8) << c.what;
    }
}

TEST(ShiftJis, CharactersWithoutCodePageFormAndBadUtf8AreDropped) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string sjis;
    };
    // In this direction unmappable characters and malformed UTF-8 are dropped with no replacement.
    // A cut-off sequence at the end loses all its bytes, and a lone continuation byte is skipped
    // while the character after it still converts.
    const Case cases[] = {
        {"emoji", "a😀b", "ab"},
        {"hangul", "가あ", "\x82\xA0"},
        {"invalid byte",
         "a\xFF"
         "b",
         "ab"},
        {"cut-off sequence at the end", "a\xE3\x81", "a"},
        {"lone continuation byte", "\x80あ", "\x82\xA0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis) << c.what;
}

// These boundaries show two lead ranges, 0x81–0x9F and 0xE0–0xFC. The bytes between them, such as
// 0xA0 and 0xB1, stand alone.
TEST(ShiftJis, LeadBytes) {
    EXPECT_FALSE(IsSjisLeadByte(0x80));
    EXPECT_TRUE(IsSjisLeadByte(0x81));
    EXPECT_TRUE(IsSjisLeadByte(0x9F));
    EXPECT_FALSE(IsSjisLeadByte(0xA0));
    EXPECT_FALSE(IsSjisLeadByte(0xB1)); // half-width katakana stand alone
    EXPECT_TRUE(IsSjisLeadByte(0xE0));
    EXPECT_TRUE(IsSjisLeadByte(0xFC));
    EXPECT_FALSE(IsSjisLeadByte(0xFD));
}
