// Pack archives: the record layout, lower-casing, hash and buckets, search order, loose files
// over pack entries, seeking within an entry, and damaged archives refused whole.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file/TovFileName.h"
#include "engine/file/TovFileRead.h"
#include "tests/support/FileTestFolder.h"
#include "tests/support/LogCapture.h"
#include "tools/lib/PackWriter.h"

namespace {

// Appends the value least significant byte first, so 0x01020304 is written as 04 03 02 01.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Writes the name into a zero-filled 16-byte field; each name used here is shorter than 16 bytes,
// so the field ends in at least one zero byte.
void PutName(std::vector<unsigned char>& out, const char* name) {
    unsigned char field[16] = {};
    std::memcpy(field, name, std::strlen(name));
    out.insert(out.end(), field, field + 16);
}

// One directory record is 32 bytes: the 16-byte name, then size, offset and bucket, and a final
// zero word.
void PutRecord(std::vector<unsigned char>& out, const char* name, std::uint32_t size, std::uint32_t offset,
               std::uint32_t bucket) {
    PutName(out, name);
    PutU32(out, size);
    PutU32(out, offset);
    PutU32(out, bucket);
    PutU32(out, 0);
}

// The header is 32 bytes: the magic "PACK", the record count, the bucket count and 20 zero bytes.
void PutHeader(std::vector<unsigned char>& out, std::uint32_t count, std::uint32_t buckets) {
    out.insert(out.end(), {'P', 'A', 'C', 'K'});
    PutU32(out, count);
    PutU32(out, buckets);
    out.resize(out.size() + 20, 0);
}

// Two entries, seven buckets, written field by field. The buckets were worked out by hand:
// "abc.txt": 0x308^0x310^0x318^0x170^0x3A0^0x3C0^0x3A0 = 0x1B0 = 432, 432 % 7 = 5.
// "\x83" "A.dgf" (katakana A, trail byte "A" kept): 0xFFFFFC18^0x208^0x170^0x320^0x338^0x330
// = 0xFFFFFC48, % 7 = 4.
const char kKatakanaName[] = "\x83"
                             "A.dgf";

// The header and the two records take 32 + 2 × 32 = 96 bytes, so "hello" starts at offset 96 and
// the three bytes 1, 2, 3 start at 96 + 5 = 101.
std::vector<unsigned char> HandBuiltArchive() {
    std::vector<unsigned char> out;
    PutHeader(out, 2, 7);
    PutRecord(out, "abc.txt", 5, 96, 5);
    PutRecord(out, kKatakanaName, 3, 101, 4);
    out.insert(out.end(), {'h', 'e', 'l', 'l', 'o'});
    out.insert(out.end(), {1, 2, 3});
    return out;
}

// Asks for the entry's whole size from the current position and keeps only what Read returned. A
// zero or negative result gives "", and so does a reader already at its end.
std::string ReadAll(TovFileRead& reader) {
    std::string out(reader.GetSize(), '\0');
    const int got = reader.Read(out.data(), static_cast<std::uint32_t>(out.size()));
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A failed ASSERT here ends only this helper, not the test that called it.
void WritePack(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    PackWriter writer;
    for (const auto& [name, data] : entries)
        ASSERT_EQ(writer.Add(name, Bytes(data)), PackWriter::kOk) << name;
    ASSERT_EQ(writer.WriteFile(path), PackWriter::kOk);
}

} // namespace

// In Shift_JIS a lead byte takes the next byte as its trail: "\xE0" keeps "Z" as its trail byte
// but "Q" is lowered. Half-width characters such as 0xC0 stand alone, so the "X" after them is
// lowered.
TEST(PackName, LowerCaseLeavesShiftJisPairsAlone) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"ABC.TXT", "abc.txt"},
        {"Se001.WAV", "se001.wav"},
        {"\x83"
         "A.DGF",
         "\x83"
         "A.dgf"}, // trail byte "A" is part of a character
        {"\xE0"
         "Z"
         "Q",
         "\xE0"
         "Zq"},
        {"AB\x81", "ab\x81"}, // a lead byte at the end ends the walk
        {"\xC0X", "\xC0x"},   // 0xC0 is a single-byte (half-width) character
    };
    for (const Case& c : cases)
        EXPECT_EQ(TovFileName::ToLower(c.in), c.out) << c.in;
}

