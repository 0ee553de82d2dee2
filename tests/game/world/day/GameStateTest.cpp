// The game in progress: new game, the day start with its weekly skip, the per-frame tick and its requests,
// forwarding time, moving objects between places, mails, companions, saving and loading.

#include "game/world/GameState.h"

#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "game/world/characters/RTChara000.h"
#include "support/WorldTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <chrono>
#include <csignal>
#include <random>
#include <span>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using worldtest::CountingChara;
using worldtest::ScriptedRules;

// Each test gets a SystemData over the "data" folder, a GameState and ScriptedRules; the game owns
// the rules through smart_ptr, and mRules keeps a raw pointer so tests can set which events the
// rules return.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSystem = smart_ptr<SystemData>(new SystemData("data"));
        mGame.SetSystemData(mSystem);
        // The assignment inside the argument stores the pointer before ownership passes to the
        // game.
        mGame.SetStoryRules(smart_ptr<StoryRules>(mRules = new ScriptedRules()));
    }

    RTChara* Object(int id) { return mGame.GetRegistry()->Find(id); }
    // The hero the registry's factory made for the game in progress (a new one with each new game or load).
    RTChara000* Hero() { return dynamic_cast<RTChara000*>(Object(GameState::kHeroId)); }
    // Linear search of the place's object list; GetPlace must return a place for the number given.
    bool PlaceHolds(int place, const RTChara* object) {
        const auto& objects = mGame.GetPlace(place)->GetObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }
    // Runs ticks until a request is pending; returns the ticks used, or -1 after `limit`.
    int TickUntilRequest(int limit) {
        // Counting starts at 1, so the result includes the tick that raised the request.
        for (int i = 1; i <= limit; ++i) {
            mGame.Tick();
            if (mGame.HasPendingRequest()) {
                return i;
            }
        }
        return -1;
    }

    // Declared first, so it outlives mSystem and mGame: members are destroyed in reverse order of
    // declaration.
    worldtest::WorldFolder mFolder;
    smart_ptr<SystemData> mSystem;
    GameState mGame;
    ScriptedRules* mRules = nullptr; // owned by the game
};

// After NewGame the day index is 0 but the day number 1, every place maps to itself, only 11 and
// 14 are open, and the hero stands at tile (6, 39), x = 104 and y = 632, facing 3.
TEST_F(GameStateTest, NewGameStartsDayZeroWithTheHeroAtHisStartAndOnlyPlaces11And14Open) {
    mSystem->UnlockRecollection(28, "a", "b");
    mGame.NewGame(1, "first", "last");

    const StateBlock& state = mGame.GetStateBlock();
    EXPECT_EQ(state.GetGameLevel(), 1);
    EXPECT_EQ(state.GetFirstNameText(), "first");
    EXPECT_EQ(state.GetLastNameText(), "last");
    EXPECT_EQ(state.GetDayIndex(), 0);
    EXPECT_EQ(mGame.GetDayNumber(), 1);
    EXPECT_EQ(state.GetParam(110), 1) << "the last recollection entry is unlocked";
    for (int place = 0; place < GameState::kPlaceCount; ++place) {
        EXPECT_EQ(state.GetPlaceMap(place), place);
        EXPECT_EQ(state.IsPlaceOpen(place), place == 11 || place == 14) << place;
    }
    EXPECT_EQ(mGame.GetClock().GetFrame(), 0);
    EXPECT_EQ(mGame.GetClock().GetLimit(), 72000);
    EXPECT_TRUE(mGame.GetClock().IsRunning());
    EXPECT_EQ(mGame.GetConfig().GetTravelTime(3, 5), worldtest::kTravel);

    ASSERT_NE(Hero(), nullptr);
    ASSERT_EQ(mGame.GetHero(), Hero());
    EXPECT_EQ(Hero()->GetState().place, 11);
    EXPECT_EQ(Hero()->GetState().x, 6 * 16 + 8);
    EXPECT_EQ(Hero()->GetState().y, 39 * 16 + 8);
    EXPECT_EQ(Hero()->GetState().direction, 3);
    EXPECT_TRUE(PlaceHolds(11, Hero()));
    EXPECT_EQ(mGame.GetHeroPlace(), mGame.GetPlace(11));

    // The day's objects are the registry's, in its order, the hero first.
    const auto& day = mGame.GetDayObjects();
    // Day objects match the registry in count and run in strictly rising id order with the hero
    // first; any object whose place number has a place must be filed in it.
    ASSERT_EQ(day.size(), mGame.GetRegistry()->Count());
    EXPECT_EQ(day.front(), Hero());
    for (std::size_t i = 1; i < day.size(); ++i) {
        EXPECT_LT(day[i - 1]->GetId(), day[i]->GetId());
        // GetPlace gives null for numbers outside 0 to 19, so objects with such places are
        // skipped.
        if (Place* place = mGame.GetPlace(day[i]->GetState().place)) {
            EXPECT_TRUE(PlaceHolds(day[i]->GetState().place, day[i])) << day[i]->GetId();
            (void)place;
        }
    }

    // Value 110 comes from the SystemData at NewGame: the same SystemData keeps it 1, and a fresh
    // one without entry 28 unlocked gives 0.
    mGame.NewGame(0, "x", "y");
    EXPECT_EQ(mGame.GetStateBlock().GetParam(110), 1);
    mSystem = smart_ptr<SystemData>(new SystemData("data"));
    mGame.SetSystemData(mSystem);
    mGame.NewGame(0, "x", "y");
    EXPECT_EQ(mGame.GetStateBlock().GetParam(110), 0) << "entry 28 locked";
}

