// The "SCR " compiled-script container: loading, record walking and refusal of damaged files.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>

#include "engine/file/TovPackFileLoader.h"
#include "engine/script/TovScriptFile.h"
#include "tests/support/FileTestFolder.h"
#include "tests/support/LogCapture.h"
#include "tools/lib/PackWriter.h"
#include "tools/lib/ScrWriter.h"

namespace {

// Writes the value little-endian into four existing bytes starting at at. The vector must already
// hold at least at + 4 bytes.
void PutU32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
}

// Turns a brace list into a byte vector, so record arguments can be written inline.
std::vector<unsigned char> Args(std::initializer_list<unsigned char> bytes) {
    return std::vector<unsigned char>(bytes);
}

// Three records: 100 with one word, 301 with five bytes of text (an odd length, so the next
// record starts off a 4-byte boundary), 900 with no arguments.
std::vector<unsigned char> SampleStream() {
    std::vector<unsigned char> stream;
    std::vector<unsigned char> word;
    // Each record starts with its id and its total length. Record 100 is 8 bytes of head plus this
    // word, 12 in all, and 301 is 8 + 5 = 13.
    ScrWriter::AppendWord(word, 77);
    ScrWriter::AppendRecord(stream, 100, word);
    ScrWriter::AppendRecord(stream, 301, Args({'a', 'b', 'c', 'd', 0}));
    ScrWriter::AppendRecord(stream, 900);
    return stream;
}

// A container with every header field given by the caller.
std::vector<unsigned char> Container(const std::vector<unsigned char>& stream, std::uint32_t count,
                                     std::int64_t packedOverride = -1, std::int64_t inflatedOverride = -1) {
    // Build writes the header with the true values. A non-negative override then replaces the
    // 32-bit field at byte 8 (packed size) or byte 12 (inflated size).
    std::vector<unsigned char> file = ScrWriter::Build(stream, count);
    if (packedOverride >= 0)
        PutU32(file, 8, static_cast<std::uint32_t>(packedOverride));
    if (inflatedOverride >= 0)
        PutU32(file, 12, static_cast<std::uint32_t>(inflatedOverride));
    return file;
}

// Every load uses the name test.scr, which the damage test expects to find in each logged line.
int LoadBytes(TovScriptFile& script, const std::vector<unsigned char>& file) {
    return script.LoadFromMemory(file.data(), file.size(), "test.scr");
}

} // namespace

TEST(ScriptFile, RecordsAreHandedOutInFileOrder) {
    TovScriptFile script;
    // A script with nothing loaded already reports its end.
    EXPECT_TRUE(script.IsEnd());
    ASSERT_EQ(LoadBytes(script, Container(SampleStream(), 3)), TovScriptFile::kOk);
    ASSERT_EQ(script.GetRecordCount(), 3);
    EXPECT_FALSE(script.IsEnd());

    // NextRecord returns a pointer to the record's head and advances the cursor. ReadWord takes a
    // byte offset, so 0 is the id, 4 the length and 8 the first argument.
    const int* first = script.NextRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TovScriptFile::ReadWord(first, 0), 100);
    EXPECT_EQ(TovScriptFile::ReadWord(first, 4), 12);
    EXPECT_EQ(TovScriptFile::ReadWord(first, 8), 77);

    const int* second = script.NextRecord();
    // Records sit back to back: the second starts 12 bytes after the first, which is the first
    // record's length.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(second) - reinterpret_cast<const unsigned char*>(first), 12);
    EXPECT_EQ(TovScriptFile::ReadWord(second, 0), 301);
    EXPECT_EQ(TovScriptFile::ReadWord(second, 4), 13);
    EXPECT_STREQ(reinterpret_cast<const char*>(second) + 8, "abcd");

    const int* third = script.NextRecord();
    // 12 + 13 puts the third record at byte 25, with no padding to a 4-byte boundary, so ReadWord
    // is called at an unaligned offset.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(third) - reinterpret_cast<const unsigned char*>(first), 25);
    EXPECT_EQ(TovScriptFile::ReadWord(third, 0), 900);
    EXPECT_TRUE(script.IsEnd());
    // Once past the last record, NextRecord keeps returning null.
    EXPECT_EQ(script.NextRecord(), nullptr);
    EXPECT_EQ(script.NextRecord(), nullptr);

    // SetCursor picks a record by index. 1 returns to the second record, an index beyond the count
    // lands at the end, and a negative index starts again from the first.
    script.SetCursor(1);
    EXPECT_EQ(script.NextRecord(), second);
    script.SetCursor(99);
    EXPECT_TRUE(script.IsEnd());
    script.SetCursor(-4);
    EXPECT_EQ(script.NextRecord(), first);
}

