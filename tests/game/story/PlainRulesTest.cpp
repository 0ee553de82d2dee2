// A dozen plain rows of the two books below 1000, applied to a fresh world and checked by what they leave.

#include "game/story/GameStoryRules.h"
#include "game/world/SceneRequest.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

// Gives the pixel 8 into a 16-pixel tile, so tile 14 becomes 14*16+8 = 232, inside the span
// 224-239 that tile 14 covers.
constexpr int Pixel(int tile) {
    return tile * 16 + 8;
}

// The change of every place counter the script made.
std::array<int, 20> PlaceChanges(StoryWorld& world, int adv) {
    // All 20 place counters are read before the script runs, so the result holds only what that
    // script changed; counters past index 19 are not checked.
    StateBlock& state = world.game.GetStateBlock();
    std::array<int, 20> before{};
    for (int p = 0; p < 20; ++p) {
        before[p] = state.GetPlaceOpen(p);
    }
    world.Apply(adv);
    std::array<int, 20> change{};
    for (int p = 0; p < 20; ++p) {
        change[p] = state.GetPlaceOpen(p) - before[p];
    }
    return change;
}

// Builds the expected change: each place in `down` loses 1 and each in `up` gains 1. Order does
// not matter, a repeated place adds up, and a place in both lists nets 0. Every place must be
// 0-19.
std::array<int, 20> Changes(std::initializer_list<int> down, std::initializer_list<int> up) {
    std::array<int, 20> change{};
    for (int p : down) {
        change[p] -= 1;
    }
    for (int p : up) {
        change[p] += 1;
    }
    return change;
}

// The tests compare these lines as ordered vectors, so the order in which the notices were sent is
// checked as well as their text.
std::vector<std::string> Messages(const StoryWorld& world) {
    return world.journal.With("OnMessage ");
}

// Object 500 moved by 8 is still checked in the same world after 637 runs, so 637 must leave it
// alone.
TEST(PlainRules, Adv8And637MoveProps) {
    StoryWorld world;
    world.Apply(8);
    EXPECT_EQ(world.Object(500).GetState().place, 11);
    world.Apply(637);
    EXPECT_EQ(world.Object(521).GetState().place, 0);
    EXPECT_EQ(world.Object(522).GetState().place, 2);
    EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 340 637 0"}));
    EXPECT_EQ(world.Next(), SceneId::kRealTime);
}

TEST(PlainRules, Adv13And27SetTilesAndIcons) {
    // The map gives script 13 two minutes. That is 2*300 = 600 frames, which is why its notice
    // ends in 600 while scripts with no minutes set end in 0.
    StoryWorld world(std::map<int, int>{{13, 2}});
    world.Apply(13);
    EXPECT_EQ(world.Object(452).GetState().x, Pixel(14));
    EXPECT_EQ(world.Object(452).GetState().y, Pixel(13));
    EXPECT_EQ(world.Object(453).GetState().x, Pixel(14));
    EXPECT_EQ(world.Object(453).GetState().y, Pixel(31));
    EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 2 13 600"}));

    // The journal is cleared so only script 27's notices are compared. The objects keep where 13
    // put them, so 27's moves of 450 and 451 are checked from that state.
    world.journal.lines.clear();
    world.Apply(27);
    EXPECT_EQ(world.Object(450).GetState().y, Pixel(32));
    EXPECT_EQ(world.Object(451).GetState().x, Pixel(15));
    EXPECT_EQ(world.Object(451).GetState().y, Pixel(48));
    for (int id : {267, 269, 271, 273}) {
        EXPECT_EQ(world.Object(id).GetState().icon, 1) << id;
    }
    EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 20 27 0", "OnMessage 21 27 0"}));
}