// A requested day index with index % 7 == 6 becomes the next index, as 6, 13 and 20 start 7, 14
// and 21; each case first fills mails, companions, a request, a place change, 100 clock frames and
// a hero walk, all of which StartDay must clear.
TEST_F(GameStateTest, StartDaySkipsTheSeventhDayOfEachWeekAndClearsTheDay) {
    mGame.NewGame(1, "f", "l");
    CountingChara extra;
    struct Case {
        int requested;
        int started;
    };
    const Case cases[] = {{0, 0}, {5, 5}, {6, 7}, {7, 7}, {12, 12}, {13, 14}, {20, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        mGame.PostMail("mail");
        // Taking the first mail before posting the second checks that StartDay resets the
        // handed-out count, not just the list.
        std::deque<MailRecord> taken;
        (void)mGame.TakeNewMails(taken);
        mGame.PostMail("mail 2");
        mGame.AddCompanion(3);
        mGame.RequestAdv(5);
        mGame.MoveToPlace(Object(1), Hero()->GetState().place, true);
        for (int i = 0; i < 100; ++i) {
            mGame.GetClock().Tick();
        }
        Hero()->WalkToTile(8, 30);

        mGame.StartDay(c.requested);

        EXPECT_EQ(mGame.GetStateBlock().GetDayIndex(), c.started);
        EXPECT_EQ(mGame.GetClock().GetFrame(), 0);
        EXPECT_TRUE(mGame.GetMails().empty());
        EXPECT_TRUE(mGame.GetNewCompanions().empty());
        EXPECT_TRUE(mGame.GetPlaceChanges().empty());
        EXPECT_FALSE(mGame.HasPendingRequest());
        // The queue is cleared: only the finishing step stays.
        EXPECT_EQ(Hero()->GetActionCount(), 1u);
        // The mail count starts again: the first new mail of the day is handed out.
        mGame.PostMail("next day");
        std::deque<MailRecord> next;
        // TakeNewMails returns false when it handed out mail and true when nothing was new.
        EXPECT_FALSE(mGame.TakeNewMails(next));
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next.front().text, "next day");
    }
}

// StartDay turns x 3 * 16 + 2 = 50 into 56 and y 7 * 16 + 15 = 127 into 120, the centre of tile
// (3, 7), and files the object under place 4 alone.
TEST_F(GameStateTest, StartDaySnapsEveryObjectToItsTileCentreAndFilesItUnderItsPlace) {
    mGame.NewGame(1, "f", "l");
    RTChara* object = Object(5);
    ASSERT_NE(object, nullptr);
    object->GetState().place = 4;
    object->GetState().x = 3 * 16 + 2;
    object->GetState().y = 7 * 16 + 15;
    object->GetState().step = 6; // a step whose day start leaves the classmate where it stands
    mGame.StartDay(1);
    // The default daily placement leaves every object but the hero where it stands.
    EXPECT_EQ(object->GetState().x, 3 * 16 + 8);
    EXPECT_EQ(object->GetState().y, 7 * 16 + 8);
    EXPECT_TRUE(PlaceHolds(4, object));
    for (int place = 0; place < GameState::kPlaceCount; ++place) {
        if (place != 4) {
            EXPECT_FALSE(PlaceHolds(place, object)) << place;
        }
    }
}

