// The minigame frame with a test-only game that wins (or loses) on its first play pass: the first press,
// the START banner and the music, the end banner and the result key, the sound calls in order, and the help
// picture drawn over the banners.
#include "MinigameFixture.h"

#include "game/minigames/common/MinigameFrame.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/SceneBase.h"

namespace {

using namespace mgtest;

// Keys the test game hands to the frame in its spec. The tests set kMove, kDraw and kLevel
// beforehand and read kResult, where a win leaves 1 and a loss 0.
constexpr ParamKey<std::int64_t> kMove{"TestGame::MovePriority"};
constexpr ParamKey<std::int64_t> kDraw{"TestGame::DrawPriority"};
constexpr ParamKey<std::int64_t> kLevel{"TestGame::GameLevel"};
constexpr ParamKey<std::int64_t> kResult{"TestGame::Result"};
// The game's own sounds. The opening sound check expects them loaded as ids 19 and 20, after the
// loads of ids 15 to 18.
constexpr MinigameSound kSounds[] = {{19, "se900.wav"}, {20, "se901.wav"}};

// A scene that leaves everything to its MinigameFrame and ends play on the first kPlay event,
// winning or losing as chosen at construction.
class TestGame : public SceneBase {
public:
    TestGame(MinigameAudio* audio, bool win) : mAudio(audio), mWin(win) {}

    // Everything the opening sound check expects is recorded during this call, before any pass
    // runs. So Start alone already fills the recorder with the fade, the loads and the title
    // voice.
    int Init() override {
        MinigameSpec spec;
        spec.name = "test game";
        spec.movePriority = kMove;
        spec.drawPriority = kDraw;
        spec.level = kLevel;
        spec.result = kResult;
        spec.helpPicture = "test_h.dgf";
        spec.titleVoice = "minigame99.wav";
        spec.bgm = "music99.ogg";
        spec.sounds = kSounds;
        frame.Open(this, root, spec, mAudio);
        frame.StartHelpAndBanners(2, 2);
        frame.FinishInit();
        return 0;
    }
    void Execute() override {
        const MinigameInput input = MinigameInput::FromMouse(root->GetCursor().GetMouse());
        const MinigameFrame::Event event = frame.Step(input);
        if (event == MinigameFrame::Event::kPlayStarted)
            playStartPass = passes;
        // Ending play here moves the frame from state 2 to 3 on a win or to 4 on a loss, and the
        // result test waits for that state.
        if (event == MinigameFrame::Event::kPlay) {
            if (mWin)
                frame.Win();
            else
                frame.Lose();
        }
        ++passes;
    }

    MinigameFrame frame;
    int passes = 1;
    int playStartPass = -1;

private:
    MinigameAudio* mAudio;
    bool mWin;
};

class MinigameFrameTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        WritePicture("test_h.dgf", 640, 480, 0xFF204060u);
    }
    // The root is set before Start because Init opens the frame with it. Moving the scene into
    // mScene lets a case drop it before the next case, and lets TearDown drop it before the root.
    TestGame& Start(bool win = true) {
        auto scene = std::make_unique<TestGame>(&audio, win);
        TestGame& game = *scene;
        game.root = mRoot.get();
        mScene = std::move(scene);
        EXPECT_EQ(game.Start(priority::kMainMove, true), 0);
        return game;
    }
    // Passes until the scene finished or limit passes ran; the passes run.
    int RunUntilFinished(int limit) {
        // Counting from 1 makes the result the number of passes up to and including the one that
        // finished the scene.
        for (int i = 1; i <= limit; ++i) {
            Pass();
            if (mScene->finished)
                return i;
        }
        return -1;
    }
};

// Pass raises audio.pass before running the tasks, so a stop recorded on the first pass reads as
// pass 1.
TEST_F(MinigameFrameTest, APressOnTheFirstPassIsAcceptedAndStopsTheTitleVoice) {
    TestGame& game = Start();
    EXPECT_EQ(game.frame.GetState(), 0);
    Pass(true);
    EXPECT_EQ(game.frame.GetState(), 1);
    EXPECT_EQ(audio.PassOf("voice stop 0"), 1);
    EXPECT_EQ(game.frame.GetHelp().GetState(), 1);
}

TEST_F(MinigameFrameTest, NothingHappensInTheHelpStateWithoutALeftPress) {
    TestGame& game = Start();
    for (int i = 0; i < 50; ++i)
        Pass(false, i % 2 == 0);
    EXPECT_EQ(game.frame.GetState(), 0);
    EXPECT_EQ(audio.PassOf("voice stop 0"), -1);
}

