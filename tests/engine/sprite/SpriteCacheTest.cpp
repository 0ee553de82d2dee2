// The shared sheet cache: one sheet per lower-cased name, kept while a sprite shows it, erased with
// the last; a failed load is not kept; cells become surfaces of their kind on their picture.
#include "SpriteTestSupport.h"

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteCache.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/sprite/TovSpriteSurface2D.h"

#include <cmath>

namespace {

using namespace spritetest;

// Every texel is set. These tests check only geometry, draws and caching, so the picture content
// does not matter.
std::uint32_t White(int, int) {
    return 0xFFFFFFFFu;
}

// One cell on picture 0 with origin (16,16) and a 32x32 rectangle, plus one animation that shows
// that cell for one frame. It is the smallest sheet that loads, animates and draws.
SprSheet OnePictureSheet(const std::string& picture) {
    SprSheet s;
    s.pictures = {picture};
    s.cells = {{0, 16, 16, 0, 0, 32, 32, 0, 0, 0, 0, 0}};
    s.animations = {{{0, 0}}};
    return s;
}

class SpriteCacheTest : public SpriteFixture {};

TEST_F(SpriteCacheTest, NamesDifferingInCaseShareOneSheetUntilTheLastRelease) {
    const std::string picture = WritePicture("c1.dgf", Picture(32, 32, White));
    WriteSheet("c1.spr", OnePictureSheet(picture));
    {
        TovSprite a, b;
        ASSERT_EQ(a.Load("g2s/c1.spr"), 0);
        // This is the same file under another case. The cache key is lower-cased, so b joins a's
        // sheet instead of reading a second copy, and b's name comes back lower-cased.
        ASSERT_EQ(b.Load("G2S/C1.Spr"), 0);
        EXPECT_EQ(a.GetSpriteCache().Get(), b.GetSpriteCache().Get());
        EXPECT_EQ(b.GetName(), "g2s/c1.spr");
        ASSERT_EQ(TovSprite::Cache().size(), 1u);
        EXPECT_EQ(TovSprite::Cache().count("g2s/c1.spr"), 1u);
        EXPECT_EQ(TovTextuerImage::Cache().count(picture), 1u);

        // Releasing one of two holders leaves the sheet cached. The draw below shows that b's
        // surfaces still point at a live picture, which Null() records once.
        a.Release();
        EXPECT_EQ(TovSprite::Cache().size(), 1u) << "b still shows the sheet";
        b.SetAnimation(0);
        ASSERT_NE(b.GetCurrentSurface(), nullptr);
        b.GetCurrentSurface()->Draw(100, 50, 0);
        EXPECT_EQ(Null().Draws().size(), 1u);

        // When the last holder goes, the sheet is erased and its picture's entry in the image
        // cache goes with it. The released sprite returns to no animation (-1) and no current
        // surface.
        b.Release();
        EXPECT_TRUE(TovSprite::Cache().empty());
        EXPECT_EQ(TovTextuerImage::Cache().count(picture), 0u) << "the sheet's picture goes with it";
        EXPECT_EQ(b.GetCurrentSurface(), nullptr);
        EXPECT_EQ(b.GetAnimation(), -1);
        // A load after the release reads the file again.
        ASSERT_EQ(a.Load("g2s/c1.spr"), 0);
        EXPECT_EQ(TovSprite::Cache().size(), 1u);
    }
    EXPECT_TRUE(TovSprite::Cache().empty()) << "the destructor releases";
}

TEST_F(SpriteCacheTest, AFailedLoadIsNotKeptAndALaterLoadReadsTheFile) {
    const std::string sheet = Path("late.spr");
    // The file is removed first, so one left by an earlier run cannot make the first load succeed.
    std::filesystem::remove(sheet);
    LogCapture log;
    TovSprite sprite;
    // Load returns 1 on a missing file and leaves no cache entry. The second attempt must
    // therefore fail too, instead of finding an empty sheet, and writing the file then lets the
    // third load read it.
    EXPECT_EQ(sprite.Load(sheet.c_str()), 1);
    EXPECT_FALSE(sprite.IsLoaded());
    EXPECT_TRUE(TovSprite::Cache().empty());
    EXPECT_NE(log.Text().find(std::string("TovSprite::LoadSpriteFile() "
                                          "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x82"
                                          "\xc9\x8e\xb8\x94\x73" /* Shift-JIS: ファイルの読み込みに失敗 */) +
                              sheet),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(sprite.Load(sheet.c_str()), 1) << "still missing: still a failure, not an empty sheet";

    WriteSheet("late.spr", OnePictureSheet(WritePicture("late.dgf", Picture(32, 32, White))));
    ASSERT_EQ(sprite.Load(sheet.c_str()), 0);
    EXPECT_EQ(sprite.GetSpriteCache()->GetSurfaceCount(), 1);
    EXPECT_EQ(sprite.GetSpriteCache()->GetAnimationCount(), 1);
}

TEST_F(SpriteCacheTest, CellsBecomeSurfacesOfTheirKindWithTheirDefaults) {
    SprSheet s;
    for (int i = 0; i < 4; ++i)
        s.pictures.push_back(WritePicture("k" + std::to_string(i) + ".dgf", Picture(8 + i, 8, White)));
    // Cell 0 is a plain surface on picture 0. Cell 1's picture value 10003 selects a screen
    // surface on picture 3 with rectangle (1,1)-(9,7). Cell 2 carries scale 2,0 and yaw, pitch and
    // roll of 0.5, 0.25 and 0.125.
    s.cells = {
        {0, 1, 2, 0, 0, 8, 8, 0, 0, 0, 0, 0},
        {10003, 3, 4, 1, 1, 9, 7, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 4, 4, 2.0f, 0, 0.5f, 0.25f, 0.125f},
    };
    s.animations = {};
    WriteSheet("kinds.spr", s);
    TovSprite sprite;
    ASSERT_EQ(sprite.Load("g2s/kinds.spr"), 0);
    const auto& cache = *sprite.GetSpriteCache();
    ASSERT_EQ(cache.GetImageCount(), 4);
    ASSERT_EQ(cache.GetSurfaceCount(), 3);

    // Scale fields that are both 0 read as 1,1. HasCellScale and HasCellRotation report true even
    // for this cell with default scale and no rotation.
    auto* plane = dynamic_cast<TovSpriteSurface*>(sprite.GetSurface(0));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetTexture(), cache.GetImage(0));
    EXPECT_EQ(plane->GetCellScaleX(), 1.0f) << "scale fields 0 and 0 mean 1, 1";
    EXPECT_EQ(plane->GetCellScaleY(), 1.0f);
    EXPECT_TRUE(plane->HasCellScale());
    EXPECT_TRUE(plane->HasCellRotation());
    EXPECT_EQ(plane->GetOriginX(), 1.0f);
    EXPECT_EQ(plane->GetOriginY(), 2.0f);

    auto* screen = dynamic_cast<TovSpriteSurface2D*>(sprite.GetSurface(1));
    ASSERT_NE(screen, nullptr) << "picture index 10003 makes a screen surface";
    EXPECT_EQ(screen->GetTexture(), cache.GetImage(3));
    // Source size is right minus left and bottom minus top: 9 - 1 = 8 and 7 - 1 = 6.
    EXPECT_EQ(screen->GetSourceWidth(), 8);
    EXPECT_EQ(screen->GetSourceHeight(), 6);

    TovSpriteSurfaceBase* flat = sprite.GetSurface(2);
    EXPECT_EQ(flat->GetCellScaleX(), 2.0f);
    EXPECT_EQ(flat->GetCellScaleY(), 0.0f) << "only both 0 mean 1, 1";
    EXPECT_EQ(flat->GetCellYaw(), 0.5f);
    EXPECT_EQ(flat->GetCellPitch(), 0.25f);
    EXPECT_EQ(flat->GetCellRoll(), 0.125f);
    // Only indices 0 to 2 exist, so 3 and -1 give null instead of reading past the cells.
    EXPECT_EQ(sprite.GetSurface(3), nullptr);
    EXPECT_EQ(sprite.GetSurface(-1), nullptr);
}

TEST_F(SpriteCacheTest, ACellWithScaleTwoAndZeroDrawsTwiceAsWideAndFlat) {
    SprSheet s;
    s.pictures = {WritePicture("w16.dgf", Picture(16, 16, White))};
    s.cells = {{0, 0, 0, 0, 0, 16, 16, 2.0f, 0, 0, 0, 0}};
    WriteSheet("flat.spr", s);
    TovSprite sprite;
    ASSERT_EQ(sprite.Load("g2s/flat.spr"), 0);
    sprite.GetSurface(0)->Draw(100, 50, 0); // the plain draw uses the cell's own scale
    ASSERT_EQ(Null().Draws().size(), 1u);
    // Take the quad's extent over its vertices. x runs from 99.5 = 100 - 0.5 to 131.5, a width of
    // 32, which is 16 texels times scale 2. The y scale of 0 collapses every y to one value.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : Null().Draws()[0].vertices) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    EXPECT_NEAR(minX, 99.5f, 1e-3f);
    EXPECT_NEAR(maxX, 131.5f, 1e-3f);
    EXPECT_NEAR(maxY - minY, 0.0f, 1e-3f);
}

TEST_F(SpriteCacheTest, OffsetOriginsMovesEveryCellFromItsFileOrigin) {
    SprSheet s;
    s.pictures = {WritePicture("o.dgf", Picture(8, 8, White))};
    s.cells = {{0, 1, 2, 0, 0, 8, 8, 0, 0, 0, 0, 0}, {10000, 3, 4, 0, 0, 8, 8, 0, 0, 0, 0, 0}};
    WriteSheet("offset.spr", s);
    TovSprite sprite;
    ASSERT_EQ(sprite.Load("g2s/offset.spr"), 0);
    // OffsetOrigins sets each origin to the file's origin plus the offset. Cell 0's (1,2) becomes
    // (11,22) and the screen cell's (3,4) becomes (13,24), with the same result after the second
    // call.
    sprite.GetSpriteCache()->OffsetOrigins(10, 20);
    sprite.GetSpriteCache()->OffsetOrigins(10, 20); // from the file's origin, not added up
    EXPECT_EQ(sprite.GetSurface(0)->GetOriginX(), 11.0f);
    EXPECT_EQ(sprite.GetSurface(0)->GetOriginY(), 22.0f);
    EXPECT_EQ(sprite.GetSurface(1)->GetOriginX(), 13.0f);
    EXPECT_EQ(sprite.GetSurface(1)->GetOriginY(), 24.0f);
}

TEST_F(SpriteCacheTest, CellsOfAPictureThatFailedToLoadDrawNothing) {
    SprSheet s;
    // Picture 0 is absent. The plain cell 0 and the screen cell 1 on it must draw nothing, while
    // cell 2 on the present picture 1 draws once.
    s.pictures = {"g2s/absent.dgf", WritePicture("here.dgf", Picture(8, 8, White))};
    s.cells = {{0, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0},
               {10000, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0},
               {1, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0}};
    WriteSheet("half.spr", s);
    TovSprite sprite;
    ASSERT_EQ(sprite.Load("g2s/half.spr"), 0) << "a missing picture does not fail the sheet";
    sprite.GetSurface(0)->Draw(10, 10, 0);
    sprite.GetSurface(1)->Draw(10, 10, 0);
    EXPECT_TRUE(Null().Draws().empty()) << "no white quad for a missing picture";
    sprite.GetSurface(2)->Draw(10, 10, 0);
    EXPECT_EQ(Null().Draws().size(), 1u);
}

} // namespace
