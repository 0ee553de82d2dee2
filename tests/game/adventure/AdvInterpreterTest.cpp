// The record interpreter over the recorder: control flow, arithmetic, text expansion, wait timing,
// skip modes, durations, the end of a script and the guards that end a damaged script.

#include <climits>

#include "tools/lib/ScrWriter.h"
#include "tools/lib/ScriptCompiler.h"

#include "tests/game/adventure/AdvTestSupport.h"

using AdvInterpreter = AdvFixture;

namespace {

// Keeps the log lines that start with prefix; rfind(prefix, 0) only matches at position 0, so an
// empty prefix keeps every line.
std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    return out;
}

} // namespace

// The false outer block skips its nested If and also the IfString that would hold; the raw 602
// record opens a block that EndIf closes, and "e" stays unplayed; among the string comparisons,
// "abc" < "abcd" and "abc" > "ab" hold, and "abc" >= "abcd" does not.
TEST_F(AdvInterpreter, BlocksNestAndRelationsHold) {
    Start(R"(Set $10 1
If $10 == 1
  If $10 == 2
    BgmPlay "a"
  EndIf
  BgmPlay "b"
EndIf
If $10 == 0
  If $10 == 1
    BgmPlay "c"
  EndIf
  IfString 0 == ""
    BgmPlay "c2"
  EndIf
  BgmPlay "d"
EndIf
Raw 602 int:1 int:1 int:257 int:6
BgmPlay "e"
EndIf
SetString 20 "abc"
IfString 20 < "abcd"
BgmPlay "f"
EndIf
IfString 20 > "ab"
BgmPlay "g"
EndIf
IfString 20 >= "abcd"
BgmPlay "h"
EndIf
End
)");
    EXPECT_FALSE(Frame());
    EXPECT_EQ(WithPrefix(host.Take(), "bgmplay"),
              (std::vector<std::string>{"bgmplay file=b loop=1", "bgmplay file=f loop=1", "bgmplay file=g loop=1"}));
    // The End is reported by the second frame, not the first.
    EXPECT_TRUE(Frame());
}

TEST_F(AdvInterpreter, GotoFindsALabelBeforeItAfterTheWrap) {
    // $1 goes 1, 2, 3: at 1 and 2 the Goto jumps back to the label, and at 3 the script falls
    // through, so the message shows 3.
    Start(R"(Set $1 0
Label top
Calc $1 $1 + 1
If $1 < 3
Goto top
EndIf
Message 0 0 0 "" "" "\[1]"
End
)");
    Frame();
    EXPECT_TRUE(host.Saw("message x=320 y=430 w=12 h=24 speed=5 name= text=3"));
}

TEST_F(AdvInterpreter, ChainKeepsVariablesAndGoesOnInTheSameFrame) {
    // The chained script adds 1 to the $2000 left by the first script, so 5 becomes 6, and it
    // shows the value in the same frame as the Chain.
    host.AddScript("u.scr", "Calc $2000 $2000 + 1\nMessage 1 0 0 \"\" \"\" \"\\[2000]\"\nEnd\n");
    Start("Set $2000 5\nChain \"u.scr\"\nEnd\n");
    Frame();
    const auto lines = host.Take();
    EXPECT_EQ(WithPrefix(lines, "loadscript"), std::vector<std::string>{"loadscript u.scr"});
    EXPECT_EQ(WithPrefix(lines, "message x"),
              std::vector<std::string>{"message x=320 y=430 w=12 h=24 speed=0 name= text=6"});
}

