// The state-dependent picture names on a small world: every case of the table, the conditions that
// match no row, and the default when an object is missing or the hero stands nowhere.

#include <gtest/gtest.h>

#include <string>

#include "game/adventure/AdvGameWorld.h"
#include "game/adventure/AdvSystem.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/SystemData.h"
#include "support/WorldTestSupport.h"

namespace {

// Each test starts a new game from SystemData over "data" with the scripted rules.
class AdvPictureNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSystem = smart_ptr<SystemData>(new SystemData("data"));
        mGame.SetSystemData(mSystem);
        mGame.SetStoryRules(smart_ptr<StoryRules>(new worldtest::ScriptedRules()));
        mGame.NewGame(1, "first", "last");
    }

    // This writes the object's place field directly. A missing id fails the test rather than
    // dereferencing null.
    void Place(int id, int place) {
        RTChara* object = mGame.GetRegistry()->Find(id);
        ASSERT_NE(object, nullptr) << id;
        object->GetState().place = place;
    }
    // The area value of the cell under the hero.
    void HeroCell(int value) {
        RTChara* hero = mGame.GetRegistry()->GetHero();
        ASSERT_NE(hero, nullptr);
        const CharacterState& s = hero->GetState();
        ::Place* place = mGame.GetPlace(s.place);
        ASSERT_NE(place, nullptr);
        // The cell comes from the hero's pixel position divided by 16. A hero at (40, 20), for
        // example, reads cell (2, 1).
        place->GetCell(s.x / 16, s.y / 16)->area = value;
    }
    // The name resolves through mWorld, which wraps mGame, so changes made by Place and HeroCell
    // are seen at once.
    std::string Name(int pictureCase) { return AdvSystem::ResolvePictureName(pictureCase, &mWorld); }

    worldtest::WorldFolder mFolder;
    smart_ptr<SystemData> mSystem;
    GameState mGame;
    // mWorld is declared after mGame, so the game it wraps is constructed first.
    AdvGameWorld mWorld{mGame};
};

// Names are compared as exact strings, so the mixed letter case in the rows matters. A place not
// listed for a case gives the default; for example, case 2 with object 37 at place 4 gives
// bg006a.dgf.
TEST_F(AdvPictureNamesTest, PlaceCases) {
    struct Row {
        int pictureCase, object, place;
        const char* name;
    };
    // clang-format off
    const Row rows[] = {
        {1, 33, 18, "mg018a.dgf"},
        {2, 37, 3, "BG030A.dgf"}, {2, 37, 11, "BG032M.dgf"}, {2, 37, 13, "BG067A.dgf"}, {2, 37, 4, "bg006a.dgf"},
        {3, 8, 2, "mg037a.dgf"}, {3, 8, 5, "mg037b.dgf"},
        {5, 21, 2, "bg056a.dgf"}, {5, 21, 7, "bg025a.dgf"}, {5, 21, 13, "bg067a.dgf"}, {5, 21, 0, "bg006a.dgf"},
        {6, 21, 2, "ug056aa.dgf"}, {6, 21, 7, "ug025aa.dgf"}, {6, 21, 13, "ug067aa.dgf"},
        {7, 35, 4, "bg057a.dgf"}, {7, 35, 9, "bg040a.dgf"}, {7, 35, 16, "bg027a.dgf"},
        {9, 326, 4, "bg057a.dgf"}, {9, 326, 9, "bg040a.dgf"}, {9, 326, 13, "bg067a.dgf"}, {9, 326, 18, "mg018a.dgf"},
        {10, 326, 4, "ug057aa.dgf"}, {10, 326, 9, "ug040aa.dgf"}, {10, 326, 13, "ug067aa.dgf"},
        {10, 326, 18, "ug018aa.dgf"},
        {13, 190, 18, "MG018A.dgf"}, {13, 190, 3, "MG018B.dgf"},
        {14, 20, 13, "bg067a.dgf"}, {14, 20, 16, "bg027a.dgf"}, {14, 20, 18, "mG018A.dgf"},
        {15, 20, 13, "ug067aa.dgf"}, {15, 20, 16, "ug027aa.dgf"}, {15, 20, 18, "uG018Aa.dgf"},
        {16, 346, 13, "bg067a.dgf"}, {16, 346, 16, "bg027a.dgf"}, {16, 346, 18, "mG018b.dgf"},
        {17, 346, 13, "ug067aa.dgf"}, {17, 346, 16, "ug027aa.dgf"}, {17, 346, 18, "uG018Aa.dgf"},
        {17, 346, 2, "bg006a.dgf"},
        {18, 8, 2, "mg037a.dgf"}, {18, 8, 18, "mg018a.dgf"}, {18, 8, 3, "bg006a.dgf"},
    };
    // clang-format on
    for (const Row& r : rows) {
        Place(r.object, r.place);
        EXPECT_EQ(Name(r.pictureCase), r.name) << "case " << r.pictureCase << " place " << r.place;
    }
}

