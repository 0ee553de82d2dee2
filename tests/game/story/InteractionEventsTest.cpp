// The events of clicking people and props: behaviour answers, the fixed table, the story conditions, and the
// two small questions the classmates share.

#include "game/world/GameClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using storytest::StoryWorld;

namespace {

// Fixture with one StoryWorld. Ask returns the event a click on an object starts, where -1 means
// none.
class InteractionEventsTest : public ::testing::Test {
public:
    int Ask(int id) { return world.game.GetInteractionEvent(id); }
    StateBlock& State() { return world.game.GetStateBlock(); }
    // Sets the play count directly. A count of 0 marks the ADV unplayed again.
    void Play(int adv, int times = 1) { State().SetFlagValue(adv, times); }
    void Join(int type) { State().SetCompanion(type, true); }
    // The clock is restarted on each call and ticked up to the target frame, so a later call may
    // set an earlier frame than the one before.
    void SetFrame(int frame) {
        GameClock& clock = world.game.GetClock();
        clock.Start(GameClock::kDayFrames, GameClock::kDayStartHour, true);
        while (clock.GetFrame() < frame) {
            clock.Tick();
        }
    }
    // Takes a day number counted from 1 and stores index number - 1, so SetDay(28) gives index 27.
    void SetDay(int number) { State().SetDayIndex(number - 1); }