// The hand-worked terms in the archive's comment are each byte read as a signed char and
// multiplied by 8: 'a' (0x61) gives 0x308, and 0x83, as -125, gives -1000, which is 0xFFFFFC18.
// The empty name hashes to 0.
TEST(PackName, HashMatchesHandWorkedValues) {
    EXPECT_EQ(TovFileName::Hash(""), 0u);
    EXPECT_EQ(TovFileName::Hash("a"), 0x308u);
    EXPECT_EQ(TovFileName::Hash("abc.txt"), 0x1B0u);
    EXPECT_EQ(TovFileName::Hash(kKatakanaName), 0xFFFFFC48u);
}

using PackArchive = FileTestFolder;

TEST_F(PackArchive, HandBuiltArchiveIsReadByTheEngine) {
    WriteBytes("std.dat", HandBuiltArchive());
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), TovPackFileLoader::kAddOk);

    TovFileRead reader;
    // "ABC.Txt" is lowered to "abc.txt", which hashes to bucket 432 % 7 = 5, the bucket written in
    // its record.
    ASSERT_EQ(reader.Open("ABC.Txt"), TovFileRead::kOk);
    EXPECT_TRUE(reader.IsInPack());
    EXPECT_EQ(reader.GetSize(), 5u);
    EXPECT_EQ(ReadAll(reader), "hello");
    EXPECT_EQ(reader.Tell(), 5u);

    ASSERT_EQ(reader.Load("\x83"
                          "A.DGF"),
              TovFileRead::kOk);
    ASSERT_EQ(reader.GetSize(), 3u);
    EXPECT_EQ(reader.GetData()[0], 1);
    EXPECT_EQ(reader.GetData()[2], 3);
    EXPECT_EQ(reader.GetData()[3], 0); // the byte after the data

    // Lowering the trail byte would give another character and another bucket.
    EXPECT_EQ(reader.Open("\x83"
                          "a.dgf"),
              TovFileRead::kNotFound);
    // A name that is only a prefix of an entry is not found, and the failed open drops the size of
    // the entry opened before.
    EXPECT_EQ(reader.Open("abc.tx"), TovFileRead::kNotFound);
    EXPECT_EQ(reader.GetSize(), 0u);
}

// The archives are registered as event, std, etc, yet "same.txt" comes from etc.dat, since
// "etc.dat" < "event.dat" < "std.dat" bytewise ('t' 0x74 before 'v' 0x76). An entry held only by a
// later archive is still found.
TEST_F(PackArchive, ArchivesAreSearchedInBytewisePathOrder) {
    WritePack("event.dat", {{"same.txt", "event"}, {"only_event.txt", "e"}});
    WritePack("std.dat", {{"same.txt", "std"}});
    WritePack("etc.dat", {{"same.txt", "etc"}});
    ASSERT_EQ(mLoader.AddPackFile("event.dat"), 0);
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    ASSERT_EQ(mLoader.AddPackFile("etc.dat"), 0);

    TovFileRead reader;
    ASSERT_EQ(reader.Open("same.txt"), 0);
    EXPECT_EQ(ReadAll(reader), "etc");
    ASSERT_EQ(reader.Open("ONLY_EVENT.TXT"), 0);
    EXPECT_EQ(ReadAll(reader), "e");
}