TEST(ScriptFile, EmptyScriptIsAtItsEndAtOnce) {
    TovScriptFile script;
    ASSERT_EQ(LoadBytes(script, Container({}, 0)), TovScriptFile::kOk);
    EXPECT_TRUE(script.IsEnd());
    EXPECT_EQ(script.NextRecord(), nullptr);
}

TEST(ScriptFile, FewerRecordsThanTheBodyHoldsAreIndexed) {
    // The header's count decides; bytes after the counted records are not records.
    TovScriptFile script;
    ASSERT_EQ(LoadBytes(script, Container(SampleStream(), 2)), TovScriptFile::kOk);
    EXPECT_EQ(script.GetRecordCount(), 2);
}

namespace {

// One damaged input: a label for the trace, the bytes, and the result the load must give.
struct BadScript {
    const char* what;
    std::vector<unsigned char> bytes;
    int expected;
};

std::vector<BadScript> BadScripts() {
    const std::vector<unsigned char> stream = SampleStream(); // 25 bytes, 3 records
    const std::vector<unsigned char> good = Container(stream, 3);
    // Taking the first 36 bytes as header, packed is the size of the compressed body as built. The
    // cases below set it one past that, or to the largest 32-bit value.
    const std::uint32_t packed = static_cast<std::uint32_t>(good.size() - 36);
    std::vector<BadScript> cases;
    // A file too short for the 4-byte tag, or with a different tag, gives kNotScript. A correct
    // tag followed by a short header, a packed size past the file's end, or a cut body gives
    // kBadHeader.
    cases.push_back({"empty file", {}, TovScriptFile::kNotScript});
    cases.push_back({"three bytes", {'S', 'C', 'R'}, TovScriptFile::kNotScript});
    cases.push_back({"wrong magic", {'S', 'C', 'R', '_', 0, 0, 0, 0}, TovScriptFile::kNotScript});
    cases.push_back(
        {"header cut short", std::vector<unsigned char>(good.begin(), good.begin() + 20), TovScriptFile::kBadHeader});
    cases.push_back({"packed size past the end", Container(stream, 3, packed + 1), TovScriptFile::kBadHeader});
    cases.push_back({"packed size huge", Container(stream, 3, 0xFFFFFFFFu), TovScriptFile::kBadHeader});
    cases.push_back(
        {"body cut short", std::vector<unsigned char>(good.begin(), good.end() - 4), TovScriptFile::kBadHeader});
    // The stored inflated size must equal what the deflate data really gives. One byte more (26)
    // or less (24) is refused as kBadBody.
    cases.push_back({"inflated size too large", Container(stream, 3, -1, 26), TovScriptFile::kBadBody});
    cases.push_back({"inflated size too small", Container(stream, 3, -1, 24), TovScriptFile::kBadBody});
    // Refused before anything is allocated for it: 4 GiB cannot come out of a few bytes.
    cases.push_back({"inflated size 4 GiB", Container(stream, 3, -1, 0xFFFFFFFFu), TovScriptFile::kBadBody});
    {
        std::vector<unsigned char> file = good;
        // Flipping bits five bytes into the compressed body makes the body fail to decompress.
        file[36 + 5] ^= 0x55; // damage the deflate data
        cases.push_back({"damaged stream", file, TovScriptFile::kBadBody});
    }
    // Record checks run on the inflated body. A count it cannot hold, a length under the 8-byte
    // head, a zero length, one running past the body, one that wraps, or a cut head all give
    // kBadRecords.
    cases.push_back({"count beyond what fits", Container(stream, 4), TovScriptFile::kBadRecords});
    cases.push_back({"count 4 G", Container(stream, 0xFFFFFFFFu), TovScriptFile::kBadRecords});
    {
        std::vector<unsigned char> s = stream;
        ScrWriter::AppendRecord(s, 1, Args({1, 2, 3}));                                     // 36 bytes, 4 records
        cases.push_back({"one record short", Container(s, 5), TovScriptFile::kBadRecords}); // 5 x 8 > 36
    }
    {
        std::vector<unsigned char> s = stream;
        PutU32(s, 4, 7); // first record claims 7 bytes
        cases.push_back({"length under 8", Container(s, 3), TovScriptFile::kBadRecords});
    }
    {
        std::vector<unsigned char> s = stream;
        PutU32(s, 4, 0); // a zero length would index one record forever
        cases.push_back({"length 0", Container(s, 3), TovScriptFile::kBadRecords});
    }
    {
        std::vector<unsigned char> s = stream;
        // The second record starts at 12, so a length of 14 ends at 26, one byte past the 25-byte
        // body.
        PutU32(s, 12 + 4, 14); // second record runs one byte past the body
        cases.push_back({"length past the end", Container(s, 3), TovScriptFile::kBadRecords});
    }
    {
        std::vector<unsigned char> s = stream;
        // Added to any offset of 8 or more, this length passes 2^32, so a 32-bit sum would wrap to
        // a small value that looks in range.
        PutU32(s, 4, 0xFFFFFFF8u); // wraps a 32-bit sum
        cases.push_back({"length wrapping", Container(s, 3), TovScriptFile::kBadRecords});
    }
    {
        // The first 16 bytes keep the first record whole but only 4 bytes of the second record's
        // 8-byte head.
        std::vector<unsigned char> s(stream.begin(), stream.begin() + 16); // second record's head cut
        cases.push_back({"record head cut", Container(s, 2), TovScriptFile::kBadRecords});
    }
    return cases;
}

} // namespace

