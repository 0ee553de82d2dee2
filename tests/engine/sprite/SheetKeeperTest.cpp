// The sheet keeper: a sheet it keeps stays in the sprite cache after its last sprite goes, up to the
// capacity (the sheet kept longest ago goes first, a sheet kept again becomes the most recent); a mode
// change, Clear and memory pressure let the kept sheets go with their pictures; a texture refused for
// want of memory lets them go and is tried again, also when the refused picture is a kept one.
#include "SpriteTestSupport.h"

#include "engine/graphics/TovTextuer.h"
#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSheetKeeper.h"
#include "engine/sprite/TovSpriteCache.h"

#include <string>

namespace {

using namespace spritetest;

class SheetKeeperTest : public SpriteFixture {
protected:
    // Writes sheet <name>.spr on pictures <name>0.dgf, <name>1.dgf... of side x side texels; returns the
    // sheet's name as sprites load it.
    std::string Sheet(const std::string& name, int pictures = 1, std::uint32_t side = 32) {
        SprSheet s;
        for (int i = 0; i < pictures; ++i)
            s.pictures.push_back(WritePicture(name + std::to_string(i) + ".dgf",
                                              Picture(side, side, [](int, int) { return 0xFFFFFFFFu; })));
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

TEST_F(SheetKeeperTest, KeepsNoMoreTextureBytesThanItsBudget) {
    const std::string a = Sheet("a"), b = Sheet("b"), c = Sheet("c"), wide = Sheet("w", 3);
    const std::size_t sheetBytes = 32 * 32 * 4; // one 32-bit picture
    TovSheetKeeper keeper(8, 2 * sheetBytes);
    ShowAndLeave(keeper, a);
    ShowAndLeave(keeper, b);
    ShowAndLeave(keeper, c);
    EXPECT_EQ(keeper.Size(), 2u);
    EXPECT_EQ(keeper.Bytes(), 2 * sheetBytes);
    EXPECT_FALSE(Cached(a)) << "the sheet kept longest ago goes";

    ShowAndLeave(keeper, wide);
    EXPECT_FALSE(Cached(wide)) << "a sheet larger than the budget is not kept";
    EXPECT_TRUE(Cached(b) && Cached(c)) << "nor does it push the kept ones out";
    keeper.Clear();
    EXPECT_EQ(keeper.Bytes(), 0u);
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

// A device re-created short of memory: the picture refused is one of a sheet only the keeper holds, so
// letting the kept sheets go frees it, and its sheet's other picture, in the middle of the restore. The
// restore walks the textures by address: the refused one is picked by its size, not by where it lies.
TEST_F(SheetKeeperTest, ARestoreShortOfMemoryLetsTheKeptSheetsGoAndRestoresTheRest) {
    constexpr std::uint32_t kKeptSide = 64;
    const std::string kept = Sheet("k", 2, kKeptSide);
    TovSheetKeeper keeper(4);
    ShowAndLeave(keeper, kept);
    TovTextuerImage shown;
    ASSERT_EQ(shown.Load(WritePicture("s.dgf", Picture(32, 32, [](int, int) { return 0xFFFFFFFFu; })).c_str()), 0);
    TovTextuer::ReleaseAll();

    Null().RefuseTexturesOfSize(1, kKeptSide, kKeptSide);
    EXPECT_EQ(TovTextuer::RestoreAll(), 0);
    EXPECT_EQ(keeper.Size(), 0u);
    EXPECT_FALSE(Cached(kept));
    ASSERT_TRUE(shown.GetTexture());
    EXPECT_FALSE(shown.GetTexture()->IsLost());
    EXPECT_EQ(TovTextuerImage::Cache().size(), 1u) << "only the shown picture is cached";
}

// A load refused for want of memory lets the kept sheets go and is tried again; any other refusal keeps
// them, as letting them go would not help.
TEST_F(SheetKeeperTest, ALoadShortOfMemoryLetsTheKeptSheetsGoAndTriesAgain) {
    struct Case {
        platform::gfx::Result refusal;
        bool loads;
        std::size_t keptAfter;
    };
    const Case cases[] = {{platform::gfx::Result::OutOfVideoMemory, true, 0},
                          {platform::gfx::Result::InvalidCall, false, 1}};
    const std::string kept = Sheet("k"), loaded = Sheet("l");
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.refusal));
        TovSheetKeeper keeper(4);
        ShowAndLeave(keeper, kept);
        Null().RefuseTextures(1, c.refusal);
        TovSprite sprite;
        ASSERT_EQ(sprite.Load(loaded.c_str()), 0) << "a sheet whose picture failed still loads";
        const TovTextuerImage* picture = TovSprite::Cache().at(loaded)->GetImage(0);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->IsLoaded(), c.loads);
        EXPECT_EQ(keeper.Size(), c.keptAfter);
        EXPECT_EQ(Cached(kept), c.keptAfter == 1);
    }
}

} // namespace
