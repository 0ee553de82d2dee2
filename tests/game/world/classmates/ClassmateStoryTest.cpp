// The classmates whose stories pair them with the hero (types 20 to 22) over longer runs, the named
// operations the story rules call, a save in the middle of a sequence, and whole days of every object
// with the classmates on their roaming steps.

#include "tests/support/DaySeeds.h"
#include "game/world/CharacterNames.h"
#include "game/world/StateBlock.h"
#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/WaitActions.h"
#include "game/world/characters/RTChara002.h"
#include "game/world/characters/RTChara007.h"
#include "game/world/characters/RTChara020.h"
#include "game/world/characters/RTChara021.h"
#include "game/world/characters/RTChara022.h"
#include "tests/game/world/classmates/ClassmateSupport.h"

#include <gtest/gtest.h>

using behaviourtest::Area;
using behaviourtest::BehaviourWorld;
using namespace classmatetest;

namespace {

// Compares the dynamic type of the front action with the given type. An object with an empty queue
// never matches, so callers see an idle object and one doing something else alike, as false.
bool FrontIs(const RTChara& object, const std::type_info& type) {
    if (!object.HasActions())
        return false;
    const auto& front = *object.GetActions().front().Get();
    return typeid(front) == type;
}

} // namespace

// Runs the whole clock for type 20 and records each frame on which the front action changes type.
// Every ExitWalkAction must come at or after the next boundary in leaves. A WalkPathAction that
// starts in the current place once that boundary has passed fails the test.
TEST(Type20AfternoonTest, Place16Then13Then18ThenBackTo16) {
    BehaviourWorld world({20});
    world.Game().MoveToPlace(world.Object(20), 16, true);
    // Step 3 is set once and is expected unchanged at the end, so none of the day's three moves
    // may advance it.
    world.State(20).step = 3;
    world.DeclareArea(20, {16, 1, 7, 20, 10});
    world.DeclareArea(20, {13, 8, 11, 14, 28});
    world.DeclareArea(20, {18, 2, 4, 21, 11});
    struct Leave {
        int boundary;
    };
    // The boundaries are frame counts. At the 18000 frames an hour used by the mail check below,
    // on a clock whose frame 0 is 14:00, they fall at 15:00, 16:00 and 17:00.
    const Leave leaves[] = {{18000}, {36000}, {54000}};
    // The list starts at 16 because MoveToPlace already put the object there. A place is appended
    // only when it is nonzero and differs from the last entry, so a zero place between two rooms
    // adds no entry.
    std::vector<int> places = {16};
    std::vector<int> leftAt;
    std::size_t next = 0;
    // Holds the type of the front action after the previous frame, so a comparison with it finds
    // only the frame on which a new action came to the front.
    const std::type_info* front = nullptr;
    while (!world.Game().GetClock().IsTimeUp()) {
        // Read before the frame runs, so a recorded leave time is the frame number on which the
        // ExitWalkAction began.
        const int frame = world.Frame();
        world.RunFrames(1);
        const RTChara& chara = *world.Object(20);
        const auto* action = chara.HasActions() ? chara.GetActions().front().Get() : nullptr;
        const std::type_info* now = action != nullptr ? &typeid(*action) : nullptr;
        // An empty queue is never recorded as a change. Because front is then set to null, the
        // next action counts as new even if it has the same type as the one before the gap.
        if (now != front && now != nullptr) {
            // Once all three boundaries are used, past stays false, so after the last leave
            // neither branch can fail.
            const bool past = next < std::size(leaves) && frame >= leaves[next].boundary;
            if (*now == typeid(ExitWalkAction)) {
                // Stops the test at an early exit, because next and leftAt would otherwise fall
                // out of step with leaves.
                ASSERT_TRUE(past) << "left at " << frame;
                leftAt.push_back(frame);
                ++next;
            } else if (*now == typeid(WalkPathAction) && world.State(20).place == places.back()) {
                // The first idle moment from the boundary on leaves: no new wander walk starts.
                EXPECT_FALSE(past) << "wandered at " << frame << " after " << leaves[next].boundary;
            }
        }
        front = now;
        const int place = world.State(20).place;
        if (place != 0 && place != places.back()) {
            places.push_back(place);
        }
        // CheckInvariants returns one text per broken rule. The streamed message is only built
        // when the assertion fails, so front() is read only on a non-empty vector.
        const std::vector<std::string> broken = world.CheckInvariants();
        ASSERT_TRUE(broken.empty()) << broken.front();
    }
    // One leave per boundary gives the route 16, 13, 18 and back to 16.
    EXPECT_EQ(places, (std::vector<int>{16, 13, 18, 16}));
    ASSERT_EQ(leftAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each leave must come less than 1000 frames after its boundary. For example, the boundary
        // at 36000 allows exits up to frame 36999.
        EXPECT_LT(leftAt[i] - leaves[i].boundary, 1000) << "the wander under way at the boundary ends first";
    }
    EXPECT_EQ(world.State(20).step, 3);
}

