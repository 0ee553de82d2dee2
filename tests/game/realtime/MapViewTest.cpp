// The map view: anchors from map pixels, poses, scrolling and its clamp, picking, the floor loop's
// bounds, depth order, and the character list. Expected values follow the view's formulas: a tile's
// anchor is ((x + y + 1) * 32, (y - x) * 16 + width * 16); one map pixel along x moves (+2, -1), along
// y (+2, +1).
#include "RealtimeFixture.h"

#include "engine/sprite/TovSheetKeeper.h"
#include "game/realtime/MapView.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

using namespace rttest;

// Fixture holding one MapView bound to the fixture's first place. StartView may run more than once
// in a test, and each call replaces and destroys the previous view. TearDown drops the view before
// the base fixture's own teardown runs.
class MapViewTest : public RealtimeFixture {
protected:
    // The map is put in use before the view is created and initialised. ASSERT_EQ in this void
    // helper fails the test but only returns from the helper, so the calling test carries on with
    // whatever view was made.
    void StartView(const MapImage& map) {
        UseMap(map);
        mView = std::make_unique<MapView>();
        mView->SetPlace(&Place1());
        ASSERT_EQ(mView->Init(), 0);
    }
    void TearDown() override {
        mView.reset();
        RealtimeFixture::TearDown();
    }
    std::unique_ptr<MapView> mView;
};

TEST_F(MapViewTest, AnchorFollowsMapPixelsWithTruncatedTilesAndSignedRemainders) {
    StartView(OpenMap(10, 10)); // anchor of tile (0, 0): (32, 160)
    FigureChara& c = AddObject(3, 0, 0);
    mView->AddCharacter(&c);
    MapCharacter* sprite = mView->FindSprite(3);
    ASSERT_NE(sprite, nullptr);
    struct Case {
        int px, py, sx, sy;
    };
    // The expected values split a map pixel into a tile of 16 by truncating division and a signed
    // remainder, here measured from the tile centre at 8. For (-20, -3) that gives tiles (-1, 0)
    // with remainders -4 and -3, which are -12 and -11 from the centre; tile (-1, 0)'s anchor (0,
    // 176) plus -12 × (2, -1) plus -11 × (2, +1) is (-46, 177). For (-1, 8) it gives tile 0, -9
    // from the centre, so (32 - 18, 160 + 9) = (14, 169).
    const Case cases[] = {
        {8, 8, 32, 160},    // tile centre
        {9, 8, 34, 159},    // +1 along x
        {7, 8, 30, 161},    // -1 along x
        {8, 9, 34, 161},    // +1 along y
        {8, 7, 30, 159},    // -1 along y
        {56, 88, 288, 192}, // centre of tile (3, 5)
        {-1, 8, 14, 169},   // tile 0 (truncated), remainder -1
        {-20, -3, -46, 177} // tile (-1, 0), remainders -4 and -3
    };
    // One sprite is moved through every case, and UpdateScreenPos is called after each state
    // change so the anchor read back comes from the new map pixel.
    for (const Case& k : cases) {
        c.GetState().x = k.px;
        c.GetState().y = k.py;
        sprite->UpdateScreenPos();
        int x = 0, y = 0;
        sprite->GetScreenPos(x, y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(k.sx, k.sy)) << "(" << k.px << ", " << k.py << ")";
    }
}