TEST_F(AdvInterpreter, CalcOperations) {
    struct CalcCase {
        int operation, a, b, expected;
    };
    // clang-format off
    const CalcCase cases[] = {
        {0, 7, 3, 0}, {1, 7, 3, 10}, {2, 7, 3, 4}, {3, 7, 3, 21}, {4, 7, 3, 2}, {5, 7, 3, 1}, {6, 7, 3, 0},
        {4, -7, 2, -3}, {5, -7, 2, -1}, {4, 7, 0, 0}, {5, 7, 0, 0},
        {4, INT_MIN, -1, INT_MIN}, {5, INT_MIN, -1, 0}, {1, INT_MAX, 1, INT_MIN}, {3, 0x10000, 0x10000, 0},
    };
    // clang-format on
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
        // Each case gets its own host and system, so no state carries over between cases.
        RecordingAdvHost local;
        AdvSystem calc(local, local, local);
        // $100 is first set to 99, so a result of 0 can be told apart from an untouched variable.
        local.AddScript("t.scr", "Set $100 99\nRaw 600 int:100 int:" + std::to_string(c.a) + " int:" +
                                     std::to_string(c.b) + " int:257 int:" + std::to_string(c.operation) + "\nEnd\n");
        local.params.SetString("ADVScene::LoadScriptName", "t.scr");
        calc.Init();
        calc.Execute();
        EXPECT_EQ(calc.Vars()[100], c.expected);
    }
}

TEST_F(AdvInterpreter, ExpandText) {
    Start("End\n");
    system.Vars()[7] = -5;
    system.Vars()[12] = 40;
    system.Strings()[9] = "\\[7]";
    system.Strings()[0] = "Taro";
    struct ExpandCase {
        const char* input;
        const char* expected;
    };
    // clang-format off
    const ExpandCase cases[] = {
        {"v=\\[7]", "v=-5"},
        {"a\\(3)b", "a,b"},
        {"\\(6)", "\x81\x47"},
        {"\x95\x5C[7]", "\x95\x5C[7]"},      // a trail byte 0x5C starts no escape
        {"\\(9)", "\\[7]"},                  // inserted texts are not expanded again
        {"\\(0)\\[12])", "Taro40)"},
        {"\\[]", "0"},
    };
    // clang-format on
    for (const ExpandCase& c : cases) {
        std::string out;
        EXPECT_TRUE(system.ExpandText(c.input, out)) << c.input;
        EXPECT_EQ(out, c.expected) << c.input;
    }
    // An unclosed bracket, a lone backslash, a string index of 1000 or more, an int index of 10000
    // or more, and a non-digit index all make the expansion fail.
    for (const char* bad : {"\\[12", "\\", "\\(1000)", "\\[10000]", "\\[1x]"}) {
        std::string out;
        EXPECT_FALSE(system.ExpandText(bad, out)) << bad;
    }
}

TEST_F(AdvInterpreter, WaitsLetTheNextRecordRunOnTime) {
    struct WaitCase {
        const char* source;
        bool skipping;
        int frameOfNext;
    };
    // clang-format off
    const WaitCase cases[] = {
        {"Wait 0", false, 2}, {"Wait 1", false, 3}, {"Wait 120", false, 122},
        {"Wait 0", true, 3}, {"Wait 1", true, 3}, {"Wait 120", true, 3},
        {"Message 0 0 0 \"\" \"\" \"abc\"", true, 4},
    };
    // clang-format on
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(std::string(c.source) + (c.skipping ? " skipping" : ""));
        RecordingAdvHost local;
        // Mode 1 skips while Ctrl is held, so putting Ctrl in held is what makes these cases skip.
        local.settings.skipKeyMode = 1;
        if (c.skipping)
            local.held.insert(AdvKeys::kCtrl);
        AdvSystem timed(local, local, local);
        local.AddScript("t.scr", std::string(c.source) + "\nBgmStop\nWait 1000\nEnd\n");
        local.params.SetString("ADVScene::LoadScriptName", "t.scr");
        timed.Init();
        int seen = 0;
        // seen holds the first frame in which the record after the wait has run; 200 frames bound
        // the search.
        for (int f = 1; f <= 200 && seen == 0; ++f) {
            timed.Execute();
            local.NextFrame();
            if (local.Saw("bgmstop"))
                seen = f;
        }
        EXPECT_EQ(seen, c.frameOfNext);
    }
}

