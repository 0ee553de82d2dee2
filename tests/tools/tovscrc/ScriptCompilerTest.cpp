// The script compiler: each record's source line against bytes laid out by hand from the record
// table, the source escapes and operand forms, the errors it refuses with, and the way back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/ScriptCompiler.h"

namespace {

// A record laid out by hand: opcode and whole length, then values placed at their byte offsets.
class Rec {
public:
    // Rec starts as a zero-filled buffer of the whole record length, with the opcode at 0 and the
    // length at 4. Any field that is not set stays 0, which also ends each text with a NUL. at()
    // throws on an offset past the end, so a misplaced field fails the test instead of writing
    // beyond the buffer.
    Rec(std::int32_t opcode, std::size_t length) : mBytes(length, 0) {
        Int(0, opcode);
        Int(4, static_cast<std::int32_t>(length));
    }
    // Int stores the value little-endian, so -20 becomes EC FF FF FF.
    Rec& Int(std::size_t offset, std::int32_t value) {
        for (int k = 0; k < 4; ++k)
            mBytes.at(offset + k) = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * k));
        return *this;
    }
    Rec& Byte(std::size_t offset, unsigned char value) {
        mBytes.at(offset) = value;
        return *this;
    }
    Rec& Text(std::size_t offset, const std::string& text) {
        for (std::size_t k = 0; k < text.size(); ++k)
            mBytes.at(offset + k) = static_cast<unsigned char>(text[k]);
        return *this;
    }
    const std::vector<unsigned char>& Bytes() const { return mBytes; }

private:
    std::vector<unsigned char> mBytes;
};

// CompileLine appends an End line so no missing-End warning is raised, then strips the trailing
// 8-byte End record. A failed compile is reported with its first diagnostic, and the stream is
// still returned for comparison.
std::vector<unsigned char> CompileLine(const std::string& line, std::vector<ScriptDiagnostic>* out = nullptr) {
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    const bool ok = ScriptCompiler::Compile(line + "\nEnd\n", "t.txt", stream, diagnostics);
    EXPECT_TRUE(ok) << line << ": " << (diagnostics.empty() ? "" : diagnostics[0].Format());
    if (out != nullptr)
        *out = diagnostics;
    if (stream.size() >= 8)
        stream.resize(stream.size() - 8); // the End record
    return stream;
}

struct RecordCase {
    const char* line;
    Rec expected;
};

} // namespace

