// The authored placed-object table against 80x80 places with a wall border, and whole days of every
// object under the world's invariants.

#include "tests/support/DaySeeds.h"
#include "game/world/PlacedObjectTable.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

using behaviourtest::BehaviourWorld;

// Every object with an id of at least 100 filed in places 1 to 19 must stand on an unblocked cell,
// found by dividing its pixel position by 16 (x 392 gives tile 24); the count must pass 300 so the
// filter cannot skip nearly all.
TEST(PlacedTableTest, EveryPlacedObjectStandsOnAFreeCellAndTheChecksLogNothing) {
    BehaviourWorld world;
    EXPECT_EQ(world.LogText().find("placed object"), std::string::npos) << world.LogText();
    EXPECT_EQ(CheckPlacedRecords(world.Game()), 0);
    int checked = 0;
    for (const smart_ptr<RTChara>& object : world.Game().GetRegistry()->GetObjects()) {
        const CharacterState& state = object->GetState();
        if (state.id < 100 || state.place < 1 || state.place > 19) {
            continue;
        }
        const Place* place = world.Game().GetPlace(state.place);
        const auto* cell = place->GetCell(state.x / 16, state.y / 16);
        ASSERT_NE(cell, nullptr) << "object " << state.id;
        EXPECT_FALSE(cell->IsBlocked()) << "object " << state.id;
        ++checked;
    }
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(world.CheckInvariants().empty());
}

class CrowdDayTest : public ::testing::TestWithParam<std::uint32_t> {};

// Runs a whole day per seed in 30-frame slices, checking the invariants after each and stopping at
// the first break; the day must end at its 72000-frame limit having drawn over 1000 random values.
TEST_P(CrowdDayTest, ADayOfEveryObjectKeepsTheInvariants) {
    BehaviourWorld world;
    world.Random().Seed(GetParam());
    world.StartDay(1);
    world.DeclareCrowdAreas();
    std::vector<std::string> broken;
    while (!world.Game().GetClock().IsTimeUp() && broken.empty()) {
        world.RunFrames(30);
        broken = world.CheckInvariants();
    }
    EXPECT_TRUE(broken.empty()) << broken.front();
    EXPECT_EQ(world.Frame(), 72000);
    EXPECT_GT(world.Random().Drawn(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrowdDayTest, DW_DAY_SEEDS);

// Four breaks, reported per object in id order: 100 leaves place 1's set and gets a straight walk
// from its tile x 24 to 170; 181 gets one walk plus 201 waits, 202 queued, toward (50, 40),
// outside the declared area {3, 35, 35, 44, 44}.
TEST(InvariantCheckTest, EachBrokenInvariantIsReported) {
    BehaviourWorld world({100, 181});
    ASSERT_TRUE(world.CheckInvariants().empty());
    RTChara* prop = world.Object(100);
    world.Game().GetPlace(1)->RemoveObject(prop);
    RTChara* walker = world.Object(181);
    walker->DropActions();
    world.DeclareArea(181, {3, 35, 35, 44, 44});
    walker->WalkTo(50, 40, 1);
    for (int i = 0; i < 201; ++i) {
        walker->Wait(5);
    }
    prop->DropActions();
    prop->WalkStraight(170, 1, true);
    const std::vector<std::string> broken = world.CheckInvariants();
    ASSERT_EQ(broken.size(), 4u);
    EXPECT_NE(broken[0].find("object 100 at frame 0: in 0 place sets"), std::string::npos) << broken[0];
    EXPECT_NE(broken[1].find("object 100 at frame 0: straight walk from 24 to 170"), std::string::npos) << broken[1];
    EXPECT_NE(broken[2].find("object 181 at frame 0: 202 queued actions"), std::string::npos) << broken[2];
    EXPECT_NE(broken[3].find("object 181 at frame 0: walk target (50, 40) outside its area"), std::string::npos)
        << broken[3];
}