TEST_F(AdvInterpreter, ClickWaitIgnoresSkipping) {
    host.settings.skipKeyMode = 1;
    host.held.insert(AdvKeys::kCtrl);
    Start("WaitClick\nBgmStop\nWait 1000\nEnd\n");
    for (int k = 0; k < 10; ++k)
        Frame();
    EXPECT_FALSE(host.Saw("bgmstop"));
    // The click is set after ten frames in which skipping alone did not pass the wait.
    host.left = true;
    Frame(); // the click is seen by the wait in frame 11
    EXPECT_FALSE(host.Saw("bgmstop"));
    Frame();
    EXPECT_TRUE(host.Saw("bgmstop"));
    // frame is the fixture's frame counter, now at 12.
    EXPECT_EQ(frame, 12);
}

TEST_F(AdvInterpreter, SkipModes) {
    Start("WaitClick\nEnd\n");
    // Mode 0 turns skipping on with a Ctrl press, keeps it on without further presses, and stops
    // it on a held left button or on the next press.
    host.settings.skipKeyMode = 0;
    host.pressed.insert(AdvKeys::kCtrl);
    Frame();
    EXPECT_TRUE(system.IsSkipping());
    Frame();
    EXPECT_TRUE(system.IsSkipping()) << "mode 0 keeps skipping without a new press";
    host.leftDown = true;
    Frame();
    EXPECT_FALSE(system.IsSkipping()) << "a held left button stops skipping";
    host.leftDown = false;
    host.pressed.insert(AdvKeys::kCtrl);
    Frame();
    host.pressed.insert(AdvKeys::kCtrl);
    Frame();
    EXPECT_FALSE(system.IsSkipping()) << "a second Ctrl press stops skipping";

    // Mode 1 skips only for as long as Ctrl is held.
    host.settings.skipKeyMode = 1;
    host.held.insert(AdvKeys::kCtrl);
    Frame();
    EXPECT_TRUE(system.IsSkipping());
    host.held.clear();
    Frame();
    EXPECT_FALSE(system.IsSkipping());

    // Skipping was off before this frame and stays off despite both a press and a hold.
    host.settings.skipKeyMode = 7;
    host.held.insert(AdvKeys::kCtrl);
    host.pressed.insert(AdvKeys::kCtrl);
    Frame();
    EXPECT_FALSE(system.IsSkipping()) << "other modes leave the flag as it is";
}

TEST_F(AdvInterpreter, DurationsWithEffectsOffAndWhileSkipping) {
    const char* source = "Transition 0 2 60\nTransition 1 2 0\nMove 3 0 10 20 30\nCamera 0 60\nEnd\n";
    // With transition effects off, nonzero transition and move lengths become 1 and a length of 0
    // stays 0; the camera keeps its 60 frames.
    host.settings.transitionEffects = false;
    Start(source);
    Frame();
    EXPECT_EQ(WithPrefix(host.Take(), ""),
              (std::vector<std::string>{"transition layer=0 kind=2 frames=1", "transition layer=1 kind=2 frames=0",
                                        "move kind=0 index=3 x=10 y=20 frames=1", "camera kind=0 frames=60 v8100=0"}));

    RecordingAdvHost local;
    local.settings.skipKeyMode = 1;
    local.held.insert(AdvKeys::kCtrl);
    AdvSystem skipping(local, local, local);
    local.AddScript("t.scr", source);
    local.params.SetString("ADVScene::LoadScriptName", "t.scr");
    skipping.Init();
    // Take empties the log of whatever Init wrote, so that only this Execute's lines are compared.
    local.Take();
    skipping.Execute();
    // While skipping, the camera length also falls to 1.
    EXPECT_EQ(local.Take(),
              (std::vector<std::string>{"transition layer=0 kind=2 frames=1", "transition layer=1 kind=2 frames=0",
                                        "move kind=0 index=3 x=10 y=20 frames=1", "camera kind=0 frames=1 v8100=0"}));
}