// Changes are recorded only for other objects moving within, out of or into the hero's place 11;
// moves between other places and the hero's own move record nothing.
TEST_F(GameStateTest, MoveToPlaceRecordsWhoCameAndWentInTheHerosPlace) {
    mGame.NewGame(1, "f", "l");
    RTChara* a = Object(1);
    RTChara* b = Object(2);
    // a now starts in the hero's place 11 and b in 5 before the cases run.
    mGame.MoveToPlace(a, 11, false);
    mGame.MoveToPlace(b, 5, false);
    mGame.Tick();
    EXPECT_TRUE(mGame.GetPlaceChanges().empty()) << "emptied by every tick";

    using Change = GameState::PlaceChange;
    struct Case {
        const char* name;
        RTChara* object;
        int to;
        std::vector<Change> expect;
    };
    const std::vector<Case> cases = {
        {"within the hero's place", a, 11, {{a, Change::kLeft}, {a, Change::kEntered}}},
        {"out of the hero's place", a, 0, {{a, Change::kLeft}}},
        {"into the hero's place", a, 11, {{a, Change::kEntered}}},
        {"between other places", b, 6, {}},
        {"the hero himself", Hero(), 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ticks first so its list holds only its own move.
        mGame.Tick();
        mGame.MoveToPlace(c.object, c.to, false);
        EXPECT_EQ(mGame.GetPlaceChanges(), c.expect);
        EXPECT_EQ(c.object->GetState().place, c.to);
        EXPECT_TRUE(PlaceHolds(c.to, c.object));
    }
    // The hero moved to 12 in the last case, so place 11 no longer holds him.
    EXPECT_FALSE(PlaceHolds(11, Hero()));

    // Places outside 0..19 are refused; nothing moves.
    mGame.MoveToPlace(b, 20, true);
    mGame.MoveToPlace(nullptr, 3, true);
    EXPECT_EQ(b->GetState().place, 6);
    EXPECT_TRUE(PlaceHolds(6, b));
}

// Moving with the entry flag puts any object on the entry tile; only the hero is turned to the
// place's arrival direction, and his dirty flag is set only when that turn changes his direction.
TEST_F(GameStateTest, MoveToEntryPutsTheObjectOnTheEntryTileAndTurnsOnlyTheHero) {
    mGame.NewGame(1, "f", "l");
    RTChara* other = Object(3);
    other->GetState().direction = 2;
    mGame.MoveToPlace(other, 8, true);
    EXPECT_EQ(other->GetState().x, worldtest::kEntryX * 16 + 8);
    EXPECT_EQ(other->GetState().y, worldtest::kEntryY * 16 + 8);
    EXPECT_EQ(other->GetState().direction, 2);

    // Arrival directions by place: 0 -x, 1 -y, 2 +x, 3 +y.
    const int expected[GameState::kPlaceCount] = {0, 3, 1, 1, 1, 1, 3, 3, 0, 0, 1, 3, 2, 3, 3, 3, 0, 0, 0, 3};
    for (int place = 0; place < GameState::kPlaceCount; ++place) {
        SCOPED_TRACE(place);
        // (expected + 1) % 4 always differs from the arrival direction, e.g. place 0's 0 is preset
        // to 1, so the first move must turn him.
        Hero()->GetState().SetPose(0, (expected[place] + 1) % 4, true);
        Hero()->GetState().dirty = false;
        mGame.MoveToPlace(Hero(), place, true);
        EXPECT_EQ(Hero()->GetState().direction, expected[place]);
        EXPECT_TRUE(Hero()->GetState().dirty);
        // Already facing that way: nothing is marked.
        Hero()->GetState().dirty = false;
        mGame.MoveToPlace(Hero(), place, true);
        EXPECT_FALSE(Hero()->GetState().dirty);
    }
}

// After 18000 + 5 * 300 + 299 = 19799 clock ticks both mails carry the time 15, 5; each mail is
// handed out once, and GetMails keeps all three.
TEST_F(GameStateTest, MailsCarryTheClockTimeAndAreHandedOutOnce) {
    mGame.NewGame(1, "f", "l");
    for (int i = 0; i < 18000 + 5 * 300 + 299; ++i) {
        mGame.GetClock().Tick();
    }
    mGame.PostMail("one");
    mGame.PostMail("two");
    std::deque<MailRecord> out;
    EXPECT_FALSE(mGame.TakeNewMails(out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (MailRecord{15, 5, "one"}));
    EXPECT_EQ(out[1], (MailRecord{15, 5, "two"}));

    std::deque<MailRecord> again;
    EXPECT_TRUE(mGame.TakeNewMails(again)) << "nothing new";
    EXPECT_TRUE(again.empty());

    mGame.PostMail("three");
    EXPECT_FALSE(mGame.TakeNewMails(again));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].text, "three");
    EXPECT_EQ(mGame.GetMails().size(), 3u);
}

// Ids 10 and 37 call the rules' counting-prop hook before joining, which records 1 and 2; 3 and 12
// do not; join order is kept. Value 400 of 1, 2 or 4 is night mode, and 0, 3, 5 or 6 is not.
TEST_F(GameStateTest, CompanionsOfRoleGroup2UpdateTheirCountingPropBeforeJoining) {
    mGame.NewGame(1, "f", "l");
    mGame.AddCompanion(3);
    mGame.AddCompanion(10);
    mGame.AddCompanion(37);
    mGame.AddCompanion(12);
    EXPECT_EQ(mGame.GetNewCompanions(), (std::vector<int>{3, 10, 37, 12}));
    // Called for 10 and 37 only, each time before its own flag was set.
    EXPECT_EQ(mRules->companionPropCalls, (std::vector<int>{1, 2}));
    for (int id : {3, 10, 37, 12}) {
        EXPECT_TRUE(mGame.GetStateBlock().IsCompanion(id)) << id;
    }
    EXPECT_FALSE(mGame.IsNightMode());
    for (int mode : {1, 2, 4}) {
        mGame.GetStateBlock().SetParam(400, mode);
        EXPECT_TRUE(mGame.IsNightMode()) << mode;
    }
    for (int mode : {0, 3, 5, 6}) {
        mGame.GetStateBlock().SetParam(400, mode);
        EXPECT_FALSE(mGame.IsNightMode()) << mode;
    }
}