TEST(Type20Test, StopAccompanyingAndTheIconAfterAnAdv) {
    BehaviourWorld world({20, 454});
    world.Game().MoveToPlace(world.Object(20), 16, true);
    world.State(20).step = 12;
    world.State(20).role = 1;
    // StopAccompanying changes step 12 to 17 and role 1 to 4 at once, before any frame runs. The
    // walk it queues is then run out.
    RTChara020::StopAccompanying(*world.Object(20));
    EXPECT_EQ(world.State(20).step, 17);
    EXPECT_EQ(world.State(20).role, 4);
    // Requires a positive result from RunUntilIdle within the 20000-frame cap before the end
    // position is read.
    ASSERT_GT(world.RunUntilIdle(20, 20000), 0);
    EXPECT_EQ(world.State(20).place, 11);
    EXPECT_EQ(world.TileX(20), 7);
    EXPECT_EQ(world.TileY(20), 40);
    // Object 454 is changed by type 20's return: it has motion 1 now, and word 3 of its kept data
    // holds 1.
    EXPECT_EQ(world.State(454).motion, 1);
    EXPECT_EQ(KeptWord(world.State(454), 3), 1) << "the bench keeps motion 1 from the next morning";
    EXPECT_EQ(world.State(20).hitRect, (CharacterState::Rect{0, -60, 40, 10}));

    // At step 1, OnAdvFinished clears icon 1 when the current talk event is 1012 (parameter 57 at
    // 6). It keeps the icon when the talk gives 25 (ADV 23 played).
    world.State(20).step = 1;
    world.State(20).icon = 1;
    world.SetParam(57, 6); // talk gives 1012
    world.As<RTChara020>(20).OnAdvFinished();
    EXPECT_EQ(world.State(20).icon, 0);
    world.State(20).icon = 1;
    world.SetParam(57, 0);
    world.SetAdvPlayed(23); // talk gives 25
    world.As<RTChara020>(20).OnAdvFinished();
    EXPECT_EQ(world.State(20).icon, 1);
}

TEST(Type21TourTest, InsideEachObjectFor3000FramesWithStep3) {
    BehaviourWorld world({21, 505, 528, 529});
    // ADV 140 played and step 1 make type 21 switch to step 2 at 18000 frames (15:00).
    world.SetAdvPlayed(140);
    world.State(21).step = 1;
    world.RunUntil(18000);
    // The switch is only checked after this extra frame, not on frame 18000 itself.
    world.RunFrames(1);
    ASSERT_EQ(world.State(21).step, 2);
    std::vector<int> visited;
    std::vector<int> inside;
    int frames = 0;
    // The loop ends when type 21's queue empties, capped at 60000 frames.
    while (world.Object(21)->HasActions() && frames < 60000) {
        world.RunFrames(1);
        ++frames;
        const CharacterState& s = world.State(21);
        if (s.step == 3) {
            int showing = 0;
            // At least one of the three objects must show icon 6 with motion 1 during step 3. If
            // several do, the last in the list is taken.
            for (int id : {505, 528, 529}) {
                if (world.State(id).icon == 6 && world.State(id).motion == 1) {
                    showing = id;
                }
            }
            ASSERT_NE(showing, 0) << "at " << frames;
            // A new entry starts whenever the shown object differs from the last one, so returning
            // to an earlier object adds an entry and fails the comparison after the loop.
            if (visited.empty() || visited.back() != showing) {
                visited.push_back(showing);
                inside.push_back(0);
            }
            ++inside.back();
            // Inside an object, type 21 has motion -1, active 0 and offers talk 844. Between
            // visits (step 2) it offers none (-1).
            EXPECT_EQ(s.motion, -1);
            EXPECT_EQ(s.active, 0);
            EXPECT_EQ(world.Talk(21), 844);
        } else if (s.step == 2) {
            EXPECT_EQ(world.Talk(21), -1) << "between the visits";
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{505, 528, 529}));
    // Each stay lasts 3000 to 3002 frames, which is ten minutes at 300 frames a minute.
    for (int frames : inside) {
        EXPECT_GE(frames, 3000);
        EXPECT_LE(frames, 3002);
    }
    // After the tour, all three objects are back at icon 0 and motion 0. Type 21 is home at place
    // 11, tile (7, 37), with step 1, active 1 and icon 6.
    for (int id : {505, 528, 529}) {
        EXPECT_EQ(world.State(id).icon, 0) << id;
        EXPECT_EQ(world.State(id).motion, 0) << id;
    }
    EXPECT_EQ(world.State(21).place, 11);
    EXPECT_EQ(world.TileX(21), 7);
    EXPECT_EQ(world.TileY(21), 37);
    EXPECT_EQ(world.State(21).step, 1);
    EXPECT_EQ(world.State(21).active, 1);
    EXPECT_EQ(world.State(21).icon, 6);
}

