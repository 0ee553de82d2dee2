// Every behaviour together on the neutral story rules: the same seeded game run over three days (one of
// them across the weekly skip) frame by frame, through the time advance and on the time-progress worker
// leaves the same world at every day end; the invariants hold every frame of the frame-by-frame run, also
// with story messages sent at set frames; and a game saved at a day end and loaded into a fresh game
// starts and plays the next day as the one that went on.

#include "game/world/CharacterState.h"
#include "game/world/GameState.h"
#include "tests/game/world/whole/WholeWorldSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using behaviourtest::BehaviourWorld;
using namespace wholeworld;

namespace {

constexpr std::uint32_t kSeed = 20261214u;

// Ticks the stretch, checking the invariants after every frame; at the given frames every classmate gets
// the message (with a wait of 30 frames where it takes one).
struct TimedMessage {
    int frame;
    int message;
};

void TickChecked(BehaviourWorld& world, std::span<const TimedMessage> messages = {}) {
    for (int i = 0; i < kStretch; ++i) {
        for (const TimedMessage& timed : messages) {
            if (timed.frame == world.Frame()) {
                for (int id : kClassmates) {
                    world.Message(id, timed.message, 30);
                }
            }
        }
        world.RunFrames(1);
        const std::vector<std::string> broken = world.CheckInvariants();
        ASSERT_TRUE(broken.empty()) << broken.front();
    }
}

std::vector<Snapshot> PlayDays(Mode mode) {
    BehaviourWorld world;
    world.Random().Seed(kSeed);
    SetUpStory(world);
    DeclareAreas(world);
    std::vector<Snapshot> ends;
    for (int day : kDays) {
        world.StartDay(day);
        if (mode == Mode::Tick) {
            TickChecked(world);
            if (::testing::Test::HasFatalFailure()) {
                return ends;
            }
        } else {
            RunStretch(world.Game(), mode, kStretch);
        }
        EXPECT_EQ(world.Frame(), kStretch) << ModeName(mode) << " day " << day;
        ends.push_back(Take(world));
    }
    EXPECT_EQ(world.Block().GetDayIndex(), 7) << "the third day comes after the weekly skip";
    return ends;
}

} // namespace

TEST(WholeWorldTest, TickAdvanceAndWorkerLeaveTheSameWorldAtEveryDayEnd) {
    const std::vector<Snapshot> ticked = PlayDays(Mode::Tick);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(ticked.size(), kDays.size());
    for (const Mode mode : {Mode::Advance, Mode::Worker}) {
        const std::vector<Snapshot> other = PlayDays(mode);
        ASSERT_EQ(other.size(), kDays.size());
        for (std::size_t d = 0; d < kDays.size(); ++d) {
            EXPECT_EQ(FirstDifference(ticked[d], other[d]), "") << ModeName(mode) << ", end of day " << d + 1;
        }
    }
    // The run is not standing still: the classmates moved and at least one mail went out.
    EXPECT_NE(FirstDifference(ticked[0], ticked[1]), "");
}

TEST(WholeWorldTest, StoryMessagesAtSetFramesKeepTheInvariants) {
    BehaviourWorld world;
    world.Random().Seed(kSeed);
    SetUpStory(world);
    // The messages queue walks into other places behind the walk under way; only the crowd's own areas
    // are checked here.
    world.DeclareCrowdAreas();
    const TimedMessage messages[] = {
        {kStretch / 8, 809}, {kStretch / 4, 815},     {3 * kStretch / 8, 848},
        {kStretch / 2, 852}, {5 * kStretch / 8, 912}, {3 * kStretch / 4, 917},
    };
    world.StartDay(kDays[0]);
    TickChecked(world, messages);
}

TEST(WholeWorldTest, ASavedDayEndLoadedIntoAFreshGamePlaysTheNextDayAlike) {
    BehaviourWorld world;
    world.Random().Seed(kSeed);
    SetUpStory(world);
    world.StartDay(1);
    RunStretch(world.Game(), Mode::Advance, kStretch);
    ASSERT_EQ(world.Game().SaveGame(1), GameState::kSaveOk);

    // The game that goes on.
    world.Random().Seed(kSeed + 1);
    world.StartDay(2);
    const Snapshot morning = Take(world);
    RunStretch(world.Game(), Mode::Advance, kStretch);
    const Snapshot evening = Take(world);

    // A fresh game loaded from the save, with the random source where the other one had it.
    GameState fresh;
    ASSERT_EQ(fresh.LoadGame(1), GameState::kLoadOk);
    world.Random().Seed(kSeed + 1);
    fresh.StartDay(2);
    EXPECT_EQ(FirstDifference(morning, Take(fresh)), "") << "the placements of the morning";
    RunStretch(fresh, Mode::Advance, kStretch);
    EXPECT_EQ(FirstDifference(evening, Take(fresh)), "") << "the end of the day";
}
