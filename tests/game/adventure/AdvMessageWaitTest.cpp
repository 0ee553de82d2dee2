// The message wait: advancing, hiding with Space, automatic advance and voices, driven through the
// message record on the recorder.

#include "game/adventure/AdvMessageWait.h"
#include "tests/game/adventure/AdvTestSupport.h"

using AdvMessageWaitTest = AdvFixture;

namespace {

constexpr const char* kVoiced = "Message 0 1 2 \"v1201_0001m.ogg\" \"A\" \"text\"\nWait 1000\nEnd\n";
constexpr const char* kPlain = "Message 0 0 0 \"\" \"\" \"text\"\nWait 1000\nEnd\n";

} // namespace

// A click while the text still reveals only logs "message showall". The second click, made once
// the text is complete, clears the window and stops every voice.
TEST_F(AdvMessageWaitTest, AClickWhileRevealingOnlyCompletesTheText) {
    Start(kPlain);
    // Take drains the host's log, so each later expectation sees only what the next frame records.
    Frame(); // the message record
    host.Take();
    host.left = true;
    Frame();
    EXPECT_EQ(host.Take(), std::vector<std::string>{"message showall"});
    // Once complete, the wait logs nothing on its own until the reader acts.
    Frame();
    EXPECT_TRUE(host.Take().empty()) << "complete, waiting for the reader";
    host.left = true;
    Frame();
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"message clear", "voicestopall"}));
    Frame();
    EXPECT_FALSE(system.IsFinished()); // the Wait record after it runs now
}

TEST_F(AdvMessageWaitTest, SpaceHidesAndEnterShowsWithoutAdvancing) {
    Start(kPlain);
    Frame();
    // With host.complete set, the window reports itself complete, so the wait leaves revealing
    // without a click.
    host.complete = true;
    Frame(); // revealed by itself
    host.Take();
    host.pressed.insert(AdvKeys::kSpace);
    Frame();
    EXPECT_EQ(host.Take(), std::vector<std::string>{"message visible=0"});
    host.pressed.insert(AdvKeys::kEnter);
    Frame();
    EXPECT_EQ(host.Take(), std::vector<std::string>{"message visible=1"});
    Frame();
    EXPECT_TRUE(host.Take().empty());
    // Enter on a visible, complete message advances it just as a click does.
    host.pressed.insert(AdvKeys::kEnter);
    Frame();
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"message clear", "voicestopall"}));
}

// Space during the reveal hides the text. The first click only unhides it and returns to
// revealing, so it is the second click that logs "message showall" rather than a clear.
TEST_F(AdvMessageWaitTest, SpaceWhileRevealingReturnsToRevealing) {
    Start(kPlain);
    Frame();
    host.pressed.insert(AdvKeys::kSpace);
    Frame();
    host.Take();
    host.left = true; // a click unhides; it does not advance
    Frame();
    EXPECT_EQ(host.Take(), std::vector<std::string>{"message visible=1"});
    host.left = true;
    Frame();
    EXPECT_EQ(host.Take(), std::vector<std::string>{"message showall"});
}

TEST_F(AdvMessageWaitTest, AutomaticAdvanceFinishesOnThe62ndUpdateUnlessAVoicePlays) {
    for (const bool voicePlaying : {false, true}) {
        SCOPED_TRACE(voicePlaying ? "voice playing" : "no voice");
        RecordingAdvHost local;
        AdvSystem owner(local, local, local);
        local.complete = true;
        local.voiceIdle = !voicePlaying;
        // The wait is built directly on a private host and owner, so no script or fixture frame is
        // involved.
        AdvMessageWait wait(owner, local, local, local, {}, true);
        wait.Update(); // revealing -> complete
        ASSERT_EQ(wait.GetState(), AdvMessageWait::kComplete);
        int updates = 0;
        // The cap of 200 ends the loop if the wait never finishes.
        while (!wait.IsDone() && updates < 200) {
            // Without a voice, the wait finishes on the 62nd update after completing. With a
            // voice, it is still not done after 100 updates. Once the voice goes idle before the
            // 101st update, it finishes on that update.
            if (voicePlaying && updates == 100)
                local.voiceIdle = true;
            wait.Update();
            ++updates;
        }
        EXPECT_EQ(updates, voicePlaying ? 101 : 62);
    }
}

TEST_F(AdvMessageWaitTest, AVoicedLineMovesLipsAndCanHideItsText) {
    host.settings.textWithVoice = false;
    Start(kVoiced);
    Frame();
    // With textWithVoice off, the first frame logs the window, the voice load and play, and the
    // lip link, then hides the text and resets the frame timer.
    const auto lines = host.Take();
    EXPECT_EQ(lines, (std::vector<std::string>{"message x=320 y=430 w=12 h=24 speed=5 name=A text=text",
                                               "voiceload channel=0 file=v1201_0001m.ogg", "voiceplay channel=0",
                                               "lips layer=1 mask=2", "message visible=0", "frametimer reset"}));
    host.left = true;
    Frame();
    host.left = true;
    Frame();
    // This is the log across both clicks: the first reveals everything and the lips are switched
    // off; then the clear and the voice stop follow.
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{"message showall", "lips off layer=1", "message clear", "voicestopall"}));
}

// From the table, an empty file is off in every row and sound off silences a voiced file. Category
// 1 off silences the "m" file. Category 2 off leaves the "m" file on but silences the "w" file.
// The "x" file and "short.ogg" stay on even with both categories off.
TEST_F(AdvMessageWaitTest, VoiceSwitches) {
    struct VoiceCase {
        const char* file;
        bool soundOn, category1, category2, off;
    };
    // clang-format off
    const VoiceCase cases[] = {
        {"", true, true, true, true},
        {"v1201_0001m.ogg", false, true, true, true},
        {"v1201_0001m.ogg", true, false, true, true},
        {"v1201_0001m.ogg", true, true, false, false},
        {"v1201_0001w.ogg", true, true, false, true},
        {"v1201_0001x.ogg", true, false, false, false},
        {"short.ogg", true, false, false, false},
    };
    // clang-format on
    Start("End\n");
    // IsVoiceOff reads the settings at each call, so changing them between iterations is enough.
    // Start only brings the system up.
    for (const VoiceCase& c : cases) {
        host.settings.soundOn = c.soundOn;
        host.settings.voiceCategory1 = c.category1;
        host.settings.voiceCategory2 = c.category2;
        EXPECT_EQ(system.IsVoiceOff(c.file), c.off) << c.file << c.soundOn << c.category1 << c.category2;
    }
}

// skipKeyMode 1 with Ctrl held puts the system in skip. The voice is not loaded and the message is
// shown at speed 0.
TEST_F(AdvMessageWaitTest, WhileSkippingTheVoiceIsNotLoaded) {
    host.settings.skipKeyMode = 1;
    host.held.insert(AdvKeys::kCtrl);
    Start(kVoiced);
    Frame();
    EXPECT_FALSE(host.Saw("voiceload"));
    EXPECT_TRUE(host.Saw("message x=320 y=430 w=12 h=24 speed=0"));
}