TEST(Type21Test, Message863FirstPlayWalksBackSecondPlayIsTheInjury) {
    {
        BehaviourWorld world({21});
        world.State(21).step = 1;
        world.SetPartner(4);
        // Message 863 moves type 21 from step 1 to 7 at once. Without ADV 863 played, the walk
        // then ends at home with the partner and parameter 54 cleared and no mail.
        world.Message(21, 863, 30);
        EXPECT_EQ(world.State(21).step, 7);
        ASSERT_GT(world.RunUntilIdle(21, 20000), 0);
        EXPECT_EQ(world.State(21).place, 11);
        EXPECT_EQ(world.TileX(21), 7);
        EXPECT_EQ(world.TileY(21), 37);
        EXPECT_EQ(world.State(21).step, 1);
        EXPECT_EQ(world.Block().GetPartner(), 0);
        EXPECT_EQ(world.Block().GetParam(54), 0);
        EXPECT_TRUE(world.Game().GetMails().empty());
    }
    {
        BehaviourWorld world({21});
        world.State(21).step = 1;
        world.SetPartner(4);
        // With ADV 863 already played, the same message posts one mail, sets parameter 54 to 1 and
        // ends at place 12, tile (3, 54), step 9, with partner 4 kept.
        world.SetAdvPlayed(863);
        world.Message(21, 863, 30);
        int postedAt = -1;
        for (int frame = 0; frame < 20000 && world.Object(21)->HasActions(); ++frame) {
            const int before = world.Frame();
            world.RunFrames(1);
            // postedAt keeps the frame count from before the run in which the first mail appeared.
            if (postedAt < 0 && !world.Game().GetMails().empty()) {
                postedAt = before;
            }
        }
        ASSERT_EQ(world.Game().GetMails().size(), 1u);
        const MailRecord& mail = world.Game().GetMails()[0];
        EXPECT_EQ(mail.text, CharacterNames::Given(21) + "\x82\xaa\x89\xf6\x89\xe4\x82\xb5\x82\xdc\x82\xb5\x82\xbd");
        // The mail time comes from that frame. For example, postedAt 20100 gives hour 14 + 1 = 15
        // and minute 67 % 60 = 7, that is 15:07.
        EXPECT_EQ(mail.hour, 14 + postedAt / 18000);
        EXPECT_EQ(mail.minute, postedAt / 300 % 60);
        EXPECT_EQ(world.Block().GetParam(54), 1);
        EXPECT_EQ(world.State(21).place, 12);
        EXPECT_EQ(world.TileX(21), 3);
        EXPECT_EQ(world.TileY(21), 54);
        EXPECT_EQ(world.State(21).step, 9);
        EXPECT_EQ(world.Block().GetPartner(), 4);
    }
}

TEST(Type21Test, PollStopAccompanyingAndIsStep1) {
    BehaviourWorld world({21});
    RTChara021& chara = world.As<RTChara021>(21);
    world.RunFrames(1);
    // At parameter 48 value 50, Poll answers false and queues nothing. At 100 it answers true, and
    // the following frame shows icon 5.
    world.SetParam(48, 50);
    EXPECT_FALSE(chara.Poll());
    EXPECT_FALSE(chara.HasActions());
    world.SetParam(48, 100);
    EXPECT_TRUE(chara.Poll());
    world.RunFrames(1);
    EXPECT_EQ(world.State(21).icon, 5);

    world.Game().MoveToPlace(&chara, 6, true);
    // Called at place 6, StopAccompanying at once clears the icon, sets role 5 and raises
    // parameter 48 to 5000. The walk then ends at place 11, tile (7, 37), facing direction 1 with
    // motion 2.
    RTChara021::StopAccompanying(chara);
    EXPECT_EQ(world.State(21).icon, 0);
    EXPECT_EQ(world.State(21).role, 5);
    EXPECT_EQ(world.Block().GetParam(48), 5000);
    ASSERT_GT(world.RunUntilIdle(21, 20000), 0);
    EXPECT_EQ(world.State(21).place, 11);
    EXPECT_EQ(world.TileX(21), 7);
    EXPECT_EQ(world.TileY(21), 37);
    EXPECT_EQ(world.State(21).motion, 2);
    EXPECT_EQ(world.State(21).direction, 1);

    world.State(21).step = 1;
    // IsStep1 answers from the step: true at 1, false at 2.
    EXPECT_TRUE(RTChara021::IsStep1(chara));
    world.State(21).step = 2;
    EXPECT_FALSE(RTChara021::IsStep1(chara));
}