    StoryWorld world;
};

TEST_F(InteractionEventsTest, FixedAnswersAndEveryOtherId) {
    // clang-format off
    const std::vector<std::pair<int, int>> cases = {
        {102, 62},   {538, 343}, {128, 47},  {129, 47},  {130, 47},  {349, 804}, {350, 804}, {351, 1496},
        {185, 83},   {187, 84},  {272, 39},  {500, 11},  {506, 505}, {534, 1422},
        // Not in any list: the hero, a prop between two fixed ones, ids past the last.
        {0, -1},     {186, -1},  {539, -1},  {9999, -1}, {-4, -1},
    };
    // clang-format on
    for (const auto& [id, adv] : cases) {
        // Fixed ids answer their listed ADV. Any id outside the lists, including negative ids and
        // ids past the last, answers -1.
        EXPECT_EQ(Ask(id), adv) << "object " << id;
    }
}

// Negative answers from 1, 38 and 423 become -1, while 247 and 280 keep their negative answers.
// Non-negative answers pass through unchanged.
TEST_F(InteractionEventsTest, BehaviourAnswersBecomeMinusOneExceptThreeObjects) {
    // clang-format off
    const std::vector<std::tuple<int, int, int>> cases = {
        // id, the behaviour's answer, the event
        {1, -5, -1},  {1, 700, 700}, {38, -2, -1},   {503, 12, 12}, {423, -9, -1},
        {247, -5, -5}, {280, -7, -7}, {326, -1, -1}, {326, 40, 40},
    };
    // clang-format on
    for (const auto& [id, talk, event] : cases) {
        // Answers stay in talkEvents across iterations. Ids 1 and 326 are set twice, and the later
        // value replaces the earlier.
        world.journal.talkEvents[id] = talk;
        EXPECT_EQ(Ask(id), event) << "object " << id << " answering " << talk;
    }
}

struct ConditionCase {
    const char* name;
    int id;
    std::function<void(InteractionEventsTest&)> setUp;
    int event;
};

// The cases pin the edges of each condition. Object 514 answers 287 at frame 35999 and 286 from
// 36000. Object 291 with type 29 answers 88 at 63000 but -1 at 63001, and alone it answers 88
// either way.
TEST_F(InteractionEventsTest, ConditionalAnswers) {
    using T = InteractionEventsTest;
    // Sets the motion of one object, for the cases that depend on whether that object is standing
    // or moving.
    const auto motion = [](T& t, int id, int m) { t.world.Object(id).GetState().motion = m; };
    // clang-format off
    const std::vector<ConditionCase> cases = {
        {"514 before 16:00", 514, [](T& t) { t.SetFrame(35999); }, 287},
        {"514 at 16:00", 514, [](T& t) { t.SetFrame(36000); }, 286},
        {"291 at 17:30 with 29", 291, [](T& t) { t.SetFrame(63000), t.Join(29); }, 88},
        {"291 after 17:30 with 29", 291, [](T& t) { t.SetFrame(63001), t.Join(29); }, -1},
        {"291 after 17:30 alone", 291, [](T& t) { t.SetFrame(63001); }, 88},
        {"293 at 17:30 with 29", 293, [](T& t) { t.SetFrame(63000), t.Join(29); }, 89},
        {"293 after 17:30 with 29", 293, [](T& t) { t.SetFrame(63001), t.Join(29); }, -1},
        {"281 played 103, value 10 = 3", 281, [](T& t) { t.Play(103), t.State().SetParam(10, 3); }, 104},
        {"281 played 103, value 10 = 2", 281, [](T& t) { t.Play(103), t.State().SetParam(10, 2); }, 101},
        {"282 climb before day 28", 282, [](T& t) { t.Play(982), t.SetDay(27); }, 983},
        {"282 climb again before day 28", 283, [](T& t) { t.Play(982), t.Play(983), t.SetDay(27); }, 993},
        {"282 climb on day 28 not tried", 282, [](T& t) { t.Play(982), t.SetDay(28); }, 185},
        {"282 climb on day 28 tried", 282, [](T& t) { t.Play(982), t.Play(983), t.SetDay(28); }, 993},
        {"282 climb done", 283, [](T& t) { t.Play(982), t.Play(985), t.SetDay(2), t.Join(7); }, 196},
        {"282 with 7, played 196", 282, [](T& t) { t.Join(7), t.Play(196); }, -1},
        {"282 value 5 = 2", 282, [](T& t) { t.State().SetParam(5, 2); }, 190},
        {"282 value 5 = 2, played 190", 283, [](T& t) { t.State().SetParam(5, 2), t.Play(190); }, -1},
        {"282 plain", 282, [](T&) {}, 185},
        {"282 plain, played 185", 282, [](T& t) { t.Play(185); }, -1},
        {"284 alone", 284, [](T&) {}, 87},
        {"284 alone, played 258", 284, [](T& t) { t.Play(258); }, 260},
        {"284 alone, played 258 and 260", 284, [](T& t) { t.Play(258), t.Play(260); }, 261},
        {"284 with 30, value 81 = 2", 284, [](T& t) { t.Join(30), t.State().SetParam(81, 2); }, 87},
        {"284 with 30, value 81 = 3", 284, [](T& t) { t.Join(30), t.State().SetParam(81, 3); }, 1066},
        {"284 with 30, played 1068", 284, [](T& t) { t.Join(30), t.State().SetParam(81, 3), t.Play(1068); }, 1069},
        {"284 with 30, played 1067", 284, [](T& t) { t.Join(30), t.State().SetParam(81, 3), t.Play(1067); }, 1070},
        {"284 with 30, played 1067, item 42", 284,
         [](T& t) { t.Join(30), t.State().SetParam(81, 3), t.Play(1067), t.State().AddItem(42); }, 87},
        {"284 with 30, played 1067, value 74", 284,
         [](T& t) { t.Join(30), t.State().SetParam(81, 3), t.Play(1067), t.State().SetParam(74, 1); }, 87},
        {"194 value 29 = 1", 194, [](T& t) { t.State().SetParam(29, 1); }, 1055},
        {"194 value 29 = 1, item 40", 194, [](T& t) { t.State().SetParam(29, 1), t.State().AddItem(40); }, 1090},
        {"194 value 29 = 1, item 18 only", 194, [](T& t) { t.State().SetParam(29, 1), t.State().AddItem(18); }, 1055},
        {"194 item 18", 194, [](T& t) { t.State().AddItem(18); }, 1090},
        {"194 played 317", 194, [](T& t) { t.Play(317); }, 318},
        {"194 plain", 194, [](T&) {}, 312},
        {"530 not played 844", 530, [](T& t) { t.world.Object(343).GetState().place = 3; }, -1},
        {"530 played 847", 530, [](T& t) { t.Play(844), t.Play(847), t.world.Object(343).GetState().place = 3; }, -1},
        {"530 with 343 in place 3", 530, [](T& t) { t.Play(844), t.world.Object(343).GetState().place = 3; }, 846},
        {"530 with 343 in place 4", 530, [](T& t) { t.Play(844), t.world.Object(343).GetState().place = 4; }, 847},
        {"273", 273, [](T& t) { t.Play(27); }, 38},
        {"273 not played 27", 273, [](T&) {}, -1},
        {"342", 342, [](T&) {}, 510},
        {"342 value 46", 342, [](T& t) { t.State().SetParam(46, 1); }, -1},
        {"440 motion 41", 440, [&](T& t) { motion(t, 440, 41); }, 666},
        {"440 motion 39", 440, [&](T& t) { motion(t, 440, 39); }, -1},
        {"450 never played 11", 450, [](T&) {}, 1},
        {"451 played 11", 451, [](T& t) { t.Play(11); }, 12},
        {"451 value 1", 451, [](T& t) { t.Play(11), t.State().SetParam(1, 1); }, -1},
        {"452 played 13", 452, [](T& t) { t.Play(13); }, -1},
        {"453 never played 13", 453, [&](T& t) { motion(t, 453, 5); }, 13},
        {"501", 501, [&](T& t) { motion(t, 501, 0); }, 20},
        {"501 moving", 501, [&](T& t) { motion(t, 501, 1); }, -1},
        {"501 played 20", 501, [&](T& t) { motion(t, 501, 0), t.Play(20); }, -1},
        {"504 played 163", 504, [](T& t) { t.Play(163); }, 164},
        {"504 not played 163", 504, [](T&) {}, -1},
        {"504 value 3", 504, [](T& t) { t.Play(163), t.State().SetParam(3, 1); }, -1},
        {"510 with 29", 510, [](T& t) { t.Join(29); }, 242},
        {"510 alone", 510, [](T&) {}, 241},
        {"512 with 31", 512, [&](T& t) { t.Join(31), motion(t, 512, 0); }, 1058},
        {"512 with 31, value 70", 512, [&](T& t) { t.Join(31), motion(t, 512, 0), t.State().SetParam(70, 1); }, -1},
        {"512 with 31, moving", 512, [&](T& t) { t.Join(31), motion(t, 512, 2); }, -1},
        {"512 alone", 512, [&](T& t) { motion(t, 512, 0), t.State().SetParam(70, 1); }, 266},
        {"512 alone, played 266", 512, [&](T& t) { motion(t, 512, 0), t.Play(266); }, -1},
        {"512 alone, moving", 512, [&](T& t) { motion(t, 512, 1); }, -1},
        {"515", 515, [](T&) {}, 319},
        {"515 played 811", 515, [](T& t) { t.Play(811); }, -1},
        {"523 with 29", 523, [](T& t) { t.Join(29); }, 643},
        {"523 alone", 523, [](T&) {}, 644},
        {"536", 536, [](T&) {}, 1059},
        {"536 played 1059", 536, [](T& t) { t.Play(1059); }, 1089},
    };
    // clang-format on
    for (const ConditionCase& c : cases) {
        // Each case on a state of its own: values, play counts, companions, items, day and clock.
        State().Clear();
        // Day 1 and frame 0 are set after the clear so every case starts from the same clock.
        SetDay(1);
        SetFrame(0);
        // Several cases move object 343, so its place is put back to 0 before each setup.
        world.Object(343).GetState().place = 0;
        c.setUp(*this);
        EXPECT_EQ(Ask(c.id), c.event) << c.name;
    }
}

TEST_F(InteractionEventsTest, Object281ByWeekday) {
    // Weekday index 6 is skipped by the day start; a loaded state can still stand on it.
    const int events[] = {101, 102, 103, 101, 102, 103, -1, 101};
    // The answers repeat 101, 102, 103 over the weekdays. Day 7 is weekday index 6, which answers
    // -1.
    for (int day = 1; day <= 8; ++day) {
        SetDay(day);
        EXPECT_EQ(Ask(281), events[day - 1]) << "day " << day;
    }
}

TEST_F(InteractionEventsTest, AMissingObjectAnswersNothingAndIsLoggedOnce) {
    // Objects 1, 343 and 440 are removed, and 844 is marked played, so 530's answer has to be
    // reached without object 343.
    world.DropObjects({1, 343, 440});
    world.journal.talkEvents[1] = 40;
    world.game.GetStateBlock().SetFlagValue(844, 1);
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Ask(1), -1);
        EXPECT_EQ(Ask(440), -1);
        // With 343 missing and 844 played, 530 answers 847, the same as when 343 is not in place
        // 3.
        EXPECT_EQ(Ask(530), 847);
    }
    const std::string text = log.Text();
    EXPECT_NE(text.find("no map object 440"), std::string::npos) << text;
    // Equal first and last positions mean the 440 message was logged once over three rounds of
    // asking.
    EXPECT_EQ(text.find("no map object 440"), text.rfind("no map object 440")) << text;
    EXPECT_NE(text.find("no map object 343"), std::string::npos) << text;
    // The semicolon keeps this from matching messages for ids such as 10 or 14.
    EXPECT_NE(text.find("no map object 1;"), std::string::npos) << text;
}