TEST_F(GameStateTest, TickRunsEveryObjectThenTheClockAndAsksForEvents) {
    mGame.NewGame(1, "f", "l");
    CountingChara counter;
    GameStateTestAccess::DayObjects(mGame).push_back(&counter);
    int clockSeen = -1;
    // The counter records the clock frame during its own update, which is how the order of objects
    // and clock is seen.
    counter.onFrame = [&](int) { clockSeen = mGame.GetClock().GetFrame(); };

    mGame.Tick();
    EXPECT_EQ(counter.frames, 1);
    EXPECT_EQ(clockSeen, 0) << "objects run before the clock advances";
    EXPECT_EQ(mGame.GetClock().GetFrame(), 1);
    EXPECT_FALSE(mGame.HasPendingRequest());

    // A position event number from the rules makes the tick raise a request, and finishing the
    // real-time scene writes that number under GameRoutine::ADVFileNo.
    mRules->positionEvent = 640;
    mGame.Tick();
    ASSERT_TRUE(mGame.HasPendingRequest());
    SceneParameterStore store;
    mGame.OnSceneFinished(SceneId::kRealTime, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), 640);
    mRules->positionEvent = -1;

    // Day over: the day-end event is asked instead of the position event.
    while (!mGame.GetClock().IsTimeUp()) {
        mGame.GetClock().Tick();
    }
    mRules->positionEvent = 641;
    mGame.Tick();
    EXPECT_FALSE(mGame.HasPendingRequest()) << "no day-end event: the scene goes on";
    EXPECT_EQ(mGame.GetClock().GetFrame(), 72000);
    mRules->dayEndEvent = 1300;
    mGame.Tick();
    ASSERT_TRUE(mGame.HasPendingRequest());
    mGame.OnSceneFinished(SceneId::kRealTime, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), 1300);
}

// The hero standing on the exit tile with nothing queued leaves the place even after the day
// limit, ahead of the day-end event 1300; each row's values and played flags pick either an ADV
// file or the place selection, e.g. value 43 at 5 gives 797 until 797 has been played.
TEST_F(GameStateTest, TheHeroRestingOnAnExitLeavesThePlaceEvenWhenTheDayIsOver) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> values;
        std::vector<int> played;
        int expectAdv; // -1: the place selection
    };
    const std::vector<Case> cases = {
        {"plain exit", {}, {}, -1},
        {"value 43 at 5 before 797", {{43, 5}}, {}, 797},
        {"value 43 at 4", {{43, 4}}, {}, -1},
        {"797 already played", {{43, 5}}, {797}, -1},
        {"799 played", {{43, 9}}, {799}, -1},
        {"after 809", {}, {809}, 810},
        {"after 809 and 810", {}, {809, 810}, -1},
        {"special afternoon 6", {{400, 6}}, {}, 822},
        {"night 2", {{400, 2}}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mGame.NewGame(1, "f", "l");
        for (const auto& [index, value] : c.values) {
            mGame.GetStateBlock().SetParam(index, value);
        }
        for (int adv : c.played) {
            mGame.GetStateBlock().IncrementFlag(adv);
        }
        mRules->dayEndEvent = 1300;
        while (!mGame.GetClock().IsTimeUp()) {
            mGame.GetClock().Tick();
        }
        Hero()->GetState().SetTile(worldtest::kExitX, worldtest::kExitY);
        Hero()->ClearActions();
        mGame.Tick(); // the finishing step
        // Exits are allowed again only after the finishing step, so the second tick is the one
        // that reaches the exit.
        Hero()->SetExitSuppressed(false);
        mGame.Tick();
        ASSERT_TRUE(mGame.HasPendingRequest());
        SceneParameterStore store;
        mGame.OnSceneFinished(SceneId::kRealTime, store);
        if (c.expectAdv < 0) {
            EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kPlaceSelect);
            EXPECT_EQ(store.GetIntOrDefault("GameRoutine::HeroPosition", -1), 11);
            // The day-night key holds 1 in night mode and 0 otherwise.
            EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NaightDay", -1), mGame.IsNightMode() ? 1 : 0);
        } else {
            EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kAdv);
            EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), c.expectAdv);
        }
    }
}