// The loose "Title.TXT" matches "title.txt" without regard to case and is served instead of the
// pack entry, while a name with no loose file still comes from the pack.
TEST_F(PackArchive, LooseFileWinsOverPackEntry) {
    WritePack("std.dat", {{"title.txt", "packed"}, {"other.txt", "packed other"}});
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    WriteText("Title.TXT", "loose");

    TovFileRead reader;
    ASSERT_EQ(reader.Load("title.txt"), 0);
    EXPECT_FALSE(reader.IsInPack());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reader.GetData()), reader.GetSize()), "loose");
    ASSERT_EQ(reader.Load("other.txt"), 0);
    EXPECT_TRUE(reader.IsInPack());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reader.GetData()), reader.GetSize()), "packed other");
}

TEST_F(PackArchive, SeekStaysWithinTheEntry) {
    WritePack("std.dat", {{"first.bin", "0123456789"}, {"second.bin", "ABCDEFGHIJ"}});
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    TovFileRead reader;
    ASSERT_EQ(reader.Open("second.bin"), 0);

    char c = 0;
    reader.Seek(4, 0);
    EXPECT_EQ(reader.Tell(), 4u);
    ASSERT_EQ(reader.Read(&c, 1), 1);
    EXPECT_EQ(c, 'E');

    // Origin 0 counts from the start, 1 from the current position and 2 from the end. Position 11
    // lies past the 10-byte entry, so the seek is ignored and Tell stays at 5, where the one-byte
    // read left it.
    reader.Seek(11, 0); // beyond the entry: nothing moves
    EXPECT_EQ(reader.Tell(), 5u);
    // From 5, moving back 6 would reach -1, so this seek is ignored as well; moving back 2 then
    // reaches 3, which reads 'D'.
    reader.Seek(-6, 1);
    EXPECT_EQ(reader.Tell(), 5u);
    reader.Seek(-2, 1);
    EXPECT_EQ(reader.Tell(), 3u);
    ASSERT_EQ(reader.Read(&c, 1), 1);
    EXPECT_EQ(c, 'D');

    reader.Seek(0, 2); // exactly the entry's size is allowed
    EXPECT_EQ(reader.Tell(), 10u);
    EXPECT_EQ(reader.Read(&c, 1), 0); // and nothing of the next entry is read
    // 10 - 3 gives position 7, which holds 'H'.
    reader.Seek(-3, 2);
    ASSERT_EQ(reader.Read(&c, 1), 1);
    EXPECT_EQ(c, 'H');

    reader.Rewind();
    EXPECT_EQ(reader.Tell(), 0u);
    char all[32] = {};
    // A 32-byte request returns only the entry's 10 bytes.
    EXPECT_EQ(reader.Read(all, sizeof(all)), 10);
    EXPECT_STREQ(all, "ABCDEFGHIJ");
}

TEST_F(PackArchive, EmptyArchiveRegistersAndFindsNothing) {
    std::vector<unsigned char> bytes;
    // An archive with no records and no buckets is a valid archive, not a damaged one.
    PutHeader(bytes, 0, 0);
    WriteBytes("empty.dat", bytes);
    ASSERT_EQ(mLoader.AddPackFile("empty.dat"), TovPackFileLoader::kAddOk);
    int count = -1;
    // For an archive with no entries, GetDirectory gives null with a count of 0.
    EXPECT_EQ(mLoader.GetDirectory("empty.dat", count), nullptr);
    EXPECT_EQ(count, 0);
    TovFileRead reader;
    EXPECT_EQ(reader.Open("anything"), TovFileRead::kNotFound);
}

TEST_F(PackArchive, RemoveAllForgetsArchivesButOpenEntriesStayReadable) {
    WritePack("std.dat", {{"a.txt", "alpha"}});
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    TovFileRead open;
    ASSERT_EQ(open.Open("a.txt"), 0);
    // After RemoveAll a reader that is already open still reads its entry, but a new open finds
    // nothing.
    mLoader.RemoveAll();
    EXPECT_EQ(ReadAll(open), "alpha");
    TovFileRead later;
    EXPECT_EQ(later.Open("a.txt"), TovFileRead::kNotFound);
}