TEST_F(MapViewTest, PoseSetsRowMirroringVisibilityAndIconSide) {
    StartView(OpenMap(10, 10));
    FigureChara& c = AddObject(3, 2, 2);
    c.GetState().icon = 1; // dots: base cell 0 of the icon sheet
    mView->AddCharacter(&c);
    MapCharacter& s = *mView->FindSprite(3);
    struct Case {
        int motion, direction;
        int row; // -1: nothing drawn
        bool mirrored;
    };
    // The expected row is twice the motion, plus one for directions 1 and 2, and directions 0 and
    // 1 are drawn mirrored; e.g. motion 1, direction 2 gives row 3, unmirrored. A negative motion
    // hides the sprite and leaves nothing to draw, whatever the direction.
    const Case cases[] = {
        {0, 0, 0, true},   {0, 1, 1, true},    {0, 2, 1, false},   {0, 3, 0, false}, {0, 4, 0, false},
        {1, 0, 2, true},   {1, 1, 3, true},    {1, 2, 3, false},   {1, 3, 2, false}, {1, 4, 2, false},
        {-1, 0, -1, true}, {-1, 2, -1, false}, {-1, 4, -1, false},
    };
    for (const Case& k : cases) {
        s.SetMotion(k.motion, k.direction);
        const std::string where = "motion " + std::to_string(k.motion) + " direction " + std::to_string(k.direction);
        EXPECT_EQ(s.IsVisible(), k.row >= 0) << where;
        EXPECT_EQ(s.IsMirrored(), k.mirrored) << where;
        const std::vector<SlotDraw> d = Record([&] { s.Draw(200, 300); });
        if (k.row < 0) {
            EXPECT_TRUE(d.empty()) << where << ": neither figure nor icon";
            continue;
        }
        ASSERT_EQ(d.size(), 2u) << where;
        EXPECT_EQ(d[0].slot, kFigureFirst + k.row) << where;
        EXPECT_EQ(d[0].mirrored, k.mirrored) << where;
        // Icon at the offset (30, 75) less the bob (-3 at its start), on the side the figure faces.
        EXPECT_EQ(d[1].slot, kIconFirst + 0) << where;
        EXPECT_NEAR(d[1].cx, k.mirrored ? 230 : 170, 1e-3) << where;
        // 300 - 75 - (-3) = 228, the same on either side.
        EXPECT_NEAR(d[1].cy, 228, 1e-3) << where;
        EXPECT_EQ(d[1].mirrored, k.mirrored) << where;
    }
}

TEST_F(MapViewTest, ScrollClampsExceptForNoMoveAndSetScroll) {
    StartView(OpenMap(10, 10));
    // The 10 × 10 map spans 64 screen pixels per tile across and 32 down, so 640 and 320.
    EXPECT_EQ(mView->GetExtentX(), 640);
    EXPECT_EQ(mView->GetExtentY(), 320);
    struct Case {
        const char* name;
        std::pair<int, int> set;
        std::pair<int, int> scroll;
        std::pair<int, int> expected;
    };
    // The expected values fit a clamp of x to [608 - extent x, 0] and y to [464 - extent y, 0].
    // For this map x goes to [-32, 0], while for y the lower end 464 - 320 = 144 is already above
    // 0, so any move ends at 0. Scroll(0, 0) leaves a set value untouched, and SetScroll stores
    // out-of-range values as they are.
    const Case cases[] = {
        {"no move keeps an unclamped scroll", {100, 100}, {0, 0}, {100, 100}},
        {"a move clamps it", {100, 100}, {8, 0}, {0, 0}},
        {"left bound -32", {-10, 0}, {-100, -100}, {-32, 0}},
        {"inside", {-10, 0}, {-5, 0}, {-15, 0}},
        {"y always ends at 0", {0, -50}, {0, -1}, {0, 0}},
        {"set never clamps", {-500, -500}, {0, 0}, {-500, -500}},
    };
    // Every case calls SetScroll first, so no case depends on the scroll the previous one left.
    for (const Case& c : cases) {
        mView->SetScroll(c.set.first, c.set.second);
        mView->Scroll(c.scroll.first, c.scroll.second);
        EXPECT_EQ(std::make_pair(mView->GetScrollX(), mView->GetScrollY()), c.expected) << c.name;
    }
    // A second StartView rebuilds the view on an 80 × 80 map, and the far move lands on both lower
    // ends, 608 - 5120 and 464 - 2560.
    StartView(OpenMap(80, 80)); // extent (5120, 2560)
    mView->Scroll(-10000, -10000);
    EXPECT_EQ(std::make_pair(mView->GetScrollX(), mView->GetScrollY()), std::make_pair(608 - 5120, 464 - 2560));
}

