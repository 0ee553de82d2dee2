/*
 * Exercises the actions a character queues on the world: GoToPlace builds a walk to the nearest
 * exit of the current map followed by a transfer, and setters and waits take effect only when
 * their turn in the queue comes. Before each test the fixture writes a travel-time configuration
 * built from Travel and loads it. It then gives every place an open map with two exits, except
 * kWallExitPlace, whose only exit sits on a wall. Frame counts are checked exactly with RunFrames
 * and RunUntilIdle, so walk and travel times are worked out from the maps and from Travel. An exit
 * on a wall is reported in a message box when GoToPlace meets it on the calling thread, and only
 * logged when the world's worker meets it.
 */
#include "game/world/actions/WorldActions.h"
#include "support/ActionTestSupport.h"
#include "game/world/actions/MoveActions.h"
#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/TransferAction.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneRequest.h"
#include "game/world/StoryRules.h"
#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

using namespace actiontest;
using platform::os::MessageBoxAnswer;
using platform::os::MessageBoxRequest;

namespace {

// Source and destination places for the travel tests; Travel(kTo, kFrom) gives 52 frames between
// them.
constexpr int kFrom = 2;
constexpr int kTo = 5;
// SetUp gives this place WallExitMap instead of ExitMap, so a GoToPlace from here meets the wall
// exit.
constexpr int kWallExitPlace = 4;

// Travel time between places i >= j: 10 * i + j frames (2 <-> 5: 52).
int Travel(int i, int j) {
    // The larger place number comes first: Travel(5, 2) = 52 and Travel(5, 4) = 54, to which the
    // tests add one update for the transfer's first frame.
    return 10 * i + j;
}

// 12 x 8 open; exits at (10, 1) and (1, 6); entry (4, 5).
MapImage ExitMap() {
    // From (2, 2) the exit at (1, 6) is 5 tiles away against 9 to (10, 1), which is why GoToPlace
    // picks it; arrivals land on the entry tile (4, 5).
    MapImage map = MapImage::Open(12, 8);
    map.startX = 4;
    map.startY = 5;
    for (const MapImage::ExitPoint exit : {MapImage::ExitPoint{10, 1}, MapImage::ExitPoint{1, 6}}) {
        // Each exit is flagged on its cell and also appended to map.exits; both forms are filled
        // for every exit here.
        map.At(exit.x, exit.y).exit = 1;
        map.exits.push_back(exit);
    }
    return map;
}

// The only exit point lies on a wall cell.
MapImage WallExitMap() {
    MapImage map = MapImage::FromRows({
        "......",
        ".S....",
        "......",
        "...E..",
    });
    // The listed exit (3, 3) is the point named in the report text, "map 4 (3,3)".
    map.exits.push_back({3, 3});
    return map;
}

// Captures every message box request for its lifetime and answers each with Ok, so a report lands
// in requests instead of blocking.
class RecordingMessageBoxes {
public:
    RecordingMessageBoxes() {
        // The handler captures this, so the object must stay in place while installed; the
        // destructor installs an empty handler to undo it.
        platform::os::SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            requests.push_back(request);
            return MessageBoxAnswer::Ok;
        });
    }
    ~RecordingMessageBoxes() { platform::os::SetMessageBoxHandler({}); }

    std::vector<MessageBoxRequest> requests;
};

class WorldActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration is written and loaded before any map, so every place sees the Travel
        // times; a failed load stops SetUp through the ASSERT.
        std::ofstream("game_config.txt") << TravelConfig(Travel);
        ASSERT_EQ(game.GetConfig().LoadGameConfig("game_config.txt"), GameConfig::kOk);
        for (int place = 0; place < GameState::kPlaceCount; ++place) {
            // Place 4 gets the wall-exit map; every other place, including 0, gets ExitMap.
            LoadMap(game, place, place == kWallExitPlace ? WallExitMap() : ExitMap());
        }
    }
    void TearDown() override {
        for (int i = 0; i < GameState::kPlaceCount; ++i) {
            // Empties every place's object set after each test, dropping the characters the test
            // added.
            game.GetPlace(i)->ClearObjects();
        }
    }

    // True when the character is in the place's object set exactly once.
    bool PlaceHolds(int place, RTChara* chara) const { return game.GetPlace(place)->GetObjects().count(chara) == 1; }

    // Declared before game, so it is constructed before the GameState and destroyed after it.
    ScratchWorld folder;
    GameState game;
};