// Lengths are the 8-byte header plus the fields. LoadPortrait is 8 + 4 + 11 = 23, counting
// "fc020a.txt" and its NUL. Message is 8 + 12 + 16 + 16 + 3 = 55, with voice and name in fixed
// 16-byte fields and the last text sized to fit. For Calc, Set and If, the flag bytes after the
// operands are 1 where an operand is a literal and 0 where it is a $variable. In the cases, *
// stores 3, % stores 5, <= 3, == 4 and != 5.
TEST(ScriptCompiler, EveryRecordTypeLandsAtItsOffsets) {
    // clang-format off
    const std::vector<RecordCase> cases = {
        {"LoadPortrait 1 \"fc020a.txt\"", Rec(0, 23).Int(8, 1).Text(12, "fc020a.txt")},
        {"LoadPicture 0 \"bg01.dgf\"", Rec(1, 21).Int(8, 0).Text(12, "bg01.dgf")},
        {"Transition 2 3 60", Rec(2, 20).Int(8, 2).Int(12, 3).Int(16, 60)},
        {"LoadColor 9 640 480 0xFF8000", Rec(3, 24).Int(8, 9).Int(12, 640).Int(16, 480).Int(20, 0xFF8000)},
        {"Snapshot 4", Rec(4, 12).Int(8, 4)},
        {"EyeAnimation 1 2 3", Rec(6, 20).Int(8, 1).Int(12, 2).Int(16, 3)},
        {"Afterimage 1 4 8", Rec(7, 20).Int(8, 1).Int(12, 4).Int(16, 8)},
        {"LoadStatePicture 0 4", Rec(8, 16).Int(8, 0).Int(12, 4)},
        {"Move 1 0 -20 30 15", Rec(100, 28).Int(8, 1).Int(12, 0).Int(16, -20).Int(20, 30).Int(24, 15)},
        {"Scale 2 1 500 1500 10", Rec(101, 28).Int(8, 2).Int(12, 1).Int(16, 500).Int(20, 1500).Int(24, 10)},
        {"Fade 0 0 255 30", Rec(102, 24).Int(8, 0).Int(12, 0).Int(16, 255).Int(20, 30)},
        {"Rotate 3 2 10 20 30 40", Rec(103, 32).Int(8, 3).Int(12, 2).Int(16, 10).Int(20, 20).Int(24, 30).Int(28, 40)},
        {"SetPivot 1 0 320 240", Rec(104, 24).Int(8, 1).Int(16, 320).Int(20, 240)},
        {"AnimStart 2 100 200 \"walk.faf\" 1", Rec(105, 37).Int(8, 2).Int(12, 100).Int(16, 200).Text(20, "walk.faf").Byte(36, 1)},
        {"AnimPause 2", Rec(106, 12).Int(8, 2)},
        {"AnimStop 3", Rec(107, 12).Int(8, 3)},
        {"AnimResume 4", Rec(108, 12).Int(8, 4)},
        {"SpriteLoad 5 \"fx.spr\"", Rec(200, 19).Int(8, 5).Text(12, "fx.spr")},
        {"SpritePlay 5 1", Rec(201, 13).Int(8, 5).Byte(12, 1)},
        {"SpritePause 5 0", Rec(202, 13).Int(8, 5)},
        {"SpriteSetAnimation 5 7 1", Rec(203, 17).Int(8, 5).Int(12, 7).Byte(16, 1)},
        {"SpriteUnload 5", Rec(204, 12).Int(8, 5)},
        {"Camera 1 30", Rec(300, 16).Int(8, 1).Int(12, 30)},
        {"EffectStart 6 2", Rec(301, 16).Int(8, 6).Int(12, 2)},
        {"EffectCommand 6", Rec(302, 12).Int(8, 6)},
        {"Message 1 2 3 \"v.ogg\" \"Ann\" \"Hi\"",
         Rec(303, 55).Int(8, 1).Int(12, 2).Int(16, 3).Text(20, "v.ogg").Text(36, "Ann").Text(52, "Hi")},
        {"MessageFrame 1", Rec(305, 9).Byte(8, 1)},
        {"BgmPlay \"music01.ogg\"", Rec(400, 20).Text(8, "music01.ogg")},
        {"BgmStop", Rec(401, 8)},
        {"BgmResume", Rec(402, 8)},
        {"BgmCrossFade 40 \"\"", Rec(403, 13).Int(8, 40)},
        {"SeLoad 3 \"se001.wav\" 1", Rec(500, 29).Int(8, 3).Text(12, "se001.wav").Byte(28, 1)},
        {"SePlay 3 0", Rec(502, 13).Int(8, 3)},
        {"SeStop 3", Rec(503, 12).Int(8, 3)},
        {"Calc $2000 $12 * 7", Rec(600, 28).Int(8, 2000).Int(12, 12).Int(16, 7).Byte(21, 1).Int(24, 3)},
        {"Calc $1 -4 % $2", Rec(600, 28).Int(8, 1).Int(12, -4).Int(16, 2).Byte(20, 1).Int(24, 5)},
        {"Set $9999 0x10", Rec(601, 17).Int(8, 9999).Int(12, 16).Byte(16, 1)},
        {"Set $3 $4", Rec(601, 17).Int(8, 3).Int(12, 4)},
        {"If $8000 != 5\nEndIf", Rec(602, 24).Int(8, 8000).Int(12, 5).Byte(17, 1).Int(20, 5)},
        {"If 1 <= $2\nEndIf", Rec(602, 24).Int(8, 1).Int(12, 2).Byte(16, 1).Int(20, 3)},
        {"IfString 800 >= \"yes\"\nEndIf", Rec(603, 272).Int(8, 800).Text(12, "yes").Int(268, 1)},
        {"If 0 == 0\nEndIf", Rec(602, 24).Byte(16, 1).Byte(17, 1).Int(20, 4)},
        {"ChoiceClear", Rec(700, 8)},
        {"ChoiceAdd \"Go\" \"Hint\" 0", Rec(701, 1292).Text(8, "Go").Text(264, "Hint")},
        {"ChoiceWait 2", Rec(702, 12).Int(8, 2)},
        {"ItemSelect", Rec(703, 8)},
        {"Wait 120", Rec(800, 12).Int(8, 120)},
        {"Label top\nGoto top", Rec(802, 12).Text(8, "top")},
        {"Chain \"adv0002.scr\"", Rec(803, 20).Text(8, "adv0002.scr")},
        {"WaitClick", Rec(806, 8)},
        {"MessageFramePicture \"frame.dgf\"", Rec(901, 18).Text(8, "frame.dgf")},
        {"SetString 810 \"p.spr\"", Rec(903, 18).Int(8, 810).Text(12, "p.spr")},
        {"Raw 999 int:-1 byte:2 text4:\"ab\" text:\"c\"", Rec(999, 19).Int(8, -1).Byte(12, 2).Text(13, "ab").Text(17, "c")},
    };
    // clang-format on
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<unsigned char> got = CompileLine(c.line);
        // A second line (the EndIf of a block, the Goto of a label) follows the record under test.
        if (std::string(c.line).find('\n') != std::string::npos && got.size() > c.expected.Bytes().size())
            got.resize(c.expected.Bytes().size());
        EXPECT_EQ(got, c.expected.Bytes());
    }
}