TEST_F(MapViewTest, PickingIncludesEdgesUsesTheScrollAndSkipsCellObjects) {
    MapImage map = OpenMap(10, 10);
    // Cell (2, 2) carries object 0, so a cell sprite sits at a's anchor. The case at that anchor
    // returns only a, so cell sprites are left out of picking.
    map.At(2, 2).object = 0;
    StartView(map);
    FigureChara& a = AddObject(3, 2, 2); // anchor (160, 160)
    FigureChara& b = AddObject(4, 2, 3); // anchor (192, 176)
    a.GetState().hitRect = {-20, -60, 20, 10};
    b.GetState().hitRect = {-20, -60, 20, 10};
    mView->AddCharacter(&a);
    mView->AddCharacter(&b);
    // With the scroll (-10, -5), a's screen anchor is (150, 155) and b's is (182, 171). The hit
    // rectangle then spans x 130..170, y 95..165 for a and x 162..202, y 111..181 for b, both ends
    // included.
    mView->SetScroll(-10, -5);
    struct Case {
        int x, y;
        std::vector<RTChara*> picked;
    };
    const Case cases[] = {
        {130, 95, {&a}},                        // a's top-left corner
        {170, 165, {&a, &b}},                   // a's bottom-right corner, inside b
        {171, 165, {&b}},                       // one past a's right edge
        {202, 181, {&b}},                       // b's bottom-right corner
        {203, 181, {}},       {150, 155, {&a}}, // a's anchor (also the cell object's)
        {129, 95, {}},
    };
    // The vector comparison checks order as well as membership: at (170, 165) a must come before
    // b.
    for (const Case& c : cases) {
        std::vector<MapSprite*> out;
        mView->PickAt(c.x, c.y, out);
        std::vector<RTChara*> owners;
        for (MapSprite* s : out)
            owners.push_back(static_cast<MapCharacter*>(s)->GetOwner());
        EXPECT_EQ(owners, c.picked) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(MapViewTest, TheCharacterListTakesDoublesAndIgnoresStrangers) {
    StartView(OpenMap(10, 10));
    FigureChara& a = AddObject(3, 2, 2);
    FigureChara& stranger = AddObject(4, 2, 2);
    mView->AddCharacter(&a);
    // Removing a character that was never added leaves the list as it is.
    mView->RemoveCharacter(&stranger);
    EXPECT_EQ(mView->GetCharacterCount(), 1);
    // Adding the same character again makes a second sprite rather than being ignored, and
    // FindSprite then returns the first sprite in the list.
    mView->AddCharacter(&a);
    EXPECT_EQ(mView->GetCharacterCount(), 2);
    EXPECT_EQ(mView->GetCharacterSprites().size(), 2u);
    MapCharacter* first = mView->GetCharacterSprites().front().Get();
    EXPECT_EQ(mView->FindSprite(3), first);
    // Each RemoveCharacter takes away one sprite for that owner, so one stays findable until the
    // second removal.
    mView->RemoveCharacter(&a);
    EXPECT_EQ(mView->GetCharacterCount(), 1);
    EXPECT_NE(mView->FindSprite(3), nullptr);
    EXPECT_EQ(mView->FindSprite(4), nullptr);
    mView->RemoveCharacter(&a);
    EXPECT_EQ(mView->GetCharacterCount(), 0);
    EXPECT_EQ(mView->FindSprite(3), nullptr);
}

TEST_F(MapViewTest, InitTakesCellObjectsRowByRowAndThePlacesCharacters) {
    MapImage map = OpenMap(6, 4);
    map.At(4, 0).object = 2;
    map.At(1, 2).object = 5;
    // The first view starts on a plain map with no cell objects. The view under test is then built
    // by hand on the map with objects at (4, 0) and (1, 2), after the two characters have joined
    // the place.
    StartView(OpenMap(6, 4));
    EXPECT_TRUE(mView->GetCellSprites().empty()) << "no cell carries an object";
    FigureChara& a = AddObject(7, 1, 1);
    FigureChara& hero = AddObject(0, 2, 1);
    UseMap(map);
    Place1().AddObject(&a);
    Place1().AddObject(&hero);
    mView = std::make_unique<MapView>();
    mView->SetPlace(&Place1());
    ASSERT_EQ(mView->Init(), 0);
    // Cell sprites come in row order: (4, 0) in row 0 before (1, 2) in row 2.
    ASSERT_EQ(mView->GetCellSprites().size(), 2u);
    int x = 0, y = 0;
    mView->GetCellSprites()[0]->GetScreenPos(x, y);
    // Tile (4, 0) on a map 6 wide: ((4 + 0 + 1) × 32, (0 - 4) × 16 + 6 × 16) = (160, 32).
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(5 * 32, -4 * 16 + 96));
    // The cell sprite's animation is the cell's object number, 2.
    EXPECT_EQ(mView->GetCellSprites()[0]->GetSprite().GetAnimation(), 2);
    MapSprite::Rect r;
    mView->GetCellSprites()[1]->GetHitRect(r);
    EXPECT_EQ(r, (MapSprite::Rect{-4, -8, 4, 0})) << "the cell around its origin";
    ASSERT_EQ(mView->GetCharacterCount(), 2);
    // The hero, id 0, comes first even though it was added after id 7.
    EXPECT_EQ(mView->GetCharacterSprites().front()->GetOwner(), &hero) << "in the place's order (by id)";
    // Both depth keys are 20 plus the id.
    EXPECT_EQ(mView->FindSprite(0)->GetDepthKey(), 20);
    EXPECT_EQ(mView->FindSprite(7)->GetDepthKey(), 27);
    Place1().ClearObjects();
}

TEST_F(MapViewTest, FloorDrawsExactlyTheTilesInsideTheLoopBounds) {
    MapImage map = OpenMap(80, 80);
    map.At(40, 40).tile = 99; // past the tile sheet: drawn as nothing
    StartView(map);
    const std::pair<int, int> scrolls[] = {{0, 0},     {-2000, -1000}, {-4512, -2096}, {300, 200},
                                           {-100, 50}, {-2500, -2200}, {-1000, -600}};
    int nonEmpty = 0;
    for (const auto& [scrollX, scrollY] : scrolls) {
        mView->SetScroll(scrollX, scrollY);
        // The expected set repeats the floor loop over every tile. A draw's top-left is the anchor
        // plus the scroll less (32, 16), and it is kept when left is in (-64, 704] and top is in
        // [-32, 512), with tile (40, 40) left out. E.g. tile (0, 0) at scroll (0, 0) has top 1280
        // - 16 = 1264, past 512, so it is not expected. The multiset makes a tile drawn twice fail
        // the comparison.
        std::multiset<std::pair<int, int>> expected;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const int sx = (x + y + 1) * 32 + scrollX - 32;
                const int sy = (y - x) * 16 + 80 * 16 + scrollY - 16;
                if (sx > -64 && sx <= 704 && sy >= -32 && sy < 512 && !(x == 40 && y == 40))
                    expected.insert({sx, sy});
            }
        std::multiset<std::pair<int, int>> drawn;
        for (const SlotDraw& d : Record([&] { mView->Draw(); })) {
            // The map has no objects and no characters, so every record must be a floor tile.
            EXPECT_EQ(d.slot, kTileFirst);
            // Positions are rounded to whole pixels before they are compared with the integer
            // expectation.
            drawn.insert({int(std::lround(d.left)), int(std::lround(d.top))});
        }
        EXPECT_EQ(drawn, expected) << "scroll (" << scrollX << ", " << scrollY << ")";
        nonEmpty += expected.empty() ? 0 : 1;
    }
    // At least three scrolls must show some tiles, so the comparison cannot pass on empty sets
    // alone.
    EXPECT_GE(nonEmpty, 3) << "the scrolls show parts of the map";
}