TEST(Type22Test, Step6PausesBetweenTheNineTilesOfPlace19) {
    BehaviourWorld world({22});
    world.State(22).step = 6;
    // StartDay puts step 6 at place 19, which is checked before the script is set, so the scripted
    // draws go to the tile and pause choices.
    world.StartDay(1);
    ASSERT_EQ(world.State(22).place, 19);
    // Tile 4 % 9 = (5, 10) with a pause of 300 + 0; then tile 11 % 9 = (9, 7) with 300 + 99.
    world.Random().Script({4, 0, 11, 99});
    // The first frame uses draw 4 and queues a single walk, to (5, 10).
    world.RunFrames(1);
    EXPECT_EQ(WalkTargets(*world.Object(22)), (std::vector<TilePoint>{{5, 10}}));
    std::vector<int> pauses;
    int waiting = 0;
    // A pause is a run of consecutive frames with a WaitAction at the front. It is closed on the
    // first frame with anything else, and the 5000-frame cap ends the loop if two pauses never
    // finish.
    while (pauses.size() < 2 && world.Frame() < 5000) {
        world.RunFrames(1);
        if (FrontIs(*world.Object(22), typeid(WaitAction))) {
            ++waiting;
            // Every waiting frame must show motion 6 facing direction 1.
            EXPECT_EQ(world.State(22).motion, 6);
            EXPECT_EQ(world.State(22).direction, 1);
        } else if (waiting > 0) {
            pauses.push_back(waiting);
            waiting = 0;
        }
    }
    EXPECT_EQ(pauses, (std::vector<int>{300, 399}));
}

TEST(Type22Test, TheEveningSwitchNeedsParameter28ToNameType22) {
    // With parameter 28 at 22 the evening switch must happen. With 21 it must not, and type 22
    // stays at place 19.
    for (const int accompanying : {22, 21}) {
        BehaviourWorld world({22});
        world.State(22).step = 6;
        world.SetParam(28, accompanying);
        world.SetParam(43, 3);
        world.StartDay(1);
        // At 53000 frames and at exactly 54000 (17:00) the step is still 6.
        world.RunUntil(53000);
        EXPECT_EQ(world.State(22).step, 6);
        world.RunUntil(54000);
        EXPECT_EQ(world.State(22).step, 6);
        // The switch comes at the first idle frame from 17:00 on: after the walk and pause under way.
        world.RunFrames(3000);
        if (accompanying == 22) {
            EXPECT_EQ(world.State(22).step, 8);
            // Step 8 comes with a move to place 7.
            EXPECT_EQ(world.State(22).place, 7);
        } else {
            EXPECT_EQ(world.State(22).place, 19);
            EXPECT_NE(world.State(22).step, 8);
        }
    }
}

TEST(Type22Test, NamedOperations) {
    BehaviourWorld world({22});
    // PlaceAt17 sets place 17, tile (3, 16), icon 6 and step 14 at once, and the result must pass
    // every invariant.
    RTChara022::PlaceAt17(*world.Object(22));
    EXPECT_EQ(world.State(22).place, 17);
    EXPECT_EQ(world.TileX(22), 3);
    EXPECT_EQ(world.TileY(22), 16);
    EXPECT_EQ(world.State(22).icon, 6);
    EXPECT_EQ(world.State(22).step, 14);
    EXPECT_TRUE(world.CheckInvariants().empty());

    // StopAccompanying sets step 5 and role 3 at once. The walk it starts ends by switching to
    // step 6.
    RTChara022::StopAccompanying(*world.Object(22));
    EXPECT_EQ(world.State(22).step, 5);
    EXPECT_EQ(world.State(22).role, 3);
    // Stops on the first frame at which the step reaches 6, capped at 20000 frames. The position
    // is read then.
    for (int frame = 0; frame < 20000 && world.State(22).step != 6; ++frame) {
        world.RunFrames(1);
    }
    EXPECT_EQ(world.State(22).place, 19);
    EXPECT_EQ(world.TileX(22), 1);
    EXPECT_EQ(world.TileY(22), 13);
    EXPECT_EQ(world.State(22).step, 6);
}