// The updater replaces a pack by rename while the game may run: the game keeps reading the archive it
// registered, whose directory it holds, until it registers the path again.
TEST_F(PackArchive, AnArchiveReplacedByRenameIsStillReadAsRegistered) {
    WritePack("std.dat", {{"a.txt", "alpha"}, {"b.txt", "bravo"}});
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    TovFileRead openBefore;
    ASSERT_EQ(openBefore.Open("b.txt"), 0);

    // Re-packed: another entry first, so every old offset now points into other bytes.
    WritePack("std.dat.new",
              {{"first.txt", "a longer entry that moves the rest"}, {"b.txt", "BRAVO, new"}, {"a.txt", "ALPHA, new"}});
    // The rename replaces the file at the registered path. The loader keeps reading through the
    // descriptor it opened, which still refers to the old file, so the old directory and its
    // offsets stay valid.
    ASSERT_EQ(std::rename("std.dat.new", "std.dat"), 0);

    TovFileRead reader;
    ASSERT_EQ(reader.Open("a.txt"), 0);
    EXPECT_EQ(ReadAll(reader), "alpha");
    ASSERT_EQ(reader.Load("b.txt"), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(reader.GetData()), reader.GetSize()), "bravo");
    EXPECT_EQ(ReadAll(openBefore), "bravo");
    // The directory is still the old one, so an entry found only in the new archive is not found.
    EXPECT_EQ(reader.Open("first.txt"), TovFileRead::kNotFound);

    // Registered again, the new archive is the one read.
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    ASSERT_EQ(reader.Open("a.txt"), 0);
    EXPECT_EQ(ReadAll(reader), "ALPHA, new");
    EXPECT_EQ(ReadAll(openBefore), ""); // read to its end before; still its own entry
}

// Entries of one archive read in turn, each from its own place, as the music worker and the game do.
TEST_F(PackArchive, EntriesOpenTogetherKeepTheirOwnPlaces) {
    WritePack("std.dat", {{"a.txt", "0123456789"}, {"b.txt", "ABCDEFGHIJ"}});
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    TovFileRead first, second;
    ASSERT_EQ(first.Open("a.txt"), 0);
    ASSERT_EQ(second.Open("b.txt"), 0);
    std::string a, b;
    char c = 0;
    // Each handle keeps its own position. The second reads A to E, seeks back 2 to position 3
    // after i == 4, then reads D to H, which gives "ABCDEDEFGH".
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(first.Read(&c, 1), 1);
        a += c;
        ASSERT_EQ(second.Read(&c, 1), 1);
        b += c;
        if (i == 4)
            second.Seek(-2, 1); // one handle's seek moves nothing of the other
    }
    EXPECT_EQ(a, "0123456789");
    EXPECT_EQ(b, "ABCDEDEFGH");
}

namespace {

// Counts this process's open descriptors by listing /proc/self/fd. The listing's own descriptor is
// counted in every call alike, so differences between counts stay exact.
std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

} // namespace

// The loader holds one descriptor per registered archive, and gives it back when the archive goes.
TEST_F(PackArchive, EachArchiveHoldsOneDescriptorUntilItIsForgotten) {
    WritePack("std.dat", {{"a.txt", "alpha"}});
    WritePack("etc.dat", {{"b.txt", "bravo"}});
    const std::size_t before = OpenDescriptors();
    {
        TovPackFileLoader loader;
        ASSERT_EQ(loader.AddPackFile("std.dat"), 0);
        ASSERT_EQ(loader.AddPackFile("etc.dat"), 0);
        EXPECT_EQ(OpenDescriptors(), before + 2);
        ASSERT_EQ(loader.AddPackFile("std.dat"), 0); // registered again: the old descriptor is closed
        EXPECT_EQ(OpenDescriptors(), before + 2);
        // The new bytes start with "KCAP" instead of the magic "PACK", so registering etc.dat
        // again is refused, and the descriptor from its earlier registration is given back: before
        // + 1.
        WriteText("etc.dat", "KCAP, not an archive any more");
        EXPECT_EQ(loader.AddPackFile("etc.dat"), TovPackFileLoader::kAddNotPack);
        EXPECT_EQ(OpenDescriptors(), before + 1);
        // RemoveAll closes the descriptor std.dat still held.
        loader.RemoveAll();
        EXPECT_EQ(OpenDescriptors(), before);
        // This registration stays open until the loader is destroyed at the end of the block.
        ASSERT_EQ(loader.AddPackFile("std.dat"), 0);
    }
    EXPECT_EQ(OpenDescriptors(), before); // the loader's end closes the rest
}