TEST_F(MapViewTest, EqualAnchorsDrawCellObjectThenHeroThenCharacterFive) {
    MapImage map = OpenMap(10, 10);
    map.At(2, 2).object = 1;
    map.At(0, 0).tile = 99; // keep the floor out of the record
    for (auto& cell : map.cells)
        cell.tile = 99;
    StartView(map);
    // Character 5 uses a second figure file, so its draws land on the kFigure2First slots and can
    // be told apart from the hero's.
    FigureChara& five = AddObject(5, 2, 2, "rt_fig2.txt");
    FigureChara& hero = AddObject(0, 2, 2);
    mView->AddCharacter(&five);
    mView->AddCharacter(&hero);
    std::vector<int> slots;
    for (const SlotDraw& d : Record([&] { mView->Draw(); }))
        slots.push_back(d.slot);
    // All three share the anchor of tile (2, 2). The hero is drawn before character 5 although it
    // was added after it, which matches their depth keys of 20 and 25. The cell object is drawn
    // before both.
    EXPECT_EQ(slots, (std::vector<int>{kObjectFirst + 1, kFigureFirst + 0, kFigure2First + 0}));
}

TEST_F(MapViewTest, AWalkerPassesBehindThenInFrontOfACellObject) {
    MapImage map = OpenMap(10, 10);
    for (auto& cell : map.cells)
        cell.tile = 99;
    map.At(5, 5).object = 3; // anchor at the centre of tile (5, 5), map pixels (88, 88)
    StartView(map);
    // The walker starts on tile (5, 4) and its map x is pinned to 88, the object's column, so only
    // y changes.
    FigureChara& walker = AddObject(7, 5, 4);
    mView->AddCharacter(&walker);
    auto walkerDrawnLast = [&] {
        const std::vector<SlotDraw> d = Record([&] { mView->Draw(); });
        // Each frame must record two draws, the cell object and the walker. If nothing is
        // recorded, the lambda returns false.
        EXPECT_EQ(d.size(), 2u);
        return !d.empty() && d.back().slot == kFigureFirst;
    };
    std::vector<int> path;
    // The path goes from 72 to 104 and back, so the switch at 88 is checked in both directions.
    for (int y = 72; y <= 104; ++y)
        path.push_back(y);
    for (int y = 104; y >= 72; --y)
        path.push_back(y);
    for (int y : path) {
        walker.GetState().x = 88;
        walker.GetState().y = y;
        // Along y the anchor moves down the screen; level with the object the depth key decides.
        EXPECT_EQ(walkerDrawnLast(), y >= 88) << "map y " << y;
    }
}