// Each block builds a fresh world so every script's counter changes start from the same counters.
TEST(PlainRules, MilestoneFollowUpsMoveThePlaceCounters) {
    {
        StoryWorld world;
        EXPECT_EQ(PlaceChanges(world, 136), Changes({1, 3, 7, 13}, {6, 16}));
        EXPECT_EQ(world.Value(8), 3);
    }
    {
        StoryWorld world;
        EXPECT_EQ(PlaceChanges(world, 140), Changes({6, 8}, {3, 4, 7, 9, 10, 12, 13, 15, 18}));
        EXPECT_EQ(world.Value(9), 3);
        EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 21 140 0"}));
    }
    {
        StoryWorld world;
        // The `up` list is out of order on purpose; Changes adds by index, so only the set of
        // places counts.
        EXPECT_EQ(PlaceChanges(world, 501), Changes({14}, {7, 1, 2, 3, 8, 13, 19}));
        EXPECT_EQ(world.Object(450).GetState().y, Pixel(31));
        EXPECT_EQ(world.Object(451).GetState().y, Pixel(49));
        EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 20 501 0", "OnMessage 21 501 0"}));
    }
}

// Ten fixed notices 327-336 come first, then 32 and 266. Besides the notices, the script sets
// value 12 to 1 and makes 32 a companion.
TEST(PlainRules, Adv270TellsTheClubInOrderAndJoins32) {
    StoryWorld world;
    world.Apply(270);
    std::vector<std::string> expected;
    for (int id : {327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 32, 266}) {
        expected.push_back("OnMessage " + std::to_string(id) + " 270 0");
    }
    EXPECT_EQ(Messages(world), expected);
    EXPECT_EQ(world.Value(12), 1);
    EXPECT_TRUE(world.game.GetStateBlock().IsCompanion(32));
}

TEST(PlainRules, Adv715And776) {
    StoryWorld world;
    world.Apply(715);
    EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 25 715 0"}));

    world.journal.lines.clear();
    // The test hands over item 30 first. The script swaps it for item 31 and, in the same run,
    // moves object 341 to place 9.
    world.game.GetStateBlock().AddItem(30);
    EXPECT_EQ(PlaceChanges(world, 776), Changes({13}, {9}));
    EXPECT_EQ(world.Object(527).GetState().place, 0);
    EXPECT_EQ(Messages(world), (std::vector<std::string>{"OnMessage 22 776 0", "OnMessage 0 776 0"}));
    EXPECT_EQ(world.journal.With("RTChara341::"), (std::vector<std::string>{"RTChara341::MoveToPlace9 341"}));
    EXPECT_FALSE(world.game.GetStateBlock().HasItem(30));
    EXPECT_TRUE(world.game.GetStateBlock().HasItem(31));
}

// After the five fixed notices, only joined members of list A are told, in list order: 1, 12, 38.
TEST(PlainRules, Adv809TellsTheFiveThenTheCompanionsOfListA) {
    StoryWorld world;
    // 2 and 6 are no members of list A; 38, 1 and 12 are, told in list order.
    for (int type : {38, 2, 6, 1, 12}) {
        world.game.GetStateBlock().SetCompanion(type, true);
    }
    world.Apply(809);
    std::vector<std::string> expected;
    for (int id : {22, 182, 6, 301, 131, 1, 12, 38}) {
        expected.push_back("OnMessage " + std::to_string(id) + " 809 0");
    }
    EXPECT_EQ(Messages(world), expected);
    EXPECT_EQ(world.Value(45), 2);
}

// Companions 22, 9 and 6 all belong to list C and are told in that list's order, 6, 9, 22, after
// the four fixed notices. Item 35 is taken and place 6 goes down by one.
TEST(PlainRules, Adv917StartsTheCrowdOfTheJoinedAndTellsListC) {
    StoryWorld world;
    for (int type : {22, 9, 6}) {
        world.game.GetStateBlock().SetCompanion(type, true);
    }
    world.game.GetStateBlock().AddItem(35);
    EXPECT_EQ(PlaceChanges(world, 917), Changes({6}, {}));
    EXPECT_FALSE(world.game.GetStateBlock().HasItem(35));
    EXPECT_EQ(world.Value(53), 1);
    EXPECT_EQ(world.Value(55), 1);
    std::vector<std::string> expected;
    for (int id : {247, 280, 21, 0, 6, 9, 22}) {
        expected.push_back("OnMessage " + std::to_string(id) + " 917 0");
    }
    EXPECT_EQ(Messages(world), expected);
    // Companion 9 walks with 474-476.
    EXPECT_EQ(world.journal.With("RTChara465::"),
              (std::vector<std::string>{"RTChara465::SetPhase1 474", "RTChara465::SetPhase1 475",
                                        "RTChara465::SetPhase1 476"}));
}

} // namespace