TEST_F(AdvPictureNamesTest, CompanionValueDayAndHeroCellCases) {
    // With object 33 at place 5, case 1 depends on companion 8: "a" when it is not a companion,
    // "b" when it is.
    Place(33, 5);
    mGame.GetStateBlock().SetCompanion(8, false);
    EXPECT_EQ(Name(1), "mg037a.dgf");
    mGame.GetStateBlock().SetCompanion(8, true);
    EXPECT_EQ(Name(1), "mg037b.dgf");

    // A new game is on day 1, and case 4 writes the day in two digits.
    EXPECT_EQ(Name(4), "day01.dgf");

    // Parameter 97 chooses between the two case 8 names.
    mGame.GetStateBlock().SetParam(97, 1);
    EXPECT_EQ(Name(8), "mg055a.dgf");
    mGame.GetStateBlock().SetParam(97, 2);
    EXPECT_EQ(Name(8), "bg055a.dgf");

    const char* const cell11[] = {"bg032a.dgf", "bg010a.dgf", "bg011a.dgf", "bg006a.dgf"};
    const char* const cell12[] = {"ug032aa.dgf", "ug010aa.dgf", "ug011aa.dgf", "bg006a.dgf"};
    // Cell values 0 to 2 pick a name for cases 11 and 12, and value 3 falls to the default for
    // both.
    for (int value = 0; value < 4; ++value) {
        HeroCell(value);
        EXPECT_EQ(Name(11), cell11[value]) << value;
        EXPECT_EQ(Name(12), cell12[value]) << value;
    }
}

TEST_F(AdvPictureNamesTest, DefaultWhenNothingMatches) {
    for (const int pictureCase : {0, 19, -1, 1000})
        EXPECT_EQ(Name(pictureCase), "bg006a.dgf") << pictureCase;
    // A null world gives the default even for case 4, which otherwise needs no object.
    EXPECT_EQ(AdvSystem::ResolvePictureName(4, nullptr), "bg006a.dgf") << "no world";
    // A hero outside every place has no map and no cell.
    mGame.GetRegistry()->GetHero()->GetState().place = 99;
    EXPECT_EQ(Name(11), "bg006a.dgf");
    // A hero off the map's grid has no cell.
    mGame.GetRegistry()->GetHero()->GetState().place = 11;
    // An x of -400 gives cell column -25, which lies off the grid.
    mGame.GetRegistry()->GetHero()->GetState().x = -400;
    EXPECT_EQ(Name(12), "bg006a.dgf");
}

TEST(AdvPictureNames, AMissingObjectGivesTheDefault) {
    // In this world every place lookup and hero cell lookup fails, while companion, parameter and
    // day answer.
    class NoObjects : public AdvWorldFacts {
    public:
        bool PlaceOf(int, int&) const override { return false; }
        bool IsCompanion(int) const override { return true; }
        int GetParam(int) const override { return 1; }
        int GetDayNumber() const override { return 31; }
        bool HeroCellValue(int&) const override { return false; }
    } world;
    for (const int pictureCase : {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        EXPECT_EQ(AdvSystem::ResolvePictureName(pictureCase, &world), "bg006a.dgf") << pictureCase;
    // Cases 4 and 8 need no object. Day 31 gives day31.dgf, and parameter value 1 gives
    // mg055a.dgf, the same name as in the parameter test above.
    EXPECT_EQ(AdvSystem::ResolvePictureName(4, &world), "day31.dgf");
    EXPECT_EQ(AdvSystem::ResolvePictureName(8, &world), "mg055a.dgf");
}

} // namespace