TEST_F(MapViewTest, AHiddenCharacterDrawsNothingButCanBePicked) {
    MapImage map = OpenMap(10, 10);
    for (auto& cell : map.cells)
        cell.tile = 99;
    StartView(map);
    FigureChara& c = AddObject(3, 2, 2); // anchor (160, 160)
    c.GetState().icon = 2;
    mView->AddCharacter(&c);
    // Move is called after each pose change so the view's sprite takes up the new pose before
    // drawing.
    c.GetState().SetPose(-1, 0);
    mView->Move();
    EXPECT_TRUE(Record([&] { mView->Draw(); }).empty());
    std::vector<MapSprite*> out;
    // The pick at the anchor (160, 160), with the scroll at 0, still finds the hidden character.
    mView->PickAt(160, 160, out);
    EXPECT_EQ(out.size(), 1u);
    c.GetState().SetPose(0, 3);
    mView->Move();
    // With icon 2 the visible pose records three draws, one more than icon 1 gives in the pose
    // test.
    EXPECT_EQ(Record([&] { mView->Draw(); }).size(), 3u) << "figure, icon base and mark";
}

TEST_F(MapViewTest, ACharactersSheetIsLoadedWhileItIsOnScreenInItsPoseOfThen) {
    // A crowded place holds dozens of characters off screen; their sheets (3 MB of texture each) wait.
    MapImage map = OpenMap(10, 10);
    for (auto& cell : map.cells)
        cell.tile = 99;
    StartView(map);
    TovSheetKeeper keeper(4);
    mView->SetSheetKeeper(&keeper);
    // Searches TovSprite's cache for an entry whose key contains the figure sheet's name.
    const auto figureSheetLoaded = [] {
        return std::any_of(TovSprite::Cache().begin(), TovSprite::Cache().end(),
                           [](const auto& entry) { return entry.first.find("rt_fig.spr") != std::string::npos; });
    };
    FigureChara& c = AddObject(3, 2, 2); // anchor (160, 160)
    mView->AddCharacter(&c);
    // At scroll -1000 the anchor is at -840 across, off screen, so the first Draw records nothing
    // and no sheet is loaded.
    mView->SetScroll(-1000, 0);
    // Pose (1, 1) is set while the character is off screen; its row 3, mirrored, is what must show
    // once the sheet arrives.
    c.GetState().SetPose(1, 1);
    mView->Move();
    EXPECT_TRUE(Record([&] { mView->Draw(); }).empty());
    EXPECT_FALSE(figureSheetLoaded()) << "off screen: no sheet";
    EXPECT_EQ(keeper.Size(), 0u);

    mView->SetScroll(0, 0);
    const std::vector<SlotDraw> d = Record([&] { mView->Draw(); });
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].slot, kFigureFirst + 3) << "the row of the pose taken while it waited";
    EXPECT_TRUE(d[0].mirrored);
    EXPECT_TRUE(figureSheetLoaded());
    EXPECT_EQ(keeper.Size(), 1u) << "the keeper has the sheet once it is loaded";

    // Off screen for a while, the set is let go; on screen again, it comes back in the pose of then.
    MapCharacter& sprite = *mView->FindSprite(3);
    mView->SetScroll(-1000, 0);
    // The loop makes kReleaseAfterFrames - 1 off-screen draws and the set is still loaded
    // afterwards; the next draw is the one that releases it.
    for (int frame = 1; frame < MapCharacter::kReleaseAfterFrames; ++frame)
        mView->Draw();
    EXPECT_TRUE(sprite.IsSpriteSetLoaded());
    mView->Draw();
    EXPECT_FALSE(sprite.IsSpriteSetLoaded());
    // The pose changes to (1, 2) while the set is released: the same row 3, no longer mirrored.
    c.GetState().SetPose(1, 2);
    mView->Move();
    mView->SetScroll(0, 0);
    const std::vector<SlotDraw> again = Record([&] { mView->Draw(); });
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].slot, kFigureFirst + 3);
    EXPECT_FALSE(again[0].mirrored);
    mView.reset();
    // The sheet stays in TovSprite's cache after the view is destroyed.
    EXPECT_TRUE(figureSheetLoaded()) << "kept after the view goes";
}