// AdvanceTime runs the lesser of the asked frames and those left, e.g. 5000 asked at 71000 runs
// 1000, and a negative count runs nothing and checks nothing; the day end is checked only when
// NextScene is 2 and the day is over, and only a day-end event then sets NextScene to 1 and
// ADVFileNo.
TEST_F(GameStateTest, AdvanceTimeRunsAtMostTheFramesLeftAndThenChecksTheDayEnd) {
    struct Case {
        const char* name;
        int framesBefore;
        int advance;
        int nextScene;
        int dayEndEvent;
        int expectRun;
        int expectNext;
        int expectAdv;
    };
    const Case cases[] = {
        {"within the day", 0, 500, 2, 1300, 500, 2, -1},
        {"more than left", 71000, 5000, 2, -1, 1000, 2, -1},
        {"more than left with a day-end event", 71000, 5000, 2, 1300, 1000, 1, 1300},
        {"day end only when the map is next", 71000, 5000, 5, 1300, 1000, 5, -1},
        {"0 frames still checks the day end", 72000, 0, 2, 1300, 0, 1, 1300},
        {"0 frames before the end", 100, 0, 2, 1300, 0, 2, -1},
        {"negative frames do nothing", 72000, -5, 2, 1300, 0, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mGame.NewGame(1, "f", "l");
        CountingChara counter;
        GameStateTestAccess::DayObjects(mGame).push_back(&counter);
        for (int i = 0; i < c.framesBefore; ++i) {
            mGame.GetClock().Tick();
        }
        mRules->dayEndEvent = c.dayEndEvent;
        SceneParameterStore store;
        store.SetInt64("GameRoutine::NextScene", c.nextScene);
        mGame.AdvanceTime(c.advance, store);
        EXPECT_EQ(counter.frames, c.expectRun);
        EXPECT_EQ(mGame.GetClock().GetFrame(), c.framesBefore + c.expectRun);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), c.expectNext);
        EXPECT_EQ(store.GetIntOrDefault("GameRoutine::ADVFileNo", -1), c.expectAdv);
        // counter is destroyed at the end of each pass, so the day objects are cleared to drop its
        // pointer before the next case.
        GameStateTestAccess::DayObjects(mGame).clear();
    }
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Marks a running game so that ExpectRunningGameUnchanged can show a failed save or load left it
// alone, down to the very same registry.
class GameStateSaveTest : public GameStateTest {
protected:
    // A running game with recognisable marks: day 3, value 5 = 9, hero in place 12.
    void StartMarkedGame() {
        mGame.NewGame(1, "f", "l");
        mGame.StartDay(3);
        mGame.GetStateBlock().SetParam(5, 9);
        mGame.MoveToPlace(Hero(), 12, true);
        // The registry pointer is remembered so a load that swapped in a new registry is caught.
        mRegistryBefore = mGame.GetRegistry();
    }
    void ExpectRunningGameUnchanged() {
        EXPECT_EQ(mGame.GetStateBlock().GetDayIndex(), 3);
        EXPECT_EQ(mGame.GetStateBlock().GetParam(5), 9);
        EXPECT_EQ(mGame.GetRegistry(), mRegistryBefore);
        EXPECT_EQ(Hero()->GetState().place, 12);
        EXPECT_FALSE(mGame.GetDayObjects().empty());
        EXPECT_TRUE(PlaceHolds(12, Hero()));
    }
    MapObjectRegistry* mRegistryBefore = nullptr;
};

// Saving slot 4 writes data/flag04.dat and data/chara04.dat; loading over a different new game
// brings back day 3, value 5, the first name and object 7's step, with a hero of id 0.
TEST_F(GameStateSaveTest, SaveThenLoadRestoresStateAndObjectsIntoFreshOnes) {
    StartMarkedGame();
    Object(7)->GetState().step = 42;
    ASSERT_EQ(mGame.SaveGame(4), GameState::kSaveOk);
    EXPECT_TRUE(std::filesystem::exists("data/flag04.dat"));
    EXPECT_TRUE(std::filesystem::exists("data/chara04.dat"));

    mGame.NewGame(0, "other", "names");
    ASSERT_EQ(mGame.LoadGame(4), GameState::kLoadOk);
    EXPECT_EQ(mGame.GetStateBlock().GetDayIndex(), 3);
    EXPECT_EQ(mGame.GetStateBlock().GetParam(5), 9);
    EXPECT_EQ(mGame.GetStateBlock().GetFirstNameText(), "f");
    EXPECT_EQ(mGame.GetRegistry()->Find(7)->GetState().step, 42);
    ASSERT_NE(mGame.GetHero(), nullptr);
    EXPECT_EQ(mGame.GetHero()->GetId(), 0);
    // The new registry's objects are filed nowhere until the next day starts.
    EXPECT_TRUE(mGame.GetDayObjects().empty());
    for (int place = 0; place < GameState::kPlaceCount; ++place) {
        EXPECT_TRUE(mGame.GetPlace(place)->GetObjects().empty()) << place;
    }
    EXPECT_EQ(mGame.GetClock().GetFrame(), 0);

    SceneParameterStore store;
    // StartNextDay goes from day 3 to 4 and files the loaded objects, so the day objects match the
    // registry again.
    mGame.StartNextDay(store);
    EXPECT_EQ(mGame.GetStateBlock().GetDayIndex(), 4);
    EXPECT_EQ(mGame.GetDayObjects().size(), mGame.GetRegistry()->Count());
}

