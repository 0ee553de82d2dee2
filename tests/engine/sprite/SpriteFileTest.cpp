// Sprite sheets and frame lists as bytes: what the readers keep, and a table of damaged files each
// refused with its code and without reading outside the data.
#include "SpriteTestSupport.h"

#include "engine/sprite/TovFrameListFile.h"
#include "engine/sprite/TovSpriteFile.h"

#include <cstring>
#include <functional>

namespace {

using namespace spritetest;

// Two pictures. Cell 0 is a plain cell on picture 0 and cell 1 is a screen cell on picture 1, with
// every float field distinct and nonzero so a misplaced field shows. Animation 0 holds two frames
// and a jump (cell -1), and animation 1 holds none.
SprSheet TwoPictureSheet() {
    SprSheet s;
    s.pictures = {"a.dgf", "b.dgf"};
    s.cells = {{0, 16, 8, 0, 0, 32, 16, 0, 0, 0, 0, 0}, {10001, 1, 2, 4, 4, 12, 20, 2.0f, 0.5f, 0.25f, 0.5f, 0.75f}};
    s.animations = {{{0, 10}, {1, 10}, {-1, 0}}, {}};
    return s;
}

// Writes v little-endian over the four bytes starting at at; for example, 3 becomes 03 00 00 00.
// The tests use it to damage counts and fields in place.
void Poke32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

} // namespace

TEST(SpriteFile, KeepsPicturesCellsAndAnimationsAsWritten) {
    const auto bytes = SprWriter::BuildSpr(TwoPictureSheet());
    // The layout: pictures at 80, "SPRI" after them, cells 48 bytes each, "ANIM" after the cells.
    ASSERT_EQ(bytes.size(), std::size_t(80 + 2 * 16 + 32 + 2 * 48 + 32 + (4 + 3 * 8) + 4));
    // SPRI sits at 80 + 2 * 16 = 112, right after the two 16-byte picture names.
    EXPECT_EQ(std::memcmp(&bytes[80 + 32], "SPRI", 4), 0);
    TovSpriteFile file;
    ASSERT_EQ(file.LoadFromMemory(bytes.data(), bytes.size(), "two.spr"), TovSpriteFile::kOk);
    EXPECT_EQ(file.GetPictures(), (std::vector<std::string>{"a.dgf", "b.dgf"}));
    ASSERT_EQ(file.GetCells().size(), 2u);
    const TovSpriteCellRecord& c = file.GetCells()[1];
    EXPECT_EQ(c.picture, 10001);
    // PictureOf strips the screen marker, so 10001 gives picture 1.
    EXPECT_EQ(TovSpriteFile::PictureOf(c), 1);
    EXPECT_EQ(c.originX, 1);
    EXPECT_EQ(c.originY, 2);
    EXPECT_EQ(c.left, 4);
    EXPECT_EQ(c.bottom, 20);
    EXPECT_EQ(c.scaleX, 2.0f);
    EXPECT_EQ(c.scaleY, 0.5f);
    EXPECT_EQ(c.roll, 0.75f);
    ASSERT_EQ(file.GetAnimations().size(), 2u);
    ASSERT_EQ(file.GetAnimations()[0].size(), 3u);
    EXPECT_EQ(file.GetAnimations()[0][2].cell, -1);
    EXPECT_TRUE(file.GetAnimations()[1].empty());
}

TEST(SpriteFile, DamagedSheetsAreRefused) {
    const auto good = SprWriter::BuildSpr(TwoPictureSheet());
    // These are the offsets of the SPRI tag (112) and the ANIM tag (112 + 32 + 96 = 240). Counts
    // sit 4 bytes after each tag. The first cell's picture field is 32 after SPRI, animation 0's
    // frame count is 32 after ANIM, and its first frame's cell is 4 after that.
    const std::size_t spri = 80 + 2 * 16, anim = spri + 32 + 2 * 48;
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int code;
    };
    // In the header, byte 0 is the signature, byte 48 the FILE tag, byte 52 the picture count and
    // byte 96 the second picture name. Counts of 0x10000000 or 0xFFFFFFFF would need far more than
    // the 304 bytes present, and a picture field of 0xFFFFFFFF reads as -1.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, TovSpriteFile::kNoSpr},
        {"wrong signature", [](auto& b) { b[0] = 'X'; }, TovSpriteFile::kNoSpr},
        {"cut before FILE", [](auto& b) { b.resize(50); }, TovSpriteFile::kNoFile},
        {"no FILE", [](auto& b) { b[48] = 'x'; }, TovSpriteFile::kNoFile},
        {"cut inside the header", [](auto& b) { b.resize(60); }, TovSpriteFile::kBadData},
        {"picture count past the end", [](auto& b) { Poke32(b, 52, 0x10000000u); }, TovSpriteFile::kBadData},
        {"picture count one more", [](auto& b) { Poke32(b, 52, 3); }, TovSpriteFile::kNoSpri},
        {"picture name without terminator", [](auto& b) { std::memset(&b[96], 'n', 16); }, TovSpriteFile::kBadData},
        {"cell count past the end", [=](auto& b) { Poke32(b, spri + 4, 0xFFFFFFFFu); }, TovSpriteFile::kBadData},
        {"cell count one more", [=](auto& b) { Poke32(b, spri + 4, 3); }, TovSpriteFile::kBadData},
        {"cell on a missing picture", [=](auto& b) { Poke32(b, spri + 32, 2); }, TovSpriteFile::kBadData},
        {"screen cell on a missing picture", [=](auto& b) { Poke32(b, spri + 32, 10002); }, TovSpriteFile::kBadData},
        {"negative picture", [=](auto& b) { Poke32(b, spri + 32, 0xFFFFFFFFu); }, TovSpriteFile::kBadData},
        {"cut in the cells", [=](auto& b) { b.resize(spri + 40); }, TovSpriteFile::kBadData},
        {"animation count past the end", [=](auto& b) { Poke32(b, anim + 4, 1000); }, TovSpriteFile::kBadData},
        {"frame count past the end", [=](auto& b) { Poke32(b, anim + 32, 0x20000000u); }, TovSpriteFile::kBadData},
        {"frame on a missing cell", [=](auto& b) { Poke32(b, anim + 36, 2); }, TovSpriteFile::kBadData},
        {"frame on cell -2", [=](auto& b) { Poke32(b, anim + 36, 0xFFFFFFFEu); }, TovSpriteFile::kBadData},
        {"cut in the last frame", [](auto& b) { b.resize(b.size() - 10); }, TovSpriteFile::kBadData},
    };
    // Each case damages a fresh copy of the good bytes. A refused file must also leave all three
    // lists empty rather than partly filled.
    for (const Case& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        TovSpriteFile file;
        EXPECT_EQ(file.LoadFromMemory(bytes.data(), bytes.size(), c.name), c.code) << c.name;
        EXPECT_TRUE(file.GetPictures().empty() && file.GetCells().empty() && file.GetAnimations().empty()) << c.name;
    }
}

