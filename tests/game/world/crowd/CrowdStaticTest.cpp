// The static crowd across days: the story's pokes show at the next day start (or at once for phase 1)
// and survive a save and a load.

#include "game/world/characters/RTChara100.h"
#include "game/world/characters/RTChara323.h"
#include "game/world/characters/RTChara450.h"
#include "game/world/characters/RTChara454.h"
#include "game/world/characters/RTChara465.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

using behaviourtest::BehaviourWorld;

// ClearPhase alone changes nothing until the next day starts: the seated motion survives ten
// frames, and only day 1 shows motion 0 facing direction 2.
TEST(SeatedCrowdTest, ClearPhaseAloneShowsAtTheNextDayStart) {
    BehaviourWorld world({465});
    EXPECT_EQ(world.State(465).motion, 36); // row 0, phase 3, column 0
    RTChara465::ClearPhase(world.Object(465));
    world.RunFrames(10);
    EXPECT_EQ(world.State(465).motion, 36);
    world.StartDay(1);
    EXPECT_EQ(world.State(465).motion, 0);
    EXPECT_EQ(world.State(465).direction, 2);
}

// SetPhase1 shows at once: 9 is row 0's entry for phase 1, column 0, and later day starts keep it.
TEST(SeatedCrowdTest, ClearPhaseThenSetPhase1ShowsPhase1AtOnceAndKeepsIt) {
    BehaviourWorld world({465});
    RTChara465::ClearPhase(world.Object(465));
    RTChara465::SetPhase1(world.Object(465));
    EXPECT_EQ(world.State(465).motion, 9);
    world.StartDay(1);
    EXPECT_EQ(world.State(465).motion, 9);
    world.StartDay(2);
    EXPECT_EQ(world.State(465).motion, 9);
}

// The pokes are made before SaveAndLoad and read after the next day start, so they must travel in
// the saved state; 3 is row 0's entry for phase 0, column 1.
TEST(SeatedCrowdTest, APokeSurvivesASaveAndALoadBeforeTheDayStart) {
    BehaviourWorld world({465, 466, 454, 323});
    RTChara465::ClearPhase(world.Object(466)); // row 0, column 1
    RTChara454::SetDayMotion1(world.Object(454));
    RTChara323::SetDayPlace(world.Object(323), 0);
    world.SaveAndLoad();
    world.StartDay(1);
    EXPECT_EQ(world.State(466).motion, 3);
    EXPECT_EQ(world.State(454).motion, 1);
    EXPECT_EQ(world.State(323).place, 0);
    EXPECT_TRUE(world.CheckInvariants().empty());
}

// Each poke must return without effect when given null or an object this world was not built with;
// 100 is an RTChara100, which keeps no record words, so the record pokes must leave it untouched.
TEST(SeatedCrowdTest, PokesOnMissingObjectsOrShortRecordsDoNothing) {
    BehaviourWorld world({100});
    RTChara465::ClearPhase(world.Object(466));
    RTChara465::SetPhase1(nullptr);
    RTChara454::SetDayMotion1(world.Object(423));
    RTChara323::SetDayMotion(nullptr, 3);
    // An object of another class with no kept record: nothing written, nothing read out of bounds.
    const CharacterState before = world.State(100);
    RTChara465::SetPhase1(world.Object(100));
    RTChara323::SetDayPlace(world.Object(100), 0);
    EXPECT_EQ(world.State(100).motion, before.motion);
    EXPECT_EQ(world.State(100).extraSize, 0);
}

// 440 lies in 440–449, so it is an RTChara323; both pokes wait for the next day start, which then
// moves it from place 19's set into place 0's.
TEST(DayRecordCrowdTest, SetDayPlaceEmptiesTheNextDayNotToday) {
    BehaviourWorld world({440});
    ASSERT_EQ(world.State(440).place, 19);
    RTChara323::SetDayPlace(world.Object(440), 0);
    RTChara323::SetDayMotion(world.Object(440), 39);
    world.RunFrames(100);
    EXPECT_EQ(world.State(440).place, 19);
    EXPECT_EQ(world.State(440).motion, 0);
    world.StartDay(1);
    EXPECT_EQ(world.State(440).place, 0);
    EXPECT_EQ(world.State(440).motion, 39);
    EXPECT_EQ(world.Game().GetPlace(0)->GetObjects().count(world.Object(440)), 1u);
    EXPECT_EQ(world.Game().GetPlace(19)->GetObjects().count(world.Object(440)), 0u);
}

// 455 is an RTChara454; motion 1 from day 1 on stays, while its sprite follows value 400 at once,
// with no day start.
TEST(DayRecordCrowdTest, ABenchShowsMotion1FromTheNextDayOnForGood) {
    BehaviourWorld world({455});
    RTChara454::SetDayMotion1(world.Object(455));
    EXPECT_EQ(world.State(455).motion, 0);
    world.StartDay(1);
    EXPECT_EQ(world.State(455).motion, 1);
    world.StartDay(2);
    EXPECT_EQ(world.State(455).motion, 1);
    EXPECT_EQ(world.As<RTChara454>(455).SpriteFile(), "cs123at.txt");
    world.SetParam(400, 2);
    EXPECT_EQ(world.As<RTChara454>(455).SpriteFile(), "cs123bt.txt");
}

// Record "100" set place 1, tile (24, 67) and direction 1; 1200 frames across a day start leave
// all of it and queue nothing.
TEST(StaticCrowdTest, StaysWhereItWasSetUp) {
    BehaviourWorld world({100});
    world.RunFrames(600);
    world.StartDay(1);
    world.RunFrames(600);
    EXPECT_EQ(world.State(100).place, 1);
    EXPECT_EQ(world.TileX(100), 24);
    EXPECT_EQ(world.TileY(100), 67);
    EXPECT_EQ(world.State(100).direction, 1);
    EXPECT_FALSE(world.Object(100)->HasActions());
}

// At step 0 the sprite follows value 400, with 0 and 3 giving the "a" file and 1 the "b" file; at
// step 2 it is empty, and x never moves.
TEST(PropTest, PictureFollowsDayAndNightOnlyAtStep0) {
    BehaviourWorld world({450});
    auto& prop = world.As<RTChara450>(450);
    ASSERT_EQ(prop.GetState().step, 0);
    const int x = prop.GetState().x;
    EXPECT_EQ(prop.SpriteFile(), "cs306at.txt");
    world.SetParam(400, 1);
    EXPECT_EQ(prop.SpriteFile(), "cs306bt.txt");
    world.SetParam(400, 3);
    EXPECT_EQ(prop.SpriteFile(), "cs306at.txt");
    prop.GetState().step = 2;
    EXPECT_EQ(prop.SpriteFile(), "");
    EXPECT_EQ(prop.GetState().x, x);
}
