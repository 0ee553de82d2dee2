// The music worker's rules, tick by tick, on recording tracks: which command runs on which tick, the volume
// of both tracks after each tick, the mode and the name the player reports. Expected values are worked by
// hand from the fade rules (a ramp of N steps sets the values of steps 1..N and ends on the step after).

#include "game/shell/sound/BgmWorkerCore.h"
#include "game/shell/LinearRamp.h"
#include "tests/support/RecordingBgmStreams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each case is {from, to, frames, elapsed}. An elapsed at or below 0 gives from, and one at or
// above frames gives to. Between them the value is from + (to - from) * elapsed / frames, with the
// product taken first. The last case tells the order apart: 2000000000 * 2 / 3 gives 1333333333,
// while dividing first gives 666666666 * 2 = 1333333332.
TEST(LinearRampTest, EndsHoldAndTheProductComesBeforeTheDivision) {
    struct Case {
        LinearRamp ramp;
        std::int32_t expected;
    };
    // Truncation goes toward zero: 100 -> 0 over 3 at step 2 is 100 + (-200 / 3) = 100 - 66 = 34,
    // and 0 -> -100 gives -66, not -67. With frames 0 and elapsed 1 the value is already to.
    const Case cases[] = {
        {{10, 20, 4, 0}, 10},
        {{10, 20, 4, -3}, 10},
        {{10, 20, 4, 4}, 20},
        {{10, 20, 4, 9}, 20},
        {{0, 100, 3, 1}, 33},
        {{100, 0, 3, 2}, 34},
        {{0, -100, 3, 2}, -66},
        {{7, 7, 0, 0}, 7},
        {{5, 9, 0, 1}, 9},
        {{0, 10, 3, 1}, 3},
        {{0, 2000000000, 3, 2}, 1333333333},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ramp.GetValue(), c.expected)
            << c.ramp.from << "->" << c.ramp.to << " over " << c.ramp.frames << " at " << c.ramp.elapsed;
}

// A command posted before a tick, or the player's mute switch (the flag plus its stop or resume command).
struct Env {
    // Through Env a Post reaches both the queue, for commands, and the core, for the mute flag
    // that Muted sets directly.
    BgmCommandQueue& queue;
    BgmWorkerCore& core;
};
using Post = std::function<void(Env&)>;

// The second argument is the loop flag, as the last test reads back through GetLoop; every Play
// posted by the scenarios loops.
Post Play(const std::string& name) {
    return [name](Env& e) { e.queue.Post(std::make_unique<BgmPlayCommand>(name, true)); };
}
// An empty name asks for a fade-out of what plays, shown as mode 2 with no name in the rows.
Post CrossFade(int frames, const std::string& name) {
    return [frames, name](Env& e) { e.queue.Post(std::make_unique<BgmCrossFadeCommand>(frames, name)); };
}
Post Volume(int volume) {
    return [volume](Env& e) { e.queue.Post(std::make_unique<BgmVolumeCommand>(volume)); };
}
Post Stop() {
    return [](Env& e) { e.queue.Post(std::make_unique<BgmStopCommand>()); };
}
Post Resume() {
    return [](Env& e) { e.queue.Post(std::make_unique<BgmResumeCommand>()); };
}
// The flag is set on the core at once, while the stop or resume command waits in the queue and
// takes a tick of its own. So the unmute row shows the resume's tick with the volumes unchanged
// before the fade goes on.
Post Muted(bool muted) {
    return [muted](Env& e) {
        e.core.SetMuted(muted);
        if (muted)
            e.queue.Post(std::make_unique<BgmStopCommand>());
        else
            e.queue.Post(std::make_unique<BgmResumeCommand>());
    };
}

// The unknown row shows this kind dropped unrun, yet its tick is spent: the fade holds a:100 b:0
// for one more tick.
class UnknownCommand : public BgmCommand {
public:
    std::int32_t Kind() const override { return 5; }
};
Post Unknown() {
    return [](Env& e) { e.queue.Post(std::make_unique<UnknownCommand>()); };
}

struct Timed {
    int tick; // posted before this tick (1 = the first)
    Post post;
};

struct Scenario {
    const char* name;
    std::vector<Timed> posts;
    // After each tick: "cur=<track> inc=<track> mode=<GetMode> name=<GetCurrentName>".
    std::vector<std::string> ticks;
};

// DescribeRecordedTrack gives "-" for an empty slot and otherwise the name and volume; a trailing
// s shows in the rows where tracks are stopped or muted. Modes in the rows are 0 with nothing
// active or after a stop, 1 playing, 2 fading out and 3 cross-fading.
std::string Describe(const BgmWorkerCore& core) {
    return "cur=" + DescribeRecordedTrack(core.GetCurrent()) + " inc=" + DescribeRecordedTrack(core.GetIncoming()) +
           " mode=" + std::to_string(core.GetMode()) + " name=" + core.GetCurrentName();
}