TEST_F(AdvInterpreter, EndWritesBackStoryValuesAndChosenItems) {
    // Param 5 ends as 1 + 41 = 42, and param 1999 takes the script's -1.
    host.state.SetParam(5, 1);
    host.state.SetParam(1999, 2);
    host.state.AddItem(3);
    Start("Calc $5 $5 + 41\nSet $1999 -1\nSet $2000 9\nItemSelect\nItemSelect\nEnd\n");
    // The first ItemSelect picks item 3; itemPick is changed before the second pick so that the
    // two picks can be told apart.
    host.itemPick = 3;
    Frame();
    EXPECT_TRUE(host.Saw("itemopen items=3,"));
    Frame();
    host.itemPick = 1;
    Frame();
    Frame();
    EXPECT_EQ(system.Vars()[AdvSystem::kSelectedItemVar], 1);
    EXPECT_EQ(RunToEnd(), frame);
    EXPECT_EQ(host.state.GetParam(5), 42);
    EXPECT_EQ(host.state.GetParam(1999), -1);
    // Both picks are written back in order under SelectIconNum and SelectIconNo0 and
    // SelectIconNo1.
    EXPECT_EQ(host.params.GetIntOrDefault("ADVScene::SelectIconNum", -1), 2);
    EXPECT_EQ(host.params.GetIntOrDefault("ADVScene::SelectIconNo0", -1), 3);
    EXPECT_EQ(host.params.GetIntOrDefault("ADVScene::SelectIconNo1", -1), 1);
}

TEST_F(AdvInterpreter, AnEmptyOrMissingScriptEndsInTheFirstFrame) {
    host.AddScriptBytes("empty.scr", {});
    host.state.SetParam(3, 7);
    for (const char* name : {"empty.scr", "missing.scr"}) {
        SCOPED_TRACE(name);
        StartLoaded(name);
        EXPECT_TRUE(Frame());
        // Even with no records, the end still writes a count of 0 picks and leaves param 3 as it
        // was.
        EXPECT_EQ(host.params.GetIntOrDefault("ADVScene::SelectIconNum", -1), 0);
        EXPECT_EQ(host.state.GetParam(3), 7);
    }
}

TEST_F(AdvInterpreter, DamagedScriptsEndWithALogLine) {
    struct GuardCase {
        const char* source;
        const char* log;
    };
    // clang-format off
    const GuardCase cases[] = {
        {"Raw 2 int:10 int:0 int:0", "object index outside its area"},
        {"Raw 502 int:4081 byte:0", "sound number outside its area"},
        {"Raw 601 int:10000 int:1 byte:1", "int variable outside its area"},
        {"Raw 600 int:1 int:-1 int:0 int:256 int:1", "int variable outside its area"},
        {"Raw 903 int:1000 text:\"x\"", "string variable outside its area"},
        {"Raw 2 int:1", "record too short"},
        {"Raw 801 text:\"nowhere\"", "Goto to a label"},
        {"Chain \"missing.scr\"", "could not be loaded"},
        {"Message 0 0 0 \"\" \"\" \"\\[12\"", "damaged escape"},
        {"Message 0 0 0 \"\" \"\" \"\\(1000)\"", "damaged escape"},
        {"ChoiceAdd \"\\[99999]\" \"\" 0", "damaged escape"},
        {"Raw 702 int:0", "choice wait without a bar"},
        {"ChoiceWait 1", "choice wait without a bar"},
        {"ChoiceAdd \"a\" \"\" 0\nRaw 702 int:-1", "choice wait without a bar"},
        {"Label a\nGoto a", "loop without a wait"},
    };
    // clang-format on
    // Blocks the compiler would refuse as unbalanced are laid out by hand.
    const auto record = [](std::int32_t opcode, std::vector<std::int32_t> words, int tailBytes = -1) {
        std::vector<unsigned char> args;
        for (const std::int32_t w : words)
            ScrWriter::AppendWord(args, w);
        if (tailBytes >= 0)
            args.resize(args.size() - 4 + static_cast<std::size_t>(tailBytes));
        std::vector<unsigned char> stream;
        ScrWriter::AppendRecord(stream, opcode, args);
        return stream;
    };
    const auto join = [](std::vector<unsigned char> a, const std::vector<unsigned char>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        std::vector<unsigned char> stream;
        const char* log;
    } byHand[] = {
        {record(602, {1, 10000, 1, 4}), "int variable outside its area"},
        {record(603, {0}), "record too short"},
        {join(record(602, {0, 1, 0x0101, 4}), record(800, {1})), "block without EndIf"},
    };
    std::vector<std::pair<std::vector<unsigned char>, const char*>> all;
    for (const auto& h : byHand)
        all.emplace_back(h.stream, h.log);
    for (const GuardCase& c : cases) {
        std::vector<unsigned char> stream;
        std::vector<ScriptDiagnostic> diagnostics;
        EXPECT_TRUE(ScriptCompiler::Compile(c.source, "t.txt", stream, diagnostics)) << c.source;
        all.emplace_back(stream, c.log);
    }
    for (const auto& [stream, log] : all) {
        const GuardCase c{"", log};
        SCOPED_TRACE(log);
        // The log is cleared so that the search below only sees lines from this case.
        ClearLog();
        RecordingAdvHost local;
        AdvSystem guarded(local, local, local);
        std::vector<unsigned char> tail;
        std::vector<ScriptDiagnostic> diagnostics;
        // The appended wait of 1000 frames means a script that got past the damage would still be
        // running after 3 frames, so ending within 3 frames shows that the guard fired.
        ASSERT_TRUE(ScriptCompiler::Compile("Wait 1000\nEnd\n", "tail.txt", tail, diagnostics));
        local.AddScriptBytes("t.scr", join(stream, tail));
        local.params.SetString("ADVScene::LoadScriptName", "t.scr");
        guarded.Init();
        bool ended = false;
        for (int f = 0; f < 3 && !ended; ++f)
            ended = guarded.Execute();
        EXPECT_TRUE(ended);
        EXPECT_NE(Log().find(c.log), std::string::npos) << Log();
        EXPECT_NE(Log().find("the script ends"), std::string::npos);
    }
}