// Running the objects after the scene delays the music by one pass: 201 passes after the press
// with the defaults, 202 with the router's priorities.
TEST_F(MinigameFrameTest, TheMusicStartsOnThePassTheStartBannerFinishes) {
    struct Case {
        const char* name;
        bool routerPriorities;
        int passAfterPress;
    };
    const Case cases[] = {{"default priorities: objects move before the scene", false, 201},
                          {"the router's priorities: objects move after the scene", true, 202}};
    for (const Case& c : cases) {
        // The store keeps these values for the rest of the test, so the default case has to run
        // first.
        if (c.routerPriorities) {
            Params().Set(kMove, priority::kMainMove);
            Params().Set(kDraw, priority::kFilterBegin);
        }
        // Resetting the log and the counter makes PassOf count from this case's first pass. With
        // the press on pass 3, the default case expects the music on pass 204.
        audio.calls.clear();
        audio.pass = 0;
        Start();
        Pass();
        Pass();
        Pass(true); // the press on pass 3
        for (int i = 0; i < 220; ++i)
            Pass();
        EXPECT_EQ(audio.PassOf("bgm play music99.ogg loop"), 3 + c.passAfterPress) << c.name;
        mScene.reset();
    }
}

TEST_F(MinigameFrameTest, TheResultIsWrittenOnceWhenTheEndBannerHasFinished) {
    for (const bool win : {true, false}) {
        audio.calls.clear();
        audio.pass = 0;
        Params().SetString(kResult.text, "");
        TestGame& game = Start(win);
        Pass(true);
        for (int i = 0; i < 400 && game.frame.GetState() < 3; ++i)
            Pass();
        ASSERT_EQ(game.frame.GetState(), win ? 3 : 4);
        const int endPass = mPass;
        // After a win, passes 1 to 201 past endPass leave no result, and pass 202 both finishes
        // the scene and writes 1. A loss takes 290.
        const int calls = win ? 202 : 290;
        for (int i = 1; i < calls; ++i) {
            Pass();
            EXPECT_FALSE(game.finished) << "call " << i;
            EXPECT_EQ(Params().GetStringOrDefault(kResult.text, ""), "") << "call " << i;
        }
        Pass();
        EXPECT_TRUE(game.finished) << "finished on the pass the banner's call " << calls << " ran";
        EXPECT_EQ(Params().Get(kResult, -1), win ? 1 : 0);
        EXPECT_EQ(mPass - endPass, calls);
        // Overwriting the result and running one more pass shows that a finished scene does not
        // write it again.
        Params().Set(kResult, 7);
        Pass();
        EXPECT_EQ(Params().Get(kResult, -1), 7) << "written once only";
        mScene.reset();
    }
}

TEST_F(MinigameFrameTest, SoundCallsInOrder) {
    Start();
    const std::vector<std::string> opening = {
        "bgm fade 180 ",        "se load 15 se500.wav",        "se load 16 se501.wav",
        "se load 17 se502.wav", "se load 18 se503.wav",        "se load 19 se900.wav",
        "se load 20 se901.wav", "voice load 0 minigame99.wav", "voice play 0",
    };
    // The fade line ends in a space because the recorder appends the fade's music name, which is
    // empty here.
    EXPECT_EQ(audio.Lines(), opening);
    Pass(true);
    // RunUntilFinished counts from the pass after the press, so a scene finishing on pass 405
    // returns 404.
    ASSERT_EQ(RunUntilFinished(600), 404) << "press on pass 1, music on 202, won on 203, banner from 204 to 405";
    std::vector<std::string> all = opening;
    for (const char* line :
         {"voice stop 0", "se play 15", "se play 16", "bgm play music99.ogg loop", "bgm stop", "se play 17"})
        all.push_back(line);
    EXPECT_EQ(audio.Lines(), all);
}

// Rows run in order and the store keeps each value, so the missing-key row can only come first.
// The out-of-range values 3 and -1 give 1, and text that is not a number gives 0.
TEST_F(MinigameFrameTest, LevelsOutsideTheRangePlayTheMiddleOne) {
    const std::pair<const char*, int> table[] = {{nullptr, 0}, {"0", 0}, {"2", 2}, {"3", 1}, {"-1", 1}, {"x", 0}};
    for (const auto& [value, level] : table) {
        if (value != nullptr)
            Params().SetString(kLevel.text, value);
        TestGame& game = Start();
        EXPECT_EQ(game.frame.GetLevel(), level) << (value ? value : "missing");
        mScene.reset();
    }
}

TEST_F(MinigameFrameTest, TheHelpPictureDrawsOverTheBannersWhileItFades) {
    Start();
    Pass(true);
    for (int i = 0; i < 15; ++i)
        Pass();
    // Clearing just before one pass leaves only that pass's draws: the 17th pass after the press,
    // while the help picture fades.
    Device()->ClearRecords();
    Pass();
    const auto& draws = Device()->Draws();
    ASSERT_GE(draws.size(), 2u);
    // This is the horizontal extent of a draw's vertices: about 640 for the full-screen help
    // picture and 16 for a micomsys letter cell.
    const auto width = [](const platform::gfx::DrawRecord& d) {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : d.vertices) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return hi - lo;
    };
    EXPECT_GT(width(draws.back()), 600.0f) << "the help picture is the last draw";
    for (std::size_t i = 0; i + 1 < draws.size(); ++i)
        EXPECT_LT(width(draws[i]), 100.0f) << "draw " << i << " is a letter";
}

} // namespace