TEST(SpriteFile, RefusalsNameTheFileInTheLog) {
    LogCapture log;
    auto bytes = SprWriter::BuildSpr(TwoPictureSheet());
    // A picture count of 0x10000000 runs the read past the end, which is the kBadData case from
    // the table above.
    Poke32(bytes, 52, 0x10000000u);
    TovSpriteFile file;
    EXPECT_EQ(file.LoadFromMemory(bytes.data(), bytes.size(), "broken.spr"), TovSpriteFile::kBadData);
    EXPECT_NE(log.Text().find("broken.spr"), std::string::npos) << log.Text();
}

TEST(FrameListFile, KeepsRecordsAndRefusesDamagedLists) {
    // Record 0 has name a.dgf, value 5 and y -20. The name goto marks record 1 as a jump.
    const std::vector<FafRecord> records = {{"a.dgf", 5, 10, -20}, {"goto", 0, 0, 0}};
    const auto good = SprWriter::BuildFaf(records);
    // An 80-byte header is followed by 48 bytes per record.
    ASSERT_EQ(good.size(), std::size_t(80 + 2 * 48));
    TovFrameListFile list;
    ASSERT_EQ(list.LoadFromMemory(good.data(), good.size(), "list"), TovFrameListFile::kOk);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetRecords()[0].name, "a.dgf");
    EXPECT_EQ(list.GetRecords()[0].value, 5);
    EXPECT_EQ(list.GetRecords()[0].y, -20);
    EXPECT_FALSE(list.GetRecords()[0].IsGoto());
    EXPECT_TRUE(list.GetRecords()[1].IsGoto());

    // A list with no records is valid: it loads with kOk and count 0.
    const auto empty = SprWriter::BuildFaf({});
    ASSERT_EQ(list.LoadFromMemory(empty.data(), empty.size(), "empty"), TovFrameListFile::kOk);
    EXPECT_EQ(list.GetCount(), 0);

    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int code;
    };
    // Byte 52 holds the record count, so 3 asks for one record more than the 176 bytes hold.
    // Record 1's name starts at 80 + 48 = 128.
    const Case cases[] = {
        {"empty file", [](auto& b) { b.clear(); }, TovFrameListFile::kNoFaf},
        {"wrong signature", [](auto& b) { b[3] = '_'; }, TovFrameListFile::kNoFaf},
        {"no FLAM", [](auto& b) { b[50] = 'x'; }, TovFrameListFile::kNoFlam},
        {"cut in the header", [](auto& b) { b.resize(70); }, TovFrameListFile::kBadData},
        {"count past the end", [](auto& b) { Poke32(b, 52, 3); }, TovFrameListFile::kBadData},
        {"huge count", [](auto& b) { Poke32(b, 52, 0xFFFFFFFFu); }, TovFrameListFile::kBadData},
        {"name without terminator", [](auto& b) { std::memset(&b[80 + 48], 'g', 16); }, TovFrameListFile::kBadData},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        // The same list object is reused, and after each refusal it reports no records.
        EXPECT_EQ(list.LoadFromMemory(bytes.data(), bytes.size(), c.name), c.code) << c.name;
        EXPECT_EQ(list.GetCount(), 0) << c.name;
    }
}

TEST(FrameListFile, LoadsThroughTheFileReader) {
    const std::string path = Path("list.faf");
    WriteAtomically(path, SprWriter::BuildFaf({{"p.dgf", 3, 1, 2}}));
    TovFrameListFile list;
    ASSERT_EQ(list.Load(path.c_str()), TovFrameListFile::kOk);
    EXPECT_EQ(list.GetCount(), 1);
    // A path the reader cannot open gives kReadFailed, a code distinct from the format codes
    // above.
    EXPECT_EQ(list.Load("g2s/missing.faf"), TovFrameListFile::kReadFailed);
}