// Each case saves slot 6 again first, undoing the previous case's damage, then damages it;
// CanLoadGame must already refuse, and LoadGame must fail with the listed result while the running
// game stays as it was.
TEST_F(GameStateSaveTest, AFailedLoadLeavesTheRunningGameAsItWas) {
    StartMarkedGame();
    ASSERT_EQ(mGame.SaveGame(6), GameState::kSaveOk);
    const auto flag = [] { return std::string("data/flag06.dat"); };
    const auto chara = [] { return std::string("data/chara06.dat"); };

    struct Case {
        const char* name;
        std::function<void()> damage;
        GameState::LoadResult expect;
    };
    const std::vector<Case> cases = {
        {"missing slot", [] {}, GameState::kLoadStateFailed},
        {"short flag file", [&] { std::ofstream(flag(), std::ios::trunc) << "short"; }, GameState::kLoadStateFailed},
        {"missing object file", [&] { std::filesystem::remove(chara()); }, GameState::kLoadObjectsFailed},
        {"cut object file", [&] { std::filesystem::resize_file(chara(), std::filesystem::file_size(chara()) - 10); },
         GameState::kLoadObjectsFailed},
        {"objects without a hero",
         [&] {
             // One sound record of object 1 only.
             std::vector<unsigned char> bytes;
             mGame.GetRegistry()->Find(1)->GetState().Serialize(bytes);
             std::ofstream(chara(), std::ios::binary | std::ios::trunc)
                 .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
         },
         GameState::kLoadObjectsFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(mGame.SaveGame(6), GameState::kSaveOk);
        // The "missing slot" case loads slot 7, which the test never saves.
        const int slot = std::string(c.name) == "missing slot" ? 7 : 6;
        EXPECT_TRUE(GameState::CanLoadGame(6)) << "a sound save loads";
        c.damage();
        EXPECT_FALSE(GameState::CanLoadGame(slot)) << "the load panel asks before leaving the title";
        EXPECT_EQ(mGame.LoadGame(slot), c.expect);
        ExpectRunningGameUnchanged();
    }
}

// A save is all or nothing: with the state path blocked by a folder, the object file keeps its
// time and size, and the data folder holds only slot 2's two names afterwards.
TEST_F(GameStateSaveTest, SaveWritesNeitherFileWhenOneCannotBeWritten) {
    StartMarkedGame();
    ASSERT_EQ(mGame.SaveGame(2), GameState::kSaveOk);
    const auto oldChara = std::filesystem::last_write_time("data/chara02.dat");
    const auto charaSize = std::filesystem::file_size("data/chara02.dat");
    // The state file cannot be replaced: a folder stands in its place.
    std::filesystem::remove("data/flag02.dat");
    std::filesystem::create_directories("data/flag02.dat/inner");
    mGame.GetRegistry()->Find(7)->GetState().step = 43;
    EXPECT_EQ(mGame.SaveGame(2), GameState::kSaveWriteFailed);
    EXPECT_EQ(std::filesystem::last_write_time("data/chara02.dat"), oldChara);
    EXPECT_EQ(std::filesystem::file_size("data/chara02.dat"), charaSize);
    for (const auto& entry : std::filesystem::directory_iterator("data")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "flag02.dat" || name == "chara02.dat") << "left behind: " << name;
    }

    // The map objects cannot be replaced after the state was (the commit): the old state file is put back
    // and the staged objects go, so the slot is the old save again.
    std::filesystem::remove_all("data/flag02.dat");
    // Value 5 is set back to 9 before this save and again after the failed one, so the closing
    // check sees the marked game.
    mGame.GetStateBlock().SetParam(5, 9);
    ASSERT_EQ(mGame.SaveGame(2), GameState::kSaveOk);
    const std::vector<std::uint8_t> oldFlag = ReadFile("data/flag02.dat");
    std::filesystem::remove("data/chara02.dat");
    std::filesystem::create_directories("data/chara02.dat/inner");
    mGame.GetStateBlock().SetParam(5, 10);
    EXPECT_EQ(mGame.SaveGame(2), GameState::kSaveWriteFailed);
    EXPECT_EQ(ReadFile("data/flag02.dat"), oldFlag);
    EXPECT_FALSE(std::filesystem::exists("data/chara02.dat.next"));
    mGame.GetStateBlock().SetParam(5, 9);

    // Slots 30 and -1 are refused, and a GameState with no game answers kSaveNoGame.
    EXPECT_EQ(mGame.SaveGame(30), GameState::kSaveBadSlot);
    EXPECT_EQ(mGame.SaveGame(-1), GameState::kSaveBadSlot);
    GameState empty;
    EXPECT_EQ(empty.SaveGame(1), GameState::kSaveNoGame);
    ExpectRunningGameUnchanged();
}

// The slot's files with a mark saved in both: value 5 in the state file, the step of object 7 in the map
// objects. A slot that loads whole has them equal.
struct SlotMarks {
    // Each mark stays -1 when the load fails.
    int result = -1;
    int state = -1;
    int objects = -1;
};

// Loads the slot into a separate GameState sharing the same SystemData, so the test's own game is
// not touched; on success it reads value 5 and object 7's step.
SlotMarks LoadMarks(const smart_ptr<SystemData>& system, int slot) {
    GameState game;
    game.SetSystemData(system);
    SlotMarks marks;
    marks.result = game.LoadGame(slot);
    if (marks.result == GameState::kLoadOk) {
        marks.state = game.GetStateBlock().GetParam(5);
        marks.objects = game.GetRegistry()->Find(7)->GetState().step;
    }
    return marks;
}

