// The scripts that start where the hero stands: the boxes of the normal day at their edges, the exact tile of
// object 30, the single frame of 17:00, object 7's errand, and the nearness rules of modes 2 and 6.

#include "game/world/GameClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

constexpr int kHero = 0;

class PositionEventsTest : public ::testing::Test {
protected:
    StateBlock& State() { return world.game.GetStateBlock(); }
    // Puts the object on the tile; `offset` pixels into it (0-15) show that only the tile counts.
    void Stand(int id, int place, int tileX, int tileY, int offset = 0) {
        CharacterState& state = world.Object(id).GetState();
        state.place = place;
        state.x = tileX * 16 + offset;
        state.y = tileY * 16 + offset;
    }
    void SetFrame(int frame) {
        GameClock& clock = world.game.GetClock();
        clock.Start(GameClock::kDayFrames, GameClock::kDayStartHour, true);
        while (clock.GetFrame() < frame) {
            clock.Tick();
        }
    }
    int Ask() { return world.game.SelectPositionEvent(); }
    void SetUp() override { StandApart(); }
    // Every object the rules look at, far from the hero and from each other.
    void StandApart() {
        int x = 60;
        for (int id : {7, 20, 22, 30, 337, 338, 339, 347}) {
            Stand(id, 19, x, 70);
            x += 3;
        }
        Stand(kHero, 5, 40, 40);
    }

    StoryWorld world;
};

struct BoxCase {
    int place;
    int x;
    int y;
    int event;
};

TEST_F(PositionEventsTest, TheBoxesOfTheNormalDayAtTheirEdges) {
    State().SetPartner(2);
    State().SetParam(44, 2);
    const std::vector<BoxCase> cases = {
        {1, 14, 7, 52},   {1, 37, 27, 52},  {1, 13, 7, -1},    {1, 38, 27, -1},  {1, 14, 6, -1},
        {1, 37, 28, -1},  {2, 14, 7, -1},   {12, 15, 58, 171}, {12, 14, 58, -1}, {12, 16, 58, -1},
        {12, 15, 57, -1}, {12, 15, 59, -1}, {1, 15, 58, -1},   {2, 6, 18, 211},  {2, 6, 19, 211},
        {2, 6, 17, -1},   {2, 6, 20, -1},   {2, 5, 18, -1},    {2, 7, 19, -1},   {17, 2, 9, 804},
        {17, 9, 17, 804}, {17, 1, 9, -1},   {17, 10, 17, -1},  {17, 2, 8, -1},   {17, 9, 18, -1},
    };
    for (const BoxCase& c : cases) {
        for (int offset : {0, 15}) {
            Stand(kHero, c.place, c.x, c.y, offset);
            EXPECT_EQ(Ask(), c.event) << "place " << c.place << " tile (" << c.x << ", " << c.y << ") + " << offset;
        }
    }
}

TEST_F(PositionEventsTest, PlayedScriptsAndTheStoryValuesOfTheBoxes) {
    Stand(kHero, 1, 20, 20);
    State().SetFlagValue(52, 1);
    EXPECT_EQ(Ask(), -1);
    // A played rule-1 script does not stop the later rules.
    Stand(kHero, 12, 15, 58);
    EXPECT_EQ(Ask(), 171);
    State().SetFlagValue(171, 1);
    EXPECT_EQ(Ask(), -1);
    Stand(kHero, 2, 6, 18);
    State().SetFlagValue(211, 1);
    EXPECT_EQ(Ask(), -1);

    Stand(kHero, 17, 5, 12);
    State().SetParam(44, 2);
    State().SetPartner(2);
    EXPECT_EQ(Ask(), 804);
    State().SetPartner(1);
    EXPECT_EQ(Ask(), -1);
    State().SetPartner(2);
    State().SetParam(44, 1);
    EXPECT_EQ(Ask(), -1);
    State().SetParam(44, 2);
    State().SetFlagValue(804, 1);
    EXPECT_EQ(Ask(), -1);
}

TEST_F(PositionEventsTest, Object30NeedsTheHeroOnItsExactTileAtStep4) {
    Stand(30, 6, 12, 12);
    world.Object(30).GetState().step = 4;
    Stand(kHero, 6, 12, 12, 15);
    EXPECT_EQ(Ask(), 257);
    State().SetParam(9, 3);
    EXPECT_EQ(Ask(), 258);
    State().SetParam(45, 2);
    EXPECT_EQ(Ask(), 257);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        Stand(kHero, 6, 12 + dx, 12 + dy);
        EXPECT_EQ(Ask(), -1) << dx << ", " << dy;
    }
    Stand(kHero, 7, 12, 12);
    EXPECT_EQ(Ask(), -1);
    Stand(kHero, 6, 12, 12);
    world.Object(30).GetState().step = 3;
    EXPECT_EQ(Ask(), -1);
    world.Object(30).GetState().step = 4;
    State().SetFlagValue(261, 1);
    EXPECT_EQ(Ask(), -1);
    EXPECT_FALSE(world.journal.With("RTChara030::IsStep4 30").empty());
}

TEST_F(PositionEventsTest, Place10OnlyOnTheFrameOf1700) {
    Stand(kHero, 10, 5, 5);
    const std::pair<int, int> frames[] = {{53999, -1}, {54000, 711}, {54001, -1}};
    for (const auto& [frame, event] : frames) {
        SetFrame(frame);
        EXPECT_EQ(Ask(), event) << frame;
    }
    SetFrame(54000);
    State().SetCompanion(25, true);
    EXPECT_EQ(Ask(), -1);
    State().SetCompanion(25, false);
    Stand(kHero, 9, 5, 5);
    EXPECT_EQ(Ask(), -1);
}