TEST(NamedOperationTest, Type2PlaceAt19AndType7Errand) {
    BehaviourWorld world({2, 7});
    RTChara002::PlaceAt19(*world.Object(2));
    EXPECT_EQ(world.State(2).place, 19);
    EXPECT_EQ(world.TileX(2), 13);
    EXPECT_EQ(world.TileY(2), 10);
    EXPECT_EQ(world.State(2).step, 2);
    EXPECT_TRUE(world.CheckInvariants().empty());
    // StartDay keeps place 19 for step 2 but moves the tile from (13, 10) to (12, 15).
    world.StartDay(1);
    EXPECT_EQ(world.State(2).place, 19) << "step 2 keeps the place";
    EXPECT_EQ(world.TileX(2), 12);
    EXPECT_EQ(world.TileY(2), 15);

    // The operations leave another class alone.
    RTChara002::PlaceAt19(*world.Object(7));
    // QueueErrand is given object 2, which is not type 7. Object 7 keeps place 13 and object 2
    // keeps step 2.
    RTChara007::QueueErrand(*world.Object(2), 0);
    EXPECT_EQ(world.State(7).place, 13);
    EXPECT_EQ(world.State(2).step, 2);
}

TEST(ClassmateSaveTest, LoadedMidTourTheNextDayStartsAtHome) {
    BehaviourWorld world({3, 348});
    // Message 154 to type 3, with object 348 present, reaches step 1 within 3000 frames.
    world.Message(3, 154, 0);
    world.RunFrames(3000);
    ASSERT_EQ(world.State(3).step, 1);
    // The step survives SaveAndLoad but the action queue comes back empty. The next StartDay then
    // resets type 3 to home at place 8, tile (6, 34), pose (3, 3), speed 24, icon 1, step 0.
    world.SaveAndLoad();
    EXPECT_EQ(world.State(3).step, 1);
    EXPECT_FALSE(world.Object(3)->HasActions());
    world.StartDay(1);
    const CharacterState& s = world.State(3);
    EXPECT_EQ(s.place, 8);
    EXPECT_EQ(world.TileX(3), 6);
    EXPECT_EQ(world.TileY(3), 34);
    EXPECT_EQ(s.motion, 3);
    EXPECT_EQ(s.direction, 3);
    EXPECT_EQ(s.speed, 24);
    EXPECT_EQ(s.icon, 1);
    EXPECT_EQ(s.step, 0);
    EXPECT_TRUE(world.CheckInvariants().empty());
}

class ClassmateDayTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ClassmateDayTest, ADayOfEveryObjectWithTheClassmatesRoaming) {
    // A default world holds every object, not just the classmates.
    BehaviourWorld world;
    world.Random().Seed(GetParam());
    world.SetAdvPlayed(173);
    world.SetAdvPlayed(140);
    world.SetAdvPlayed(189);
    world.SetParam(5, 1);
    // Pairs of {id, step} that put these objects on their roaming steps before the day starts.
    const int steps[][2] = {{2, 1}, {5, 0}, {6, 7}, {7, 1}, {20, 3}, {21, 1}, {22, 6}, {12, 0}, {9, 0}};
    for (const auto& [id, step] : steps) {
        world.State(id).step = step;
    }
    world.StartDay(1);
    // Types 20 and 6 are moved to their starting places after StartDay.
    world.Game().MoveToPlace(world.Object(20), 16, true);
    world.Game().MoveToPlace(world.Object(6), 13, true);
    world.DeclareCrowdAreas();
    world.DeclareArea(6, {13, 6, 8, 59, 24});
    world.DeclareArea(20, {16, 1, 7, 20, 10});
    world.DeclareArea(20, {13, 8, 11, 14, 28});
    world.DeclareArea(20, {18, 2, 4, 21, 11});
    world.DeclareArea(22, {19, 1, 7, 9, 13});
    std::vector<std::string> broken;
    // Invariants are checked every 30 frames, and the loop stops at the first break, so
    // broken.front() names the earliest one found.
    while (!world.Game().GetClock().IsTimeUp() && broken.empty()) {
        world.RunFrames(30);
        broken = world.CheckInvariants();
    }
    EXPECT_TRUE(broken.empty()) << broken.front();
    // At the end of the day type 5 is at place 12, and type 21 is back at step 1.
    EXPECT_EQ(world.State(5).place, 12);
    EXPECT_EQ(world.State(21).step, 1) << "back from the tour";
}

// Runs the whole day once for each seed in DW_DAY_SEEDS.
INSTANTIATE_TEST_SUITE_P(Seeds, ClassmateDayTest, DW_DAY_SEEDS);