TEST_F(AdvInterpreter, SoundsMusicAndPictures) {
    // LoadStatePicture asks the host to resolve a picture and then shows this name.
    host.resolvedPicture = "day04.dgf";
    host.settings.skipKeyMode = 1;
    Start(R"(SeLoad 0 "se001.wav" 1
SePlay 0 0
SePlay 2 1
SeStop 2
BgmPlay "ending.ogg"
BgmStop
BgmResume
BgmCrossFade 30 ""
LoadPicture 9 "e015a.dgf"
LoadStatePicture 8 4
Afterimage 1 0 0
Afterimage 1 2 5
Fade 1 0 255 0
Fade 1 3 255 0
SetString 810 "p.spr"
EffectStart 2 0
EffectStart 2 5
End
)");
    Frame();
    // Sound slot n plays as id 15 + n (0 gives 15, 2 gives 17); each load resets the frame timer;
    // Afterimage with 0 stops; the second Fade and the second EffectStart add no line.
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{
                  "seload id=15 file=se001.wav streamed=1", "frametimer reset", "seplay id=15 loop=0",
                  "seplay id=17 loop=1", "sestop id=17", "bgmplay file=ending.ogg loop=0", "bgmstop", "bgmresume",
                  "bgmcrossfade length=30 file=", "picture layer=9 file=e015a.dgf", "cgseen file=e015a.dgf",
                  "frametimer reset", "resolve case=4", "picture layer=8 file=day04.dgf", "frametimer reset",
                  "afterimage stop layer=1", "afterimage layer=1 interval=2 length=5",
                  "fade kind=0 index=1 alpha=1.000 frames=0", "effect start slot=2 kind=0 v8200=0 s810=p.spr"}));

    // While skipping a one-shot sound is not started; a loop still is.
    host.held.insert(AdvKeys::kCtrl);
    host.AddScript("s.scr", "SePlay 0 0\nSePlay 1 1\nEnd\n");
    StartLoaded("s.scr");
    Frame();
    EXPECT_EQ(WithPrefix(host.Take(), "seplay"), std::vector<std::string>{"seplay id=16 loop=1"});
}