TEST_F(PositionEventsTest, Object7InPlace15AndThePlayed192) {
    Stand(7, 15, 9, 29, 7);
    EXPECT_EQ(Ask(), 192);
    Stand(7, 15, 9, 30);
    EXPECT_EQ(Ask(), -1);
    Stand(7, 14, 9, 29);
    EXPECT_EQ(Ask(), -1);
    Stand(7, 15, 9, 29);
    State().SetFlagValue(192, 1);
    EXPECT_EQ(Ask(), -1);
    // Row 7 answers before rows that come later only; the earlier ones still fire.
    Stand(kHero, 1, 20, 20);
    EXPECT_EQ(Ask(), 52);
}

TEST_F(PositionEventsTest, Mode2WatchesObject347) {
    State().SetParam(400, 2);
    EXPECT_EQ(Ask(), -1);
    Stand(347, 3, 10, 10);
    Stand(kHero, 3, 11, 10);
    EXPECT_EQ(Ask(), 973);
    Stand(kHero, 3, 11, 11);
    EXPECT_EQ(Ask(), -1) << "a diagonal neighbour is not near";
    Stand(kHero, 8, 40, 40);
    Stand(20, 3, 10, 9);
    EXPECT_EQ(Ask(), 973) << "next to object 20 with the hero far away";
    Stand(20, 3, 10, 10);
    EXPECT_EQ(Ask(), 973) << "on the same tile";
    Stand(20, 3, 12, 10);
    EXPECT_EQ(Ask(), -1);
    // The normal day's rules do not apply at night.
    Stand(kHero, 1, 20, 20);
    EXPECT_EQ(Ask(), -1);
}

TEST_F(PositionEventsTest, Mode6TestsItsThreeObjectsInOrder) {
    State().SetParam(400, 6);
    Stand(kHero, 14, 20, 20);
    EXPECT_EQ(Ask(), -1);
    Stand(339, 14, 20, 21);
    EXPECT_EQ(Ask(), 820);
    Stand(338, 14, 19, 20);
    EXPECT_EQ(Ask(), 819);
    Stand(337, 14, 21, 20);
    EXPECT_EQ(Ask(), 818);
    Stand(kHero, 13, 20, 20);
    EXPECT_EQ(Ask(), -1) << "the hero outside place 14";
    Stand(kHero, 14, 40, 40);
    EXPECT_EQ(Ask(), -1);
    Stand(22, 14, 19, 21);
    EXPECT_EQ(Ask(), 819) << "338 next to object 22";
    Stand(337, 14, 18, 21);
    EXPECT_EQ(Ask(), 818);
}

// Night 2 starts object 347 off every map (place 0) on a tile that is open floor where the hero starts the night
// on place 16: a figure in another place, or in none, is near nobody, however close the tiles.
TEST_F(PositionEventsTest, NearnessNeedsTheSamePlace) {
    struct PlaceCase {
        int mode;
        int watched;   // 347, or one of 337-339
        int watchedAt; // its place
        int other;     // the hero (0) or the object it is tested against (20 or 22)
        int otherAt;
        int event;
    };
    const std::vector<PlaceCase> cases = {
        {2, 347, 0, kHero, 16, -1},   {2, 347, 16, kHero, 16, 973}, {2, 347, 0, 20, 16, -1},
        {2, 347, 3, 20, 16, -1},      {2, 347, 16, 20, 16, 973},    {6, 337, 13, kHero, 14, -1},
        {6, 337, 14, kHero, 14, 818}, {6, 338, 0, 22, 14, -1},      {6, 338, 14, 22, 14, 819},
    };
    for (const PlaceCase& c : cases) {
        StandApart();
        State().SetParam(400, c.mode);
        // The hero stays in the mode's place; when he is not the one tested he stands far off.
        Stand(kHero, c.mode == 2 ? 16 : 14, 40, 40);
        Stand(c.other, c.otherAt, 10, 12);
        Stand(c.watched, c.watchedAt, 10, 11);
        EXPECT_EQ(Ask(), c.event) << "mode " << c.mode << ": " << c.watched << " in place " << c.watchedAt << ", "
                                  << c.other << " in place " << c.otherAt;
    }
    // The order of mode 6 stands: 337 in another place is passed over for 338 beside the hero.
    StandApart();
    State().SetParam(400, 6);
    Stand(kHero, 14, 10, 12);
    Stand(337, 0, 10, 11);
    Stand(338, 14, 10, 13);
    EXPECT_EQ(Ask(), 819);
}

TEST_F(PositionEventsTest, OtherModesHaveNoPositionEvents) {
    Stand(kHero, 1, 20, 20);
    Stand(347, 1, 20, 21);
    for (int mode : {1, 3, 4, 5, 7, -1}) {
        State().SetParam(400, mode);
        EXPECT_EQ(Ask(), -1) << "mode " << mode;
    }
}

TEST_F(PositionEventsTest, MissingObjectsMakeTheirRulesFalse) {
    world.DropObjects({7, 20, 30, 337, 347});
    LogCapture log;
    Stand(kHero, 15, 9, 29);
    EXPECT_EQ(Ask(), -1);
    State().SetParam(400, 2);
    EXPECT_EQ(Ask(), -1);
    State().SetParam(400, 6);
    Stand(kHero, 14, 20, 20);
    Stand(338, 14, 20, 21);
    EXPECT_EQ(Ask(), 819);
    const std::string text = log.Text();
    for (const char* id : {"30;", "7;", "347;", "337;"}) {
        EXPECT_NE(text.find(std::string("no map object ") + id), std::string::npos) << id << "\n" << text;
    }
}

} // namespace