// SaveMarked writes one mark into both files; StopAt installs a hook that returns true at the
// chosen save point, which makes SaveGame return kSaveStopped.
class SlotUnitTest : public GameStateSaveTest {
protected:
    void SaveMarked(int slot, int mark) {
        mGame.GetStateBlock().SetParam(5, mark);
        Object(7)->GetState().step = mark;
        ASSERT_EQ(mGame.SaveGame(slot), GameState::kSaveOk);
    }
    void StopAt(GameState::SavePoint point) {
        mGame.SetSaveFaultHook([point](GameState::SavePoint at) { return at == point; });
    }
};

// Stopped after staging the objects, the slot still loads the old mark 1; stopped after replacing
// the state, it loads the new mark 2; either way the next save completes and leaves no
// chara03.dat.next behind.
TEST_F(SlotUnitTest, ASaveStoppedAtEitherPointLeavesTheOldOrTheNewSlotWhole) {
    struct Case {
        GameState::SavePoint point;
        int loads; // the mark the slot loads with afterwards
    };
    const Case cases[] = {{GameState::SavePoint::ObjectsStaged, 1}, {GameState::SavePoint::StateReplaced, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loads);
        StartMarkedGame();
        SaveMarked(3, 1);
        StopAt(c.point);
        mGame.GetStateBlock().SetParam(5, 2);
        Object(7)->GetState().step = 2;
        EXPECT_EQ(mGame.SaveGame(3), GameState::kSaveStopped);
        mGame.SetSaveFaultHook({});

        const SlotMarks marks = LoadMarks(mSystem, 3);
        EXPECT_EQ(marks.result, GameState::kLoadOk);
        EXPECT_EQ(marks.state, c.loads);
        EXPECT_EQ(marks.objects, c.loads);
        StateBlock listed;
        // StateBlock::Load returns 0 for this slot, where the pair from two saves in a later test
        // makes it return 1.
        EXPECT_EQ(listed.Load(3), 0);

        // The next save of the slot takes over whatever the stopped one left.
        SaveMarked(3, 5);
        EXPECT_EQ(LoadMarks(mSystem, 3).objects, 5);
        EXPECT_FALSE(std::filesystem::exists("data/chara03.dat.next"));
    }
}

// A save stopped after its commit, then the next save of the slot stopped before its own: the first one's
// staged objects are put in place before the second stages over them, so the slot still loads whole.
TEST_F(SlotUnitTest, TwoStoppedSavesInARowLeaveTheSlotWhole) {
    StartMarkedGame();
    SaveMarked(3, 1);
    // One save of the given mark stopped at the given point, with the hook removed afterwards.
    const auto stopped = [this](GameState::SavePoint point, int mark) {
        StopAt(point);
        mGame.GetStateBlock().SetParam(5, mark);
        Object(7)->GetState().step = mark;
        EXPECT_EQ(mGame.SaveGame(3), GameState::kSaveStopped);
        mGame.SetSaveFaultHook({});
    };
    stopped(GameState::SavePoint::StateReplaced, 2);
    stopped(GameState::SavePoint::ObjectsStaged, 3);

    const SlotMarks marks = LoadMarks(mSystem, 3);
    EXPECT_EQ(marks.result, GameState::kLoadOk);
    // The mark 3 save never reaches the slot.
    EXPECT_EQ(marks.state, 2);
    EXPECT_EQ(marks.objects, 2);
}

// Slot 5 gets slot 4's object file over its own; the load and StateBlock::LoadSlot both refuse it
// as an unmatched pair, and neither file is changed.
TEST_F(SlotUnitTest, FilesNotSavedTogetherAreRefusedAsDamagedAndKept) {
    StartMarkedGame();
    SaveMarked(4, 1);
    const auto oldObjects = ReadFile("data/chara04.dat");
    SaveMarked(5, 2);
    // The state of one save with the objects of another, as a lost staged file or a hand copy leaves them.
    std::filesystem::copy_file("data/chara04.dat", "data/chara05.dat",
                               std::filesystem::copy_options::overwrite_existing);
    const auto flag = ReadFile("data/flag05.dat");

    EXPECT_EQ(LoadMarks(mSystem, 5).result, GameState::kLoadObjectsFailed);
    StateBlock listed;
    EXPECT_EQ(listed.LoadSlot(5), StateBlock::LoadOutcome::UnmatchedPair);
    EXPECT_EQ(listed.Load(5), 1);
    EXPECT_EQ(ReadFile("data/flag05.dat"), flag);
    EXPECT_EQ(ReadFile("data/chara05.dat"), oldObjects);
}