TEST_F(WorldActionsTest, GoToPlaceWalksToTheNearestExitThenTravels) {
    // Character 500 in place 2 on tile (2, 2); the last argument, 10, is the frames per tile used
    // in the walk sum below.
    TestChara chara(&game, 500, kFrom, 2, 2, 10);
    game.GetPlace(kFrom)->AddObject(&chara);
    chara.GoToPlace(kTo, 1);
    chara.SetMotion(0);
    // GoToPlace queued the walk and the transfer; SetMotion(0) is the third action, run after
    // arrival.
    ASSERT_EQ(chara.GetActionCount(), 3u);

    // (2, 2) -> exit (1, 6): 5 tiles of 10 frames. The transfer starts and takes its first update in
    // the frame the walk ends, so the character is away for the travel time plus one update.
    const int walk = 5 * 10;
    const int travel = Travel(kTo, kFrom);
    RunFrames(chara, walk - 1);
    EXPECT_EQ(chara.GetState().place, kFrom);
    // Update 50 ends the walk and starts the transfer, which takes the character off place 2; its
    // place reads 0 while travelling.
    chara.RunActions();
    EXPECT_EQ(chara.GetState().place, 0);
    EXPECT_FALSE(PlaceHolds(kFrom, &chara));
    // 51 more updates keep it in transit; the next lands it on place 5's entry tile, 53 transfer
    // updates in all, and leaves the queue empty.
    RunFrames(chara, travel - 1);
    EXPECT_EQ(chara.GetState().place, 0);
    chara.RunActions();
    EXPECT_EQ(chara.GetState().place, kTo);
    EXPECT_TRUE(OnTileCentre(chara, 4, 5)); // the entry tile
    EXPECT_TRUE(PlaceHolds(kTo, &chara));
    EXPECT_FALSE(chara.HasActions());
    EXPECT_EQ(chara.GetState().motion, 0);
}

TEST_F(WorldActionsTest, GoToPlaceFromNoMapQueuesOnlyTheTransfer) {
    TestChara chara(&game, 500, 0, 2, 2, 10);
    // Place 0 has no map to walk on, so GoToPlace queues no walk.
    chara.GoToPlace(kTo, 1);
    ASSERT_EQ(chara.GetActionCount(), 1u);
    EXPECT_TRUE(FrontIs<TransferAction>(chara));
    // Travel time from place 0 is 0: one update moves it.
    EXPECT_EQ(RunUntilIdle(chara, 5), 1);
    EXPECT_EQ(chara.GetState().place, kTo);
}

TEST_F(WorldActionsTest, AnExitOnAWallIsReportedAndTheTransferStillRuns) {
    RecordingMessageBoxes boxes;
    TestChara chara(&game, 21, kWallExitPlace, 1, 1, 10);
    // The wall exit is met while GoToPlace builds the queue, so the box is shown during this call,
    // before any update.
    chara.GoToPlace(kTo, 1);

    ASSERT_EQ(boxes.requests.size(), 1u);
    // "chara 21 map 4 (3,3)" and the Shift-JIS words for "there is an exit on a wall".
    const std::string text = "chara 21 map 4 (3,3)"
                             "\x95\xc7\x82\xc9\x8f\x6f\x8c\xfb\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7";
    // The text starts with the character id, its place and the exit point, followed by fixed
    // message bytes; the caption is empty and only an Ok button is offered.
    EXPECT_EQ(boxes.requests[0].textSjis, text);
    EXPECT_EQ(boxes.requests[0].captionSjis, "");
    EXPECT_EQ(boxes.requests[0].buttons, platform::os::MessageBoxButtons::Ok);
    // The same text also goes to the scratch log.
    EXPECT_NE(ScratchWorld::LogText().find(text), std::string::npos);

    // No walk time is spent: Travel(5, 4) = 54 frames of travel plus the transfer's first update
    // gives 55.
    EXPECT_EQ(RunUntilIdle(chara, 200), Travel(kTo, kWallExitPlace) + 1);
    EXPECT_TRUE(OnTileCentre(chara, 4, 5));
    EXPECT_EQ(chara.GetState().place, kTo);
}

TEST_F(WorldActionsTest, AnExitOnAWallMetOnTheWorldsWorkerIsLoggedWithoutABox) {
    RecordingMessageBoxes boxes;
    game.NewGame(1, "a", "b"); // the map files are missing: the places keep the maps loaded above
    RTChara* chara = game.GetRegistry()->Find(1);
    ASSERT_NE(chara, nullptr);
    game.MoveToPlace(chara, kWallExitPlace, false);
    chara->GetState().SetTile(1, 1);
    chara->Wait(1); // so that the exit walk starts in the queue, on the worker
    chara->GoToPlace(kTo, 1);
    // Nothing is reported yet, because the exit is looked up only when the walk starts on the
    // worker.
    EXPECT_TRUE(boxes.requests.empty());

    (void)game.StartTimeProgress(5);
    while (!game.FinishTimeProgress()) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(boxes.requests.empty());
    // Logged with the same prefix as the boxed report, but no box was shown; 5 frames is far short
    // of the 54-frame travel.
    EXPECT_NE(ScratchWorld::LogText().find("chara 1 map 4 (3,3)\x95\xc7"), std::string::npos);
    EXPECT_EQ(chara->GetState().place, 0); // on its way to place 5
}

