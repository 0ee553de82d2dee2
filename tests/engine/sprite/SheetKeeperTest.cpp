// The sheet keeper: a sheet it keeps stays in the sprite cache after its last sprite goes, up to the
// capacity (the sheet kept longest ago goes first, a sheet kept again becomes the most recent); a mode
// change, Clear and memory pressure let the kept sheets go with their pictures.
#include "SpriteTestSupport.h"

#include "engine/graphics/TovTextuer.h"
#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSheetKeeper.h"

#include <string>

namespace {

using namespace spritetest;

class SheetKeeperTest : public SpriteFixture {
protected:
    // Writes sheet <name>.spr on picture <name>.dgf; returns the sheet's name as sprites load it.
    std::string Sheet(const std::string& name) {
        SprSheet s;
        s.pictures = {WritePicture(name + ".dgf", Picture(32, 32, [](int, int) { return 0xFFFFFFFFu; }))};
        s.cells = {{0, 16, 16, 0, 0, 32, 32, 0, 0, 0, 0, 0}};
        s.animations = {{{0, 0}}};
        return WriteSheet(name + ".spr", s);
    }
    // Shows the sheet on a sprite that goes at once, handing it to the keeper first.
    static void ShowAndLeave(TovSheetKeeper& keeper, const std::string& sheet) {
        TovSprite sprite;
        ASSERT_EQ(sprite.Load(sheet.c_str()), 0);
        keeper.Keep(sprite);
    }
    static bool Cached(const std::string& sheet) { return TovSprite::Cache().count(sheet) == 1; }
};

TEST_F(SheetKeeperTest, KeepsTheMostRecentSheetsUpToItsCapacity) {
    const std::string a = Sheet("a"), b = Sheet("b"), c = Sheet("c");
    TovSheetKeeper keeper(2);
    ShowAndLeave(keeper, a);
    ShowAndLeave(keeper, b);
    EXPECT_TRUE(Cached(a));
    EXPECT_TRUE(Cached(b));
    ShowAndLeave(keeper, a); // a becomes the most recent
    ShowAndLeave(keeper, c);
    EXPECT_EQ(keeper.Size(), 2u);
    EXPECT_TRUE(Cached(a));
    EXPECT_FALSE(Cached(b)) << "the sheet kept longest ago goes";
    EXPECT_TRUE(Cached(c));

    // A kept sheet answers the next load without reading the file.
    std::filesystem::remove(Path("c.spr"));
    TovSprite again;
    EXPECT_EQ(again.Load(c.c_str()), 0);
    again.Release();

    EXPECT_TRUE(keeper.Clear());
    EXPECT_FALSE(keeper.Clear()) << "nothing left to let go";
    EXPECT_TRUE(TovSprite::Cache().empty());
    EXPECT_TRUE(TovTextuerImage::Cache().empty()) << "the pictures go with their sheets";
}

TEST_F(SheetKeeperTest, AnEmptySpriteANewModeAndMemoryPressureKeepNothing) {
    const std::string a = Sheet("a");
    TovSheetKeeper keeper(4);
    TovSprite empty;
    keeper.Keep(empty);
    EXPECT_EQ(keeper.Size(), 0u);

    ShowAndLeave(keeper, a);
    keeper.SetMode(0);
    EXPECT_TRUE(Cached(a)) << "the same mode keeps the sheets";
    keeper.SetMode(1);
    EXPECT_FALSE(Cached(a)) << "a sheet loaded in another mode is not shown in this one";

    ShowAndLeave(keeper, a);
    EXPECT_TRUE(TovTextuer::RelieveMemoryPressure());
    EXPECT_FALSE(Cached(a));
    EXPECT_FALSE(TovTextuer::RelieveMemoryPressure()) << "nothing was kept";
    { TovSheetKeeper gone(1); }
    ShowAndLeave(keeper, a);
    EXPECT_TRUE(TovTextuer::RelieveMemoryPressure()) << "a keeper that went no longer answers";
}

} // namespace