TEST(ScriptCompiler, TextsAreShiftJisWithTheirEscapes) {
    // "表" is 0x95 0x5C in Shift-JIS: its trail byte is not an escape. \( and \[ stay for the game.
    const auto got = CompileLine("BgmPlay \"\\\"q\\\\\\n\\x7F\\(3)\\[12]表あ\"");
    const std::string text = "\"q\\\n\x7F\\(3)\\[12]\x95\x5C\x82\xA0";
    Rec expected(400, 8 + text.size() + 1);
    expected.Text(8, text);
    EXPECT_EQ(got, expected.Bytes());
}

TEST(ScriptCompiler, NamesAnyCaseCommentsAndBlankLines) {
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    // Record names match in any case. A # outside quotes starts a comment, but inside "a#b" it
    // stays text. END gives the 8-byte record 805.
    ASSERT_TRUE(
        ScriptCompiler::Compile("# head\n\n  wAIT 3 # three\nbgmplay \"a#b\"\nEND\n", "t.txt", stream, diagnostics));
    std::vector<unsigned char> expected = Rec(800, 12).Int(8, 3).Bytes();
    const auto bgm = Rec(400, 12).Text(8, "a#b").Bytes();
    expected.insert(expected.end(), bgm.begin(), bgm.end());
    const auto end = Rec(805, 8).Bytes();
    expected.insert(expected.end(), end.begin(), end.end());
    EXPECT_EQ(stream, expected);
    EXPECT_TRUE(diagnostics.empty());
}

TEST(ScriptCompiler, MissingEndIsOnlyAWarning) {
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    ASSERT_TRUE(ScriptCompiler::Compile("Wait 1\nWait 2\n", "w.txt", stream, diagnostics));
    EXPECT_EQ(stream.size(), 24u);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_TRUE(diagnostics[0].warning);
    EXPECT_EQ(diagnostics[0].Format().rfind("w.txt:2: warning:", 0), 0u) << diagnostics[0].Format();
}

// Each failing source must return false and leave the stream empty, even where earlier lines
// compiled. The first diagnostic must begin with the file name and the line. "0123456789abcdef" is
// refused because its 16 bytes plus the NUL need 17 bytes in a 16-byte field.
TEST(ScriptCompiler, ErrorsNameTheLineAndLeaveNoOutput) {
    struct ErrorCase {
        const char* source;
        int line;
        const char* message;
    };
    // clang-format off
    const ErrorCase cases[] = {
        {"Wait 1\nFrobnicate 2\nEnd", 2, "unknown record 'Frobnicate'"},
        {"Wait\nEnd", 1, "Wait takes 1 arguments"},
        {"Wait \"x\"\nEnd", 1, "must be a number"},
        {"Wait 0x100000000\nEnd", 1, "not a 32-bit number"},
        {"SpritePlay 1 256\nEnd", 1, "out of range 0-255"},
        {"Calc 5 1 + 2\nEnd", 1, "Calc stores into a variable"},
        {"Calc $1 1 ^ 2\nEnd", 1, "Calc operation"},
        {"If 1 =< 2\nEndIf\nEnd", 1, "If relation"},
        {"Message 0 0 0 \"12345678901234567\" \"\" \"x\"\nEnd", 1, "17 bytes too long for its 16-byte field"},
        {"AnimStart 0 0 0 \"0123456789abcdef\" 0\nEnd", 1, "16 bytes too long for its 16-byte field"},
        {"Transition 10 0 0\nEnd", 1, "object index 10 out of range 0-9"},
        {"Move -1 0 0 0 0\nEnd", 1, "object index -1 out of range 0-9"},
        {"Set $10000 1\nEnd", 1, "int variable 10000 out of range 0-9999"},
        {"If $1 > $-1\nEndIf\nEnd", 1, "int variable -1 out of range 0-9999"},
        {"SetString 1000 \"x\"\nEnd", 1, "string variable 1000 out of range 0-999"},
        {"IfString 1000 == \"x\"\nEndIf\nEnd", 1, "string variable 1000 out of range 0-999"},
        {"SePlay 4081 0\nEnd", 1, "sound number 4081 out of range 0-4080"},
        {"SeLoad -1 \"a.wav\" 0\nEnd", 1, "sound number -1 out of range 0-4080"},
        {"ChoiceWait 0\nEnd", 1, "ChoiceWait shows at least 1 bar, not 0"},
        {"ChoiceWait -2\nEnd", 1, "ChoiceWait shows at least 1 bar, not -2"},
        {"Wait 1\nGoto nowhere\nEnd", 2, "Goto to label 'nowhere'"},
        {"Label a\nWait 1\nLabel a\nEnd", 3, "label 'a' given twice (first on line 1)"},
        {"Wait 1\nIf 1 == 1\nEnd", 2, "If without EndIf"},
        {"EndIf\nEnd", 1, "EndIf without If"},
        {"BgmPlay \"abc\nEnd", 1, "open quote"},
        {"BgmPlay \"\\xZZ\"\nEnd", 1, "two hex digits"},
        {"BgmPlay \"€\"\nEnd", 1, "U+20AC has no Shift-JIS form"},
        {"BgmPlay \"\\x00\"\nEnd", 1, "NUL"},
        {"Raw 1 word:3\nEnd", 1, "Raw argument 'word:3'"},
    };
    // clang-format on
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<unsigned char> stream;
        std::vector<ScriptDiagnostic> diagnostics;
        EXPECT_FALSE(ScriptCompiler::Compile(c.source, "bad.txt", stream, diagnostics));
        EXPECT_TRUE(stream.empty());
        ASSERT_FALSE(diagnostics.empty());
        const std::string first = diagnostics[0].Format();
        EXPECT_EQ(first.rfind("bad.txt:" + std::to_string(c.line) + ": ", 0), 0u) << first;
        EXPECT_NE(first.find(c.message), std::string::npos) << first;
    }
}