// The state before any play, after a failed play and after a fade-out ends.
const std::string kEmpty = "cur=- inc=- mode=0 name=";

// Each posted command runs on a tick of its own, and that tick does not advance a fade, so a fade
// moves from the tick after its command. A ramp of N steps then gives steps 1..N and switches or
// releases on the tick after. A fade-out taken over from a cross-fade leaves b at 25 on its
// command tick, then ramps 100 -> 0 over 2 steps: 50, then 0.
std::vector<Scenario> Scenarios() {
    // Over 3 steps the outgoing track reads 67 then 34, and the incoming one 33 then 66. A volume
    // of 60 posted after step 1 of 4 retargets only the incoming ramp to 0 -> 60 with its progress
    // kept, so steps 2..4 read 30, 45 and 60. Three commands posted together run on ticks 2, 3 and
    // 4, so the cross-fade to c starts b at the stored volume 50.
    return {
        {"play", {{1, Play("a")}}, {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=- mode=1 name=a"}},
        {"failed play leaves both slots empty and the player inactive",
         {{1, Play("a")}, {2, CrossFade(4, "b")}, {3, Play("missing")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", kEmpty, kEmpty}},
        {"cross-fade into an empty player starts at once without a fade-in",
         {{1, CrossFade(10, "a")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=- mode=1 name=a"}},
        {"cross-fade of 4 ticks at volume 80",
         {{1, Volume(80)}, {2, Play("a")}, {3, CrossFade(4, "b")}},
         {kEmpty, "cur=a:80 inc=- mode=1 name=a", "cur=a:80 inc=b:0 mode=3 name=b", "cur=a:60 inc=b:20 mode=3 name=b",
          "cur=a:40 inc=b:40 mode=3 name=b", "cur=a:20 inc=b:60 mode=3 name=b", "cur=a:0 inc=b:80 mode=3 name=b",
          "cur=b:80 inc=- mode=1 name=b", "cur=b:80 inc=- mode=1 name=b"}},
        {"cross-fade of 3 ticks truncates toward zero",
         {{1, Play("a")}, {2, CrossFade(3, "b")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:67 inc=b:33 mode=3 name=b",
          "cur=a:34 inc=b:66 mode=3 name=b", "cur=a:0 inc=b:100 mode=3 name=b", "cur=b:100 inc=- mode=1 name=b"}},
        {"cross-fade of 0 ticks switches on the first fade step",
         {{1, Play("a")}, {2, CrossFade(0, "b")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:100 mode=3 name=b", "cur=b:100 inc=- mode=1 name=b"}},
        {"a second cross-fade drops the outgoing track and fades from the incoming one at full volume",
         {{1, Play("a")}, {2, CrossFade(4, "b")}, {4, CrossFade(4, "c")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:75 inc=b:25 mode=3 name=b",
          "cur=b:100 inc=c:0 mode=3 name=c", "cur=b:75 inc=c:25 mode=3 name=c", "cur=b:50 inc=c:50 mode=3 name=c",
          "cur=b:25 inc=c:75 mode=3 name=c", "cur=b:0 inc=c:100 mode=3 name=c", "cur=c:100 inc=- mode=1 name=c"}},
        {"a failed cross-fade leaves the tracks and the fade as they were",
         {{1, Play("a")}, {2, CrossFade(2, "b")}, {3, CrossFade(2, "missing")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:100 inc=b:0 mode=3 name=b",
          "cur=a:50 inc=b:50 mode=3 name=b"}},
        {"volume change during a cross-fade: the incoming track ends at it, progress kept",
         {{1, Play("a")}, {2, CrossFade(4, "b")}, {4, Volume(60)}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:75 inc=b:25 mode=3 name=b",
          "cur=a:75 inc=b:25 mode=3 name=b", "cur=a:50 inc=b:30 mode=3 name=b", "cur=a:25 inc=b:45 mode=3 name=b",
          "cur=a:0 inc=b:60 mode=3 name=b", "cur=b:60 inc=- mode=1 name=b"}},
        {"volume change during a fade-out is only stored",
         {{1, Play("a")}, {2, CrossFade(2, "")}, {3, Volume(40)}, {7, Play("b")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=- mode=2 name=", "cur=a:100 inc=- mode=2 name=",
          "cur=a:50 inc=- mode=2 name=", "cur=a:0 inc=- mode=2 name=", kEmpty, "cur=b:40 inc=- mode=1 name=b"}},
        {"stop freezes a cross-fade and resume continues it",
         {{1, Play("a")}, {2, CrossFade(4, "b")}, {4, Stop()}, {7, Resume()}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:75 inc=b:25 mode=3 name=b",
          "cur=a:75s inc=b:25s mode=0 name=b", "cur=a:75s inc=b:25s mode=0 name=b", "cur=a:75s inc=b:25s mode=0 name=b",
          "cur=a:75 inc=b:25 mode=3 name=b", "cur=a:50 inc=b:50 mode=3 name=b", "cur=a:25 inc=b:75 mode=3 name=b",
          "cur=a:0 inc=b:100 mode=3 name=b", "cur=b:100 inc=- mode=1 name=b"}},
        {"while muted tracks load silently and fades advance; unmuting plays them",
         {{1, Muted(true)}, {2, Play("a")}, {3, CrossFade(2, "b")}, {5, Muted(false)}},
         {kEmpty, "cur=a:100s inc=- mode=1 name=a", "cur=a:100s inc=b:0s mode=3 name=b",
          "cur=a:50s inc=b:50s mode=3 name=b", "cur=a:50 inc=b:50 mode=3 name=b", "cur=a:0 inc=b:100 mode=3 name=b",
          "cur=b:100 inc=- mode=1 name=b"}},
        {"fade-out from a cross-fade fades the incoming track from full volume",
         {{1, Play("a")}, {2, CrossFade(4, "b")}, {4, CrossFade(2, "")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:75 inc=b:25 mode=3 name=b",
          "cur=b:25 inc=- mode=2 name=", "cur=b:50 inc=- mode=2 name=", "cur=b:0 inc=- mode=2 name=", kEmpty}},
        {"three commands posted at once run on three ticks while the fade waits",
         {{1, Play("a")}, {2, CrossFade(2, "b")}, {2, Volume(50)}, {2, CrossFade(2, "c")}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:100 inc=b:0 mode=3 name=b",
          "cur=b:50 inc=c:0 mode=3 name=c", "cur=b:25 inc=c:25 mode=3 name=c", "cur=b:0 inc=c:50 mode=3 name=c",
          "cur=c:50 inc=- mode=1 name=c"}},
        {"a command of unknown kind is dropped unrun",
         {{1, Play("a")}, {2, CrossFade(2, "b")}, {3, Unknown()}},
         {"cur=a:100 inc=- mode=1 name=a", "cur=a:100 inc=b:0 mode=3 name=b", "cur=a:100 inc=b:0 mode=3 name=b",
          "cur=a:50 inc=b:50 mode=3 name=b"}},
        {"fade-out with nothing playing changes nothing", {{1, CrossFade(5, "")}}, {kEmpty, kEmpty}},
    };
}

// Each scenario gets its own factory, queue and core, so nothing carries over. Posts due at a tick
// are queued in vector order before that tick runs, and the length of the expected list sets how
// many ticks run.
TEST(BgmWorkerCoreTest, ScenarioTable) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        RecordingBgmStreamFactory factory;
        BgmCommandQueue queue;
        BgmWorkerCore core(factory, queue);
        core.ClearActive();
        Env env{queue, core};
        for (std::size_t t = 0; t < s.ticks.size(); ++t) {
            const int tick = static_cast<int>(t) + 1;
            for (const Timed& p : s.posts)
                if (p.tick == tick)
                    p.post(env);
            core.Tick();
            EXPECT_EQ(Describe(core), s.ticks[t]) << "after tick " << tick;
        }
    }
}

// Runs commands straight through RunCommand, without the queue or Tick. ClearCalls drops the
// record of the first two commands, so only the play of c is compared. The track b is dropped
// before a, and the loop is set before c loads.
TEST(BgmWorkerCoreTest, PlayDropsBothTracksAndSetsTheLoopBeforeLoading) {
    RecordingBgmStreamFactory factory;
    BgmCommandQueue queue;
    BgmWorkerCore core(factory, queue);
    core.RunCommand(BgmPlayCommand("a", true));
    core.RunCommand(BgmCrossFadeCommand(4, "b"));
    factory.ClearCalls();
    core.RunCommand(BgmPlayCommand("c", false));
    const std::vector<std::string> expected = {"drop b", "drop a", "loop 0", "load c", "volume c", "play c"};
    EXPECT_EQ(factory.GetCalls(), expected);
    // The cast relies on the core's tracks coming from the recording factory; GetLoop reads back
    // the false passed with c.
    EXPECT_FALSE(static_cast<RecordingBgmStream*>(core.GetCurrent())->GetLoop());
}

} // namespace