TEST_F(PackArchive, MissingArchiveAndWrongMagic) {
    EXPECT_EQ(mLoader.AddPackFile("nothere.dat"), TovPackFileLoader::kAddCannotOpen);
    WriteText("text.dat", "KCAP and some more bytes to fill a header.........");
    // The file is long enough for a header, but its first four bytes are not "PACK", so it is not
    // a pack rather than a damaged one.
    EXPECT_EQ(mLoader.AddPackFile("text.dat"), TovPackFileLoader::kAddNotPack);
}

namespace {

// Holds a label for the trace, the whole file's bytes and the result AddPackFile must give.
struct BadArchive {
    const char* what;
    std::vector<unsigned char> bytes;
    int expected;
};

std::vector<BadArchive> BadArchives() {
    std::vector<BadArchive> cases;
    // A file too short even for the magic is not a pack. Once the four bytes "PACK" match, any
    // later damage is reported as corrupt.
    cases.push_back({"empty file", {}, TovPackFileLoader::kAddNotPack});
    cases.push_back({"magic only", {'P', 'A', 'C', 'K'}, TovPackFileLoader::kAddCorrupt});
    {
        std::vector<unsigned char> b;
        PutHeader(b, 0, 0);
        // The 32-byte header is cut to 20 bytes, which ends inside its zero padding.
        b.resize(20);
        cases.push_back({"header cut at 20 bytes", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        // With one record present the file is 32 + 32 = 64 bytes, but three records need 32 + 96 =
        // 128.
        PutHeader(b, 3, 7); // three records announced, one present
        // The bucket, size and offset are valid for seven buckets, so only the count is wrong.
        PutRecord(b, "a.txt", 0, 64, TovFileName::Hash("a.txt") % 7);
        cases.push_back({"count past the end", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        // At 32 bytes per record this count would need about 128 GiB of table in a 32-byte file.
        PutHeader(b, 0xFFFFFFFFu, 7);
        cases.push_back({"huge count", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        PutHeader(b, 1, 7);
        // All 16 name bytes are 'a', so no zero byte ends the name within its field.
        b.insert(b.end(), 16, 'a'); // name fills all 16 bytes
        PutU32(b, 0);
        PutU32(b, 64);
        PutU32(b, 0);
        PutU32(b, 0);
        cases.push_back({"name without terminator", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        PutHeader(b, 1, 7);
        // Seven buckets are numbered 0 to 6, so bucket 7 is out of range.
        PutRecord(b, "a.txt", 0, 64, 7);
        cases.push_back({"bucket equal to the count", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        PutHeader(b, 1, 0);
        // One entry with zero buckets has no bucket that could hold it.
        PutRecord(b, "a.txt", 0, 64, 0);
        cases.push_back({"entries without buckets", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        PutHeader(b, 0, 0xFFFFFFFFu);
        cases.push_back({"huge bucket count", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        PutHeader(b, 1, 1);
        // Ten bytes at offset 64 end at 74, but the header, record and nine bytes make only 73.
        PutRecord(b, "a.txt", 10, 64, 0);
        b.insert(b.end(), 9, 'x'); // one byte short
        cases.push_back({"entry data past the end", b, TovPackFileLoader::kAddCorrupt});
    }
    {
        std::vector<unsigned char> b;
        PutHeader(b, 1, 1);
        // 0xFFFFFFF8 + 0x10 is 0x100000008, which wraps to 8 in 32 bits and would seem to point
        // inside the file.
        PutRecord(b, "a.txt", 0x10, 0xFFFFFFF8u, 0);
        cases.push_back({"offset plus size wraps 32 bits", b, TovPackFileLoader::kAddCorrupt});
    }
    return cases;
}

} // namespace

TEST_F(PackArchive, DamagedArchivesAreRefusedWhole) {
    const LogCapture log;
    for (const BadArchive& c : BadArchives()) {
        SCOPED_TRACE(c.what);
        // Each case rewrites bad.dat and clears the log, so every checked line comes from that
        // case alone.
        WriteBytes("bad.dat", c.bytes);
        log.Clear();
        EXPECT_EQ(mLoader.AddPackFile("bad.dat"), c.expected);
        // Every refusal must be logged with the archive's name, and no record of it may be served,
        // even a record that was complete.
        log.ExpectEveryLineNames("bad.dat");
        int count = -1;
        EXPECT_EQ(mLoader.GetDirectory("bad.dat", count), nullptr);
        TovFileRead reader;
        EXPECT_EQ(reader.Open("a.txt"), TovFileRead::kNotFound);
    }
}

TEST_F(PackArchive, ArchiveReplacedByADamagedOneIsDropped) {
    WritePack("std.dat", {{"a.txt", "alpha"}});
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), 0);
    // Only the magic and one byte remain, so registering the path again is refused as corrupt and
    // the good directory read before is dropped too.
    WriteBytes("std.dat", {'P', 'A', 'C', 'K', 1});
    EXPECT_EQ(mLoader.AddPackFile("std.dat"), TovPackFileLoader::kAddCorrupt);
    TovFileRead reader;
    EXPECT_EQ(reader.Open("a.txt"), TovFileRead::kNotFound);
}

TEST_F(PackArchive, AnArchiveWithoutAnEntryItMustHoldIsRefusedWhole) {
    const LogCapture log;
    // Registering with this list requires each named entry to be present, matched by whole name.
    const std::vector<const char*> needed = {"adv1201.scr", "title.spr"};
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        int expected;
    };
    const Case cases[] = {
        {"every needed entry and more", {{"title.spr", "t"}, {"a.txt", "alpha"}, {"adv1201.scr", "s"}},
         TovPackFileLoader::kAddOk},
        {"one needed entry missing", {{"title.spr", "t"}, {"a.txt", "alpha"}}, TovPackFileLoader::kAddIncomplete},
        {"no entry at all", {}, TovPackFileLoader::kAddIncomplete},
        {"a name that only begins like a needed one", {{"title.spr", "t"}, {"adv1201.scr.bak", "s"}, {"a.txt", "alpha"}},
         TovPackFileLoader::kAddIncomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good archive registered before is dropped when its replacement is refused.
        WritePack("event.dat", {{"a.txt", "alpha"}, {"adv1201.scr", "s"}, {"title.spr", "t"}});
        ASSERT_EQ(mLoader.AddPackFile("event.dat", needed), TovPackFileLoader::kAddOk);
        // event.dat is rewritten with the case's entries after the good version was registered.
        WritePack("event.dat", c.entries);
        log.Clear();

        // A valid archive with no entries, or with only "adv1201.scr.bak", is still refused as
        // incomplete, since a name that merely begins like a needed one does not count.
        EXPECT_EQ(mLoader.AddPackFile("event.dat", needed), c.expected);

        int count = -1;
        TovFileRead reader;
        if (c.expected == TovPackFileLoader::kAddOk) {
            EXPECT_NE(mLoader.GetDirectory("event.dat", count), nullptr);
            EXPECT_EQ(reader.Open("a.txt"), 0);
            EXPECT_EQ(log.Text(), "");
        } else {
            EXPECT_EQ(mLoader.GetDirectory("event.dat", count), nullptr);
            EXPECT_EQ(reader.Open("a.txt"), TovFileRead::kNotFound);
            // Each refused case lacks "adv1201.scr", and every log line must name both the archive
            // and that missing entry.
            log.ExpectEveryLineNames("event.dat");
            log.ExpectEveryLineNames("adv1201.scr");
        }
    }
}