TEST_F(InteractionEventsTest, LateProgressByValue43AndTheClock) {
    struct Case {
        int value43;
        bool at55500;
        bool at55501;
    };
    // Each case lists the value 43 and whether late progress holds at frames 55500 and 55501.
    // Values 0 and 2 never do, 3 and 4 only from 55501, and 5 and -1 at both.
    const Case cases[] = {{0, false, false}, {2, false, false}, {3, false, true},
                          {4, false, true},  {5, true, true},   {-1, true, true}};
    for (const Case& c : cases) {
        State().SetParam(43, c.value43);
        SetFrame(55500);
        EXPECT_EQ(world.game.IsLateProgress(), c.at55500) << "value 43 = " << c.value43;
        SetFrame(55501);
        EXPECT_EQ(world.game.IsLateProgress(), c.at55501) << "value 43 = " << c.value43;
        // Once 798 is played, late progress is false for every value. The count is reset to 0
        // afterwards so the next case starts unplayed.
        Play(798);
        EXPECT_FALSE(world.game.IsLateProgress()) << "value 43 = " << c.value43 << " after 798";
        Play(798, 0);
    }
}

TEST_F(InteractionEventsTest, ChainTalk) {
    // 715 comes first. After 715 nothing is offered until 716 is played, then 717. Unplaying 715
    // brings it back even with 716 and 717 played.
    EXPECT_EQ(world.game.SelectChainTalkEvent(), 715);
    Play(715);
    EXPECT_EQ(world.game.SelectChainTalkEvent(), -1);
    Play(716);
    EXPECT_EQ(world.game.SelectChainTalkEvent(), 717);
    Play(717);
    EXPECT_EQ(world.game.SelectChainTalkEvent(), -1);
    Play(715, 0);
    EXPECT_EQ(world.game.SelectChainTalkEvent(), 715);
}

} // namespace