// Each case loads a good script and reads one record, then loads the bad bytes into the same
// object. The failure must log the file name on every line and leave the old records and the
// cursor at 1, so the next record is still 301.
TEST(ScriptFile, DamagedFilesAreRefusedAndKeepThePreviousScript) {
    const LogCapture log;
    for (const BadScript& c : BadScripts()) {
        SCOPED_TRACE(c.what);
        TovScriptFile script;
        ASSERT_EQ(LoadBytes(script, Container(SampleStream(), 3)), TovScriptFile::kOk);
        ASSERT_NE(script.NextRecord(), nullptr);
        log.Clear();
        EXPECT_EQ(LoadBytes(script, c.bytes), c.expected);
        log.ExpectEveryLineNames("test.scr");
        EXPECT_EQ(script.GetRecordCount(), 3);
        EXPECT_EQ(script.GetCursor(), 1);
        const int* record = script.NextRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(TovScriptFile::ReadWord(record, 0), 301);
    }
}

using ScriptFileLoad = FileTestFolder;

TEST_F(ScriptFileLoad, LoadsFromAPackAndReportsMissingFiles) {
    PackWriter writer;
    // The script is stored in a pack under a lowercase name, and the pack is registered with the
    // loader before any Load.
    ASSERT_EQ(writer.Add("adv0012.scr", Container(SampleStream(), 3)), PackWriter::kOk);
    ASSERT_EQ(writer.WriteFile("event.dat"), PackWriter::kOk);
    ASSERT_EQ(mLoader.AddPackFile("event.dat"), 0);

    TovScriptFile script;
    // A name found in neither the pack nor on disk gives kCannotRead and leaves the script empty.
    EXPECT_EQ(script.Load("adv0013.scr"), TovScriptFile::kCannotRead);
    EXPECT_TRUE(script.IsEnd());
    // The uppercase name still finds the lowercase packed entry.
    ASSERT_EQ(script.Load("ADV0012.SCR"), TovScriptFile::kOk);
    EXPECT_EQ(script.GetRecordCount(), 3);

    {
        // A file written under this name outside the pack is still found, since the result is
        // kNotScript rather than kCannotRead. It starts with "PACK" instead of the script tag, so
        // it is refused and the three loaded records stay.
        std::ofstream out("adv0014.scr", std::ios::binary);
        out << "PACK this is not a script at all, but long enough";
    }
    EXPECT_EQ(script.Load("adv0014.scr"), TovScriptFile::kNotScript);
    EXPECT_EQ(script.GetRecordCount(), 3);
}