TEST(ScriptCompiler, OddRecordsDumpAsRawAndRecompileExactly) {
    // An If with relation 6, a Calc with operation 0, a Message whose voice field has bytes after its NUL,
    // an unknown opcode with an odd length, a Goto to a label that is not there, and a text that is
    // not valid Shift-JIS.
    std::vector<unsigned char> stream;
    // add appends one hand-laid record to the stream.
    const auto add = [&](const Rec& r) { stream.insert(stream.end(), r.Bytes().begin(), r.Bytes().end()); };
    // With relation 6, converting back prints "Raw 602". Flag bytes 16 and 17, both 1, are read
    // together as the little-endian int 0x0101 = 257, and record 604 still prints as EndIf.
    add(Rec(602, 24).Int(8, 1).Int(12, 2).Byte(16, 1).Byte(17, 1).Int(20, 6));
    add(Rec(604, 8));
    add(Rec(600, 28).Int(8, 1).Int(12, 2).Byte(20, 1).Int(24, 0));
    add(Rec(303, 53).Text(20, "a\0b"));
    // An 11-byte record leaves 3 bytes after the header, too few for an int, so they print as
    // byte:1 byte:0 byte:3.
    add(Rec(777, 11).Byte(8, 1).Byte(10, 3));
    add(Rec(801, 11).Text(8, "xy"));
    add(Rec(400, 12).Text(8, "\x81\x20\xFF"));
    add(Rec(805, 8));
    std::string source;
    std::string error;
    // Converting the stream back to source must succeed. Compiling that source must then rebuild
    // exactly the same bytes, odd records included.
    ASSERT_TRUE(ScriptCompiler::Decompile(stream, source, error)) << error;
    EXPECT_NE(source.find("Raw 602 int:1 int:2 int:257 int:6\nEndIf\n"), std::string::npos) << source;
    EXPECT_NE(source.find("Raw 777 byte:1 byte:0 byte:3\n"), std::string::npos) << source;
    EXPECT_NE(source.find("BgmPlay \"\\x81\\x20\\xFF\"\n"), std::string::npos) << source;
    std::vector<unsigned char> again;
    std::vector<ScriptDiagnostic> diagnostics;
    ASSERT_TRUE(ScriptCompiler::Compile(source, "dump.txt", again, diagnostics))
        << (diagnostics.empty() ? "" : diagnostics[0].Format());
    EXPECT_EQ(again, stream);
}

TEST(ScriptCompiler, DumpRefusesABrokenStream) {
    std::string source;
    std::string error;
    std::vector<unsigned char> stream = Rec(800, 12).Bytes();
    // The record claims 12 bytes but only 10 remain, so converting it back to source must fail and
    // leave a message.
    stream.resize(10);
    EXPECT_FALSE(ScriptCompiler::Decompile(stream, source, error));
    EXPECT_FALSE(error.empty());
}