TEST_F(MapViewTest, DefaultFilesAndDepthKeysFollowTheirTables) {
    struct Case {
        int id;
        const char* file;
        int depth;
    };
    // Most depth keys are 20 plus the id (0 → 20, 602 → 622, -1 → 19), while ids 143, 196 and 405
    // take other values. Ids without a default file, including -1 and 602, give an empty string.
    const Case cases[] = {
        {0, "cs999at.txt", 20},
        {5, "cs066at.txt", 25},
        {24, "cs082bt.txt", 44},
        {13, "", 33},
        {143, "cs013at.txt", 40},
        {196, "cs017at.txt", 30},
        {341, "cs112bt.txt", 361},
        {349, "CS032At.txt", 369},
        {350, "CS032At.txt", 370},
        {405, "cs121at.txt", 35},
        {601, "cs123at.txt", 621},
        {602, "", 622},
        {-1, "", 19},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapCharacter::DefaultSpriteFile(c.id), c.file) << c.id;
        EXPECT_EQ(MapCharacter::DepthKeyOf(c.id), c.depth) << c.id;
    }
}

TEST_F(MapViewTest, LowColourTexturesOnlyForObjectsBelow400) {
    MapImage map = OpenMap(10, 10);
    for (auto& cell : map.cells)
        cell.tile = 99;
    StartView(map);
    // Clears the null device's records, draws the sprite once and returns the format of the first
    // texture drawn. If nothing was drawn it returns a default format, so the index is never taken
    // on an empty list.
    auto formatOf = [&](MapCharacter* s) {
        Null().ClearRecords();
        s->Draw(100, 100);
        EXPECT_FALSE(Null().Draws().empty());
        return Null().Draws().empty() ? platform::gfx::Format{} : Null().Draws()[0].texture->Desc().format;
    };
    // Each figure on a picture of its own: pictures are shared by name, and the first load decides.
    for (const char* name : {"rt_lowa", "rt_lowb"}) {
        DgfImage img;
        img.width = 8;
        img.height = 8;
        img.pixels.assign(8 * 8 * 4, 0xFF);
        WriteAtomically(std::string(name) + ".dgf", BuildDgf(img));
        SprSheet sheet;
        sheet.pictures = {std::string(name) + ".dgf"};
        // Each sheet holds a single cell on its only picture and one animation.
        sheet.cells = {{0, 4, 4, 0, 0, 8, 8, 0, 0, 0, 0, 0}};
        sheet.animations = {{{0, 0}}};
        WriteAtomically(std::string(name) + ".spr", SprWriter::BuildSpr(sheet));
        WriteText(std::string(name) + ".txt", "#type 1\n#format " + std::string(name) + ".spr 1\n#data 0\n");
    }
    FigureChara& low = AddObject(399, 2, 2, "rt_lowa.txt");
    FigureChara& full = AddObject(400, 2, 2, "rt_lowb.txt");
    // Low colour is switched on before both characters are added, so both sprites are made under
    // it, and ids 399 and 400 must then get different formats.
    mView->SetLowColour(true);
    mView->AddCharacter(&low);
    mView->AddCharacter(&full);
    const platform::gfx::Format lowFormat = formatOf(mView->FindSprite(399));
    const platform::gfx::Format fullFormat = formatOf(mView->FindSprite(400));
    EXPECT_NE(lowFormat, fullFormat);
    // Both characters are removed before the setting changes, and 399 is then added again so a new
    // sprite is made with the setting off.
    mView->RemoveCharacter(&low);
    mView->RemoveCharacter(&full);
    mView->SetLowColour(false);
    mView->AddCharacter(&low);
    EXPECT_EQ(formatOf(mView->FindSprite(399)), fullFormat) << "the setting off: full colour for every id";
}

} // namespace