// A map-object file that is there but cannot be read (a folder in its place reads so even for root) is the
// cause the log names, not a pair of files from two saves.
TEST_F(SlotUnitTest, AMapObjectFileThatCannotBeReadIsNamedAsTheCause) {
    StartMarkedGame();
    SaveMarked(5, 1);
    std::filesystem::remove("data/chara05.dat");
    std::filesystem::create_directories("data/chara05.dat/x");
    const auto flag = ReadFile("data/flag05.dat");

    // LogCapture collects the log so the cause can be searched; neither mismatch message may
    // appear, and the folder and state file stay as they were.
    const LogCapture log;
    StateBlock listed;
    EXPECT_EQ(listed.LoadSlot(5), StateBlock::LoadOutcome::ObjectsUnreadable);
    EXPECT_EQ(LoadMarks(mSystem, 5).result, GameState::kLoadObjectsFailed);
    const std::string text = log.Text();
    EXPECT_NE(text.find("data/chara05.dat cannot be read"), std::string::npos) << text;
    EXPECT_EQ(text.find("not saved together"), std::string::npos) << text;
    EXPECT_EQ(text.find("are not the state's"), std::string::npos) << text;
    EXPECT_EQ(ReadFile("data/flag05.dat"), flag);
    EXPECT_TRUE(std::filesystem::is_directory("data/chara05.dat"));
}

// The two formats are written directly, without the seal SaveGame adds; the state file is exactly
// kFileSize bytes and still loads with both marks.
TEST_F(SlotUnitTest, SavesFromBeforeSerialsStillLoad) {
    StartMarkedGame();
    mGame.GetStateBlock().SetParam(5, 7);
    Object(7)->GetState().step = 7;
    // Each file exactly as the formats define it, with no seal.
    ASSERT_EQ(mGame.GetStateBlock().Save(6), StateBlock::SaveResult::Ok);
    ASSERT_EQ(mGame.GetRegistry()->Save(6), MapObjectRegistry::kSaveOk);
    EXPECT_EQ(std::filesystem::file_size("data/flag06.dat"), StateBlock::kFileSize);

    const SlotMarks marks = LoadMarks(mSystem, 6);
    EXPECT_EQ(marks.result, GameState::kLoadOk);
    EXPECT_EQ(marks.state, 7);
    EXPECT_EQ(marks.objects, 7);

    // The new files carry the same bytes first: the formats' own readers stop before the seal.
    SaveMarked(6, 7);
    const auto sealed = ReadFile("data/flag06.dat");
    // SaveGame adds 12 bytes after the kFileSize-byte image, and ReadImage given the first
    // kFileSize bytes alone finds value 5 = 7.
    ASSERT_EQ(sealed.size(), StateBlock::kFileSize + 12);
    StateBlock plain;
    EXPECT_EQ(plain.ReadImage(std::span(sealed).first(StateBlock::kFileSize), "fixture"),
              StateBlock::LoadOutcome::Loaded);
    EXPECT_EQ(plain.GetParam(5), 7);
}

// Saves in a child process killed at random moments: every slot loads whole, with the marks of one save.
TEST_F(SlotUnitTest, KillsDuringSavesLeaveEverySlotWhole) {
    StartMarkedGame();
    // Seed 20 makes the kill delays repeat from run to run.
    std::mt19937 random(20);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves forever, turning marks through slots 0, 1 and 2 by mark % 3; round 0
        // starts at mark 100 and round 1 at 200.
        if (child == 0) {
            for (int mark = 100 * (round + 1);; ++mark) {
                mGame.GetStateBlock().SetParam(5, mark);
                Object(7)->GetState().step = mark;
                static_cast<void>(mGame.SaveGame(mark % 3));
            }
        }
        // Waits 2000 to 21999 microseconds before SIGKILL, so the kill lands at a different point
        // of the save loop each round.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        kill(child, SIGKILL);
        // waitpid reaps the child so no save is still running when the slots are read.
        waitpid(child, nullptr, 0);
        for (int slot = 0; slot < 3; ++slot) {
            const SlotMarks marks = LoadMarks(mSystem, slot);
            if (!std::filesystem::exists("data/flag0" + std::to_string(slot) + ".dat"))
                continue; // not saved yet
            EXPECT_EQ(marks.result, GameState::kLoadOk) << slot;
            // Equal marks mean the state and object files came from the same save.
            EXPECT_EQ(marks.state, marks.objects) << slot;
        }
    }
}

// A GameState with no new game or load must take ticks, time, walks and talks without a world: no
// hero or places, a walk answers true, no request is raised, and finishing place selection points
// NextScene at the real-time scene.
TEST_F(GameStateTest, AnEmptyGameStateTicksAndAnswersWithoutAWorld) {
    GameState empty;
    empty.Tick();
    SceneParameterStore store;
    empty.AdvanceTime(100, store);
    EXPECT_EQ(empty.GetHero(), nullptr);
    EXPECT_EQ(empty.GetHeroPlace(), nullptr);
    EXPECT_TRUE(empty.HeroWalkTo(1, 1));
    empty.HeroTalkTo(nullptr);
    EXPECT_FALSE(empty.HasPendingRequest());
    EXPECT_EQ(empty.GetPlace(-1), nullptr);
    EXPECT_EQ(empty.GetPlace(20), nullptr);
    empty.OnSceneFinished(SceneId::kPlaceSelect, store);
    EXPECT_EQ(store.GetIntOrDefault("GameRoutine::NextScene", -1), SceneId::kRealTime);
}

} // namespace
