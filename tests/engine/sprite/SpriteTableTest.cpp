// Sprite tables: the sheet and sprite count from the first two records, one row of animation numbers
// per further record; a row the file does not have draws nothing; damaged files are refused.
#include "SpriteTestSupport.h"

#include "engine/sprite/TovSpriteTable.h"

namespace {

using namespace spritetest;

// Writes the text through WriteAtomically, so parallel test processes writing the same fixture
// never read a half-written file; the returned folder-relative path is what Load is given.
std::string WriteText(const std::string& name, const std::string& text) {
    const std::string path = Path(name);
    WriteAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    return path;
}

class SpriteTableTest : public SpriteFixture {
protected:
    // Builds the one sheet "g2s/tbl.spr" that the tables name: an 8 x 8 opaque white picture (~0u
    // as 0xAARRGGBB), eight cells on that picture, and eight one-frame animations.
    void SetUp() override {
        SpriteFixture::SetUp();
        SprSheet s;
        s.pictures = {WritePicture("tbl.dgf", Picture(8, 8, [](int, int) { return ~0u; }))};
        for (int i = 0; i < 8; ++i)
            s.cells.push_back({0, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0});
        for (int a = 0; a < 8; ++a)
            s.animations.push_back({{a, 0}}); // animation a shows cell a
        WriteSheet("tbl.spr", s);
    }
};

TEST_F(SpriteTableTest, RowsSetOneAnimationPerSprite) {
    // The #format record names the sheet and the sprite count, here 3; each #data record that
    // follows becomes one row, and the second row shows that commas separate numbers as well as
    // spaces.
    const std::string file = WriteText("set.txt", "#type 1\n"
                                                  "#format g2s/tbl.spr 3\n"
                                                  "#data 1 4 7\n"
                                                  "#data 2, 3, 5\n");
    TovSpriteTable table;
    ASSERT_EQ(table.Load(file.c_str()), 0);
    ASSERT_EQ(table.GetSpriteCount(), 3);
    ASSERT_EQ(table.GetRowCount(), 2);
    // Three sprites loading the same sheet path leave a single cache entry.
    EXPECT_EQ(TovSprite::Cache().size(), 1u) << "the sprites share one sheet";
    struct Case {
        int row;
        std::vector<int> animations;
    };
    // The last case returns to row 0 after row 1, so switching back must restore the first row's
    // animations rather than keep row 1's.
    for (const Case& c : {Case{0, {1, 4, 7}}, Case{1, {2, 3, 5}}, Case{0, {1, 4, 7}}}) {
        table.SetRow(c.row);
        EXPECT_EQ(table.GetCurrentRow(), c.row);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table.GetSprite(i)->GetAnimation(), c.animations[std::size_t(i)]) << "row " << c.row;
            EXPECT_EQ(table.GetSprite(i)->GetCell(), c.animations[std::size_t(i)]);
        }
    }
    // Records are cleared so the count covers this Draw alone: one draw per sprite, 3.
    Null().ClearRecords();
    table.Draw(100, 100);
    EXPECT_EQ(Null().Draws().size(), 3u);
    // Clear releases the sprites and with them their sheet, so the cache empties here rather than
    // at the table's destruction.
    table.Clear();
    EXPECT_TRUE(TovSprite::Cache().empty());
}

TEST_F(SpriteTableTest, RowsTheFileDoesNotHaveOrLeavesOutDrawNothing) {
    // Row 1 lists one animation for three sprites; row 2 lists five, two more than there are
    // sprites.
    const std::string file = WriteText("short.txt", "#type 1\n"
                                                    "#format g2s/tbl.spr 3\n"
                                                    "#data 1 4 7\n"
                                                    "#data 6\n"
                                                    "#data 2 3 5 6 6\n");
    TovSpriteTable table;
    ASSERT_EQ(table.Load(file.c_str()), 0);
    struct Case {
        int row;
        std::size_t draws;
    };
    // Traced: rows -1, 3 and 1000 lie outside the three rows and draw 0; row 0 draws 3; row 1
    // draws only sprite 0, so 1; row 2 draws 3 because its extra numbers have no sprite. Row 3
    // follows row 0, so leaving a row must not keep its sprites.
    const Case cases[] = {{-1, 0}, {0, 3}, {3, 0}, {1, 1}, {2, 3}, {1000, 0}};
    Null().ClearRecords();
    table.Draw(10, 10);
    EXPECT_TRUE(Null().Draws().empty()) << "no row set yet";
    for (const Case& c : cases) {
        table.SetRow(c.row);
        Null().ClearRecords();
        table.Draw(10, 10);
        table.DrawScaled(10, 10, 2, 2);
        // Each row is drawn twice, plain and scaled, hence 2 * c.draws.
        EXPECT_EQ(Null().Draws().size(), 2 * c.draws) << "row " << c.row;
    }
}

TEST_F(SpriteTableTest, DamagedFilesAreRefused) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        int code;
    };
    // Only the missing file gives kCannotRead; the other files are read and refused as kBadFile: a
    // lone #type record, a #format without a count, a number where the sheet name goes, a count of
    // -1 and a count of 100000.
    const Case cases[] = {
        {"missing.txt", nullptr, TovSpriteTable::kCannotRead},
        {"one.txt", "#type 1\n", TovSpriteTable::kBadFile},
        {"nocount.txt", "#type 1\n#format g2s/tbl.spr\n", TovSpriteTable::kBadFile},
        {"numname.txt", "#type 1\n#format 5 3\n", TovSpriteTable::kBadFile},
        {"negative.txt", "#type 1\n#format g2s/tbl.spr -1\n", TovSpriteTable::kBadFile},
        {"huge.txt", "#type 1\n#format g2s/tbl.spr 100000\n", TovSpriteTable::kBadFile},
    };
    for (const Case& c : cases) {
        // For the file-less case any earlier file of that name is removed, so Load cannot find
        // one.
        std::string path = Path(c.name);
        if (c.text)
            path = WriteText(c.name, c.text);
        else
            std::filesystem::remove(path);
        TovSpriteTable table;
        EXPECT_EQ(table.Load(path.c_str()), c.code) << c.name;
        // A refused load leaves no sprites, and SetRow and Draw afterwards must neither draw nor
        // crash.
        EXPECT_EQ(table.GetSpriteCount(), 0) << c.name;
        table.SetRow(0);
        table.Draw(0, 0);
    }
    // Records are never cleared in this test, so an empty log proves that none of the six tables
    // drew.
    EXPECT_TRUE(Null().Draws().empty());
}

TEST_F(SpriteTableTest, ASheetThatFailsLeavesSpritesThatDrawNothing) {
    // "g2s/gone.spr" is never written, yet the table load returns 0 with two sprites; only the
    // sheet load fails.
    const std::string file = WriteText("nosheet.txt", "#type 1\n#format g2s/gone.spr 2\n#data 0 1\n");
    TovSpriteTable table;
    ASSERT_EQ(table.Load(file.c_str()), 0);
    EXPECT_EQ(table.GetSpriteCount(), 2);
    table.SetRow(0);
    // Update and Draw run on sprites without a sheet and draw nothing.
    table.Update();
    table.Draw(0, 0);
    EXPECT_TRUE(Null().Draws().empty());
    EXPECT_TRUE(TovSprite::Cache().empty()) << "the failed sheet is not kept";
}

} // namespace