TEST_F(WorldActionsTest, WorldSettersActWhenTheirTurnComes) {
    // SetStoryRules takes the raw rules through a smart_ptr; type 21 is mapped to event 123, and
    // type 22 has no entry.
    TalkRules* rules = new TalkRules();
    rules->events[21] = 123;
    game.SetStoryRules(smart_ptr<StoryRules>(rules));
    game.GetClock().Start(72000, 14, true);
    for (int i = 0; i < 5 * 300 + 20; ++i) {
        game.GetClock().Tick(); // 14:05
    }
    (void)game.GetStateBlock().SetParam(StateBlock::kPartnerParam, 3);

    TestChara chara(&game, 500, kFrom, 2, 2, 10);
    TestChara quiet(&game, 22, kFrom, 3, 3);
    TestChara talker(&game, 21, kFrom, 4, 4);
    // The wait holds every setter below in the queue, so nothing they change is visible until its
    // turn.
    chara.Wait(1);
    chara.SetParam(120, 77);
    chara.ClearPartner();
    chara.PostMessage("mail text");
    chara.PushAction(make_smart<TalkEventAction>(game, quiet));
    // Queuing a talk with a type that has no event makes no request.
    EXPECT_FALSE(game.HasPendingRequest());
    chara.PushAction(make_smart<TalkEventAction>(game, talker));
    // SetParam has not reached the state block yet.
    EXPECT_EQ(game.GetStateBlock().GetParam(120), 0);

    // Two updates: the wait, then every setter in the next update.
    EXPECT_EQ(RunUntilIdle(chara, 5), 2);
    EXPECT_EQ(game.GetStateBlock().GetParam(120), 77);
    EXPECT_EQ(game.GetStateBlock().GetPartner(), 0);
    ASSERT_EQ(game.GetMails().size(), 1u);
    // The mail carries the clock's hour and minute at the time it was posted.
    EXPECT_EQ(game.GetMails()[0], (MailRecord{14, 5, "mail text"}));
    ASSERT_TRUE(game.HasPendingRequest());
    // Talking to type 21 raises its event 123 as a pending adventure request.
    const auto* adv = dynamic_cast<const AdvRequest*>(game.GetPendingRequest().Get());
    ASSERT_NE(adv, nullptr);
    EXPECT_EQ(adv->GetAdv(), 123);
}

TEST_F(WorldActionsTest, SettersOfAnotherTypeNeedThatObjectInTheRegistry) {
    TestChara chara(&game, 500, kFrom, 2, 2, 10);
    chara.SetMotionOf(1, 9); // no registry yet
    chara.SetIconOf(1, 3);
    // With no registry these setters queue nothing.
    EXPECT_FALSE(chara.HasActions());

    game.NewGame(1, "a", "b");
    RTChara* one = game.GetRegistry()->Find(1);
    ASSERT_NE(one, nullptr);
    // Cleared so that the final check shows the setter marked it again.
    one->GetState().dirty = false;
    chara.Wait(1);
    chara.SetMotionOf(1, 9);
    chara.SetIconOf(1, 3);
    chara.SetMotionOf(13, 9); // no object of type 13
    chara.SetIconOf(13, 3);
    // The wait and the two type-1 setters; the type-13 setters queue nothing, since no such object
    // exists.
    EXPECT_EQ(chara.GetActionCount(), 3u);
    // The wait, then both setters in the second update.
    EXPECT_EQ(RunUntilIdle(chara, 5), 2);
    EXPECT_EQ(one->GetState().motion, 9);
    EXPECT_EQ(one->GetState().icon, 3);
    EXPECT_TRUE(one->GetState().dirty);
}

TEST_F(WorldActionsTest, StateSettersChangeTheirFieldAtOnce) {
    struct Case {
        const char* name;
        std::function<void(RTChara&)> queue;
        std::function<void(const CharacterState&)> check;
    };
    // Each case queues one setter behind a one-frame wait, and check reads the state after it
    // runs. Tile (7, 2) maps to the pixel centre 7 * 16 + 8 = 120, 2 * 16 + 8 = 40. The resets
    // return the rectangle to (-20, -60, 20, 10) and the offset to (30, 75).
    const Case cases[] = {
        {"speed", [](RTChara& c) { c.SetSpeed(24); },
         [](const CharacterState& s) {
             EXPECT_EQ(s.speed, 24);
             // SetSpeed also sets the ramp to the same value and ends the current step.
             EXPECT_EQ(s.rampFrames, 24);
             EXPECT_TRUE(s.IsStepFinished());
         }},
        {"same motion", [](RTChara& c) { c.SetMotion(0); },
         [](const CharacterState& s) {
             // Setting the motion or direction it already has still marks the state dirty.
             EXPECT_EQ(s.motion, 0);
             EXPECT_TRUE(s.dirty);
         }},
        {"same direction", [](RTChara& c) { c.SetDirection(3); },
         [](const CharacterState& s) {
             EXPECT_EQ(s.direction, 3);
             EXPECT_TRUE(s.dirty);
         }},
        {"icon", [](RTChara& c) { c.SetIcon(6); }, [](const CharacterState& s) { EXPECT_EQ(s.icon, 6); }},
        {"step", [](RTChara& c) { c.SetStep(12); }, [](const CharacterState& s) { EXPECT_EQ(s.step, 12); }},
        {"tile", [](RTChara& c) { c.SetTile(7, 2); },
         [](const CharacterState& s) {
             EXPECT_EQ(s.x, 7 * 16 + 8);
             EXPECT_EQ(s.y, 2 * 16 + 8);
         }},
        {"active", [](RTChara& c) { c.SetActive(true); }, [](const CharacterState& s) { EXPECT_EQ(s.active, 1); }},
        {"hit rect",
         [](RTChara& c) {
             c.SetHitRect({-1, -2, 3, 4});
         },
         [](const CharacterState& s) {
             EXPECT_EQ(s.hitRect, (CharacterState::Rect{-1, -2, 3, 4}));
         }},
        {"hit rect reset",
         [](RTChara& c) {
             c.SetHitRect({-1, -2, 3, 4});
             c.ResetHitRect();
         },
         [](const CharacterState& s) {
             EXPECT_EQ(s.hitRect, (CharacterState::Rect{-20, -60, 20, 10}));
         }},
        {"icon offset", [](RTChara& c) { c.SetIconOffset(5, 45); },
         [](const CharacterState& s) {
             EXPECT_EQ(s.iconOffsetX, 5);
             EXPECT_EQ(s.iconOffsetY, 45);
         }},
        {"icon offset reset",
         [](RTChara& c) {
             c.SetIconOffset(5, 45);
             c.ResetIconOffset();
         },
         [](const CharacterState& s) {
             EXPECT_EQ(s.iconOffsetX, 30);
             EXPECT_EQ(s.iconOffsetY, 75);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh character per case, so no setter sees an earlier case's changes.
        TestChara chara(&game, 500, kFrom, 2, 2, 10);
        chara.Wait(1);
        c.queue(chara);
        RunFrames(chara, 1);
        EXPECT_FALSE(chara.GetState().dirty); // not yet: the wait holds the queue
        // One update releases the wait and runs the setter.
        EXPECT_EQ(RunUntilIdle(chara, 1), 1);
        c.check(chara.GetState());
    }
}

TEST_F(WorldActionsTest, PoseWaitSetsThePoseAtItsStartAndHoldsTheQueue) {
    TestChara chara(&game, 500, kFrom, 2, 2, 10);
    chara.PoseWait(3, 5, 0);
    chara.SetStep(9);
    // Motion 5 and direction 0 are already set before any update runs; the wait then holds
    // SetStep(9) for 3 frames.
    EXPECT_EQ(chara.GetState().motion, 5);
    EXPECT_EQ(chara.GetState().direction, 0);
    EXPECT_TRUE(chara.GetState().dirty);
    // After 3 frames the step setter has not run; the fourth update runs it and empties the queue.
    RunFrames(chara, 3);
    EXPECT_EQ(chara.GetState().step, 0);
    chara.RunActions();
    EXPECT_EQ(chara.GetState().step, 9);
    EXPECT_FALSE(chara.HasActions());
}

TEST_F(WorldActionsTest, StoryFlagHelpersReadThePlayCounters) {
    TestChara chara(&game, 500, kFrom, 2, 2);
    StateBlock& state = game.GetStateBlock();
    // With no flags counted, outside 917 is true and inside 809 false. Counting 917 and 809 flips
    // both, and counting 919 and 815 flips them back.
    EXPECT_TRUE(chara.IsOutsideEvent917());
    EXPECT_FALSE(chara.IsInsideEvent809());
    state.IncrementFlag(917);
    state.IncrementFlag(809);
    EXPECT_FALSE(chara.IsOutsideEvent917());
    EXPECT_TRUE(chara.IsInsideEvent809());
    state.IncrementFlag(919);
    state.IncrementFlag(815);
    EXPECT_TRUE(chara.IsOutsideEvent917());
    EXPECT_FALSE(chara.IsInsideEvent809());
}

} // namespace
