// The library game: the librarian's route and step sound, the book draw, the presentation, the player's
// clicks on the book buttons and the three sets, stepped pass by pass with scripted random numbers and
// recorded sound.
#include "tests/game/minigames/MinigameFixture.h"

#include "engine/gui/TovGUIEvent.h"
#include "engine/util/TovRandom.h"
#include "game/minigames/library/LibSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

using namespace mgtest;

// The stage ends of the loop, worked out by hand from the segment table: (x, y) after stages 0..5.
struct StageEnd {
    int x, y;
};
constexpr StageEnd kStageEnds[] = {{322, 110}, {418, 158}, {516, 207}, {408, 325}, {316, 279}, {216, 229}};

class LibraryTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        WriteSolidSheet("lib002.spr", std::vector<CellSpec>(30, CellSpec{16, 16, 0xFF00FF00u}));
    }
    void TearDown() override {
        mImpl.reset();
        MinigameFixture::TearDown();
    }
    void WriteConfig(int beginBook) {
        std::ofstream("lib-config.txt") << "#LIBRARY_NORMAL_READCOUNT 3\n#LIBRARY_NORMAL_BEGINBOOK " << beginBook
                                        << "\n";
        ASSERT_EQ(mRoot->GetGameState().GetConfig().LoadGameConfig("lib-config.txt"), GameConfig::kOk);
    }
    LibSceneImpl& Start(int beginBook) {
        WriteConfig(beginBook);
        Params().Set(MinigameKeys::kLibLevel, 1);
        mImpl = std::make_unique<LibSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    // One pass: the objects and the GUI manager move, then the scene steps.
    void Step(bool left = false, int x = 320, int y = 240) {
        Pass(left, false, x, y);
        MinigameInput input;
        input.x = x;
        input.y = y;
        input.leftHeld = left;
        input.leftPressed = left && !mLastLeft;
        mLastLeft = left;
        mImpl->Step(input);
    }
    // Help closed, START done: the first set-up pass comes next.
    void UntilPlay() {
        Step(true);
        Step();
        for (int i = 0; i < 600 && mImpl->GetState() < LibSceneImpl::kSetUp; ++i)
            Step();
        ASSERT_EQ(mImpl->GetState(), LibSceneImpl::kSetUp);
    }
    void UntilState(int state, int limit = 3000) {
        for (int i = 0; i < limit && mImpl->GetState() != state; ++i)
            Step();
        ASSERT_EQ(mImpl->GetState(), state);
    }
    // Hover, press, release on book button `book`.
    void ClickBook(int book) {
        const int x = LibSceneImpl::ButtonX(book);
        Step(false, x, LibSceneImpl::kButtonY);
        Step(true, x, LibSceneImpl::kButtonY);
        Step(false, x, LibSceneImpl::kButtonY);
    }
    // Plays one set with the right answers up to its last judging pass.
    void AnswerSet() {
        UntilState(LibSceneImpl::kTurn);
        const std::vector<int> answers = mImpl->GetAnswers();
        for (int book : answers) {
            UntilState(LibSceneImpl::kTurn);
            ClickBook(book);
        }
    }

    std::unique_ptr<LibSceneImpl> mImpl;
    bool mLastLeft = false;
};

TEST_F(LibraryTest, RouteStageTable) {
    const std::vector<std::vector<LibrarySegment>> expected = {
        {{3, 15}, {2, 71}, {3, 22}}, {{3, 48}}, {{3, 49}}, {{3, 51}, {0, 86}, {1, 19}}, {{1, 46}}, {{1, 50}}, {}};
    for (int stage = 0; stage < 7; ++stage) {
        const auto segments = LibraryWalker::Stage(stage);
        ASSERT_EQ(segments.size(), expected[std::size_t(stage)].size()) << stage;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].direction, expected[std::size_t(stage)][i].direction);
            EXPECT_EQ(segments[i].steps, expected[std::size_t(stage)][i].steps);
        }
    }
    const auto home = LibraryWalker::HomeSegments();
    ASSERT_EQ(home.size(), 3u);
    EXPECT_EQ(home[0].steps, 55);
    EXPECT_EQ(home[2].direction, 1);
}

TEST_F(LibraryTest, WalkerComesHomeForEverySetSize) {
    for (int books = 1; books <= 6; ++books) {
        LibraryWalker walker;
        walker.Load();
        for (int stage = 0; stage < books; ++stage) {
            walker.AdvanceRoute();
            for (int i = 0; i < 400 && !walker.IsIdle(); ++i)
                walker.Move();
            ASSERT_TRUE(walker.IsIdle());
            EXPECT_EQ(walker.GetX(), kStageEnds[stage].x) << books << " stage " << stage;
            EXPECT_EQ(walker.GetY(), kStageEnds[stage].y) << books << " stage " << stage;
            // Facing the shelves until the first walk home.
            EXPECT_EQ(walker.GetAnimation(), LibraryWalker::StandingAnimation(2));
        }
        walker.ReturnRoute();
        EXPECT_EQ(walker.GetStage(), 0);
        for (int i = 0; i < 2000 && !walker.IsIdle(); ++i)
            walker.Move();
        EXPECT_EQ(walker.GetX(), LibraryWalker::kStartX) << books;
        EXPECT_EQ(walker.GetY(), LibraryWalker::kStartY) << books;
        // Home, he faces the way the last segment went (direction 1).
        EXPECT_EQ(walker.GetAnimation(), LibraryWalker::StandingAnimation(1));
    }
}

TEST_F(LibraryTest, StepSoundEverySeventeenPassesWhileWalking) {
    LibraryWalker walker;
    walker.Load();
    walker.SetStepSound(&audio, 19);
    walker.AdvanceRoute();
    EXPECT_EQ(walker.GetAnimation(), LibraryWalker::StandingAnimation(3) + 1);
    std::vector<int> passes;
    for (int pass = 1; pass <= 200 && !walker.IsIdle(); ++pass) {
        audio.pass = pass;
        walker.Move();
    }
    for (const auto& [pass, line] : audio.calls)
        if (line == "se play 19")
            passes.push_back(pass);
    // Stage 0: 15 + 71 + 22 steps and a pass to leave each segment: 111 passes, the last one standing.
    EXPECT_EQ(passes, (std::vector<int>{2, 19, 36, 53, 70, 87, 104}));
}

TEST_F(LibraryTest, BackgroundDrawsChildrenByYThenX) {
    struct Fake : LibraryActor {
        Fake(int x, int y) : x(x), y(y) {}
        void GetSortPosition(int& ox, int& oy) const override {
            ox = x;
            oy = y;
        }
        void Move() override {}
        void Draw() override {}
        int x, y;
    };
    Fake a(50, 200), b(10, 100), c(5, 200), d(300, 50);
    LibraryBackground background;
    for (Fake* f : {&a, &b, &c, &d})
        background.AddChild(f);
    EXPECT_EQ(background.DrawOrder(), (std::vector<LibraryActor*>{&d, &b, &c, &a}));
}

TEST_F(LibraryTest, BooksDrawnDistinctAndPresentedAtLeast61Passes) {
    // Picks 3 of 10, then 3 of 9 (book 4), then 0: books 3, 4, 0.
    TovScriptedRandom random({3, 3, 0});
    TovRandom::Scoped scoped(random);
    Start(3);
    audio.soundLength = 0; // sounds end at once: the 60-pass countdown alone holds each book
    UntilPlay();
    Step();
    ASSERT_EQ(mImpl->GetState(), LibSceneImpl::kPresent);
    EXPECT_EQ(mImpl->GetAnswers(), (std::vector<int>{3, 4, 0}));
    EXPECT_EQ(mImpl->GetBookRow().GetBooks(), (std::vector<int>{3}));
    const int first = audio.pass;
    EXPECT_EQ(audio.PassOf("se play 27"), first);
    for (int i = 0; i < 61 && mImpl->GetBookRow().GetBooks().size() == 1; ++i)
        Step();
    EXPECT_EQ(audio.PassOf("se play 28"), first + 61);
    EXPECT_EQ(mImpl->GetBookRow().GetBooks(), (std::vector<int>{3, 4}));
    // Buttons hidden and disabled while the books are shown; a click there does nothing.
    for (int i = 0; i < LibSceneImpl::kBooks; ++i) {
        EXPECT_FALSE(mImpl->GetButton(i).IsEnabled());
        EXPECT_FALSE(mImpl->GetButton(i).IsVisible());
    }
    ClickBook(4);
    EXPECT_EQ(mImpl->GetAnswers().size(), 3u);
    EXPECT_EQ(audio.Count("se play 23"), 0);
}

TEST_F(LibraryTest, ABookStaysWhileItsSoundPlays) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    Start(2);
    audio.soundLength = 100;
    UntilPlay();
    Step();
    const int first = audio.pass;
    EXPECT_EQ(audio.PassOf("se play 24"), first);
    UntilState(LibSceneImpl::kFetch, 400);
    // Book 0, then (0 of the nine left) book 1: the second comes when the first sound has ended.
    EXPECT_EQ(audio.PassOf("se play 25"), first + 100);
    EXPECT_EQ(mImpl->GetBookRow().GetBooks(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(mImpl->GetBookRow().GetMoveTask().IsRegistered());
}

TEST_F(LibraryTest, RightAndWrongClicks) {
    TovScriptedRandom random({5, 0});
    TovRandom::Scoped scoped(random);
    Start(2);
    audio.soundLength = 0;
    UntilPlay();
    UntilState(LibSceneImpl::kTurn);
    EXPECT_EQ(mRoot->GetCursor().GetShape(), 0);
    for (int i = 0; i < LibSceneImpl::kBooks; ++i)
        EXPECT_TRUE(mImpl->GetButton(i).IsEnabled());
    ASSERT_EQ(mImpl->GetAnswers(), (std::vector<int>{5, 0}));

    // The right book: SE 20, the happy face, then a 30-pass pause before the next fetch walk.
    ClickBook(5);
    EXPECT_EQ(audio.Count("se play 23"), 1); // the hover
    EXPECT_EQ(mRoot->GetCursor().GetShape(), -1);
    EXPECT_TRUE(mImpl->WasLastClickCorrect());
    EXPECT_FALSE(mImpl->GetButton(5).IsEnabled());
    UntilState(LibSceneImpl::kPause);
    const int pauseStart = audio.pass;
    EXPECT_EQ(audio.PassOf("se play 20"), pauseStart);
    EXPECT_EQ(mImpl->GetReaction().GetMode(), LibraryReaction::kCorrect);
    UntilState(LibSceneImpl::kNextFetch, 100);
    EXPECT_EQ(audio.pass - pauseStart, 31);

    // A wrong book: SE 22, the sad face, music stopped, and result 0 when the delayed banner is done.
    UntilState(LibSceneImpl::kTurn);
    ClickBook(7);
    EXPECT_FALSE(mImpl->WasLastClickCorrect());
    UntilState(LibSceneImpl::kFailure, 100);
    EXPECT_EQ(audio.PassOf("se play 22"), audio.pass);
    EXPECT_EQ(mImpl->GetReaction().GetMode(), LibraryReaction::kWrong);
    EXPECT_EQ(mImpl->GetFrame().GetFailureBanner().GetDelay(), LibSceneImpl::kFailureDelay);
    EXPECT_EQ(audio.Count("bgm stop"), 1);
    for (int i = 0; i < 1000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_TRUE(mImpl->GetFrame().HasWrittenResult());
    EXPECT_EQ(Params().Get(MinigameKeys::kLibResult, -1), 0);
}

TEST_F(LibraryTest, ThreeSetsWin) {
    Start(2);
    audio.soundLength = 0;
    UntilPlay();
    std::vector<std::size_t> sizes;
    for (int set = 0; set < 3; ++set) {
        UntilState(LibSceneImpl::kPresent);
        sizes.push_back(mImpl->GetAnswers().size());
        AnswerSet();
        if (set < 2)
            UntilState(LibSceneImpl::kSetUp);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 3, 4}));
    UntilState(LibSceneImpl::kSuccess);
    EXPECT_EQ(audio.Count("se play 21"), 3);
    for (int i = 0; i < 1000 && !mImpl->GetFrame().HasWrittenResult(); ++i)
        Step();
    EXPECT_EQ(Params().Get(MinigameKeys::kLibResult, -1), 1);
    EXPECT_EQ(mImpl->GetWalker().GetX(), LibraryWalker::kStartX);
}

TEST_F(LibraryTest, BeginBookOutsideOneToFourIsClamped) {
    const int cases[][2] = {{0, 1}, {5, 4}, {9, 4}, {3, 3}};
    for (const auto& c : cases) {
        Start(c[0]);
        EXPECT_EQ(mImpl->GetBeginBook(), c[1]) << c[0];
        mImpl.reset();
    }
}

// The row shows the books while they are presented and is put away for the turn, when the ten book buttons
// take clicks: the player answers from memory.
TEST_F(LibraryTest, ThePlayerSeesTheRowWhilePresentedAndTheButtonsOnItsTurn) {
    TovScriptedRandom random({5, 0});
    TovRandom::Scoped scoped(random);
    Start(2);
    audio.soundLength = 0;
    UntilPlay();
    Step();
    ASSERT_EQ(mImpl->GetState(), LibSceneImpl::kPresent);
    PlayerView presented;
    mImpl->DescribeForPlayer(presented);
    ASSERT_EQ(presented.sprites.size(), 1u);
    EXPECT_EQ(presented.sprites[0].name, "book");
    EXPECT_EQ(presented.sprites[0].id, 5);
    EXPECT_EQ(presented.sprites[0].x, BookRow::kFirstX);
    EXPECT_TRUE(presented.targets.empty());

    UntilState(LibSceneImpl::kTurn);
    PlayerView turn;
    mImpl->DescribeForPlayer(turn);
    EXPECT_TRUE(turn.sprites.empty());
    ASSERT_EQ(turn.targets.size(), std::size_t(LibSceneImpl::kBooks));
    for (const PlayerTarget& t : turn.targets) {
        EXPECT_EQ(t.label, "books");
        EXPECT_NEAR(t.x, LibSceneImpl::ButtonX(t.id), 32) << t.id;
    }
}

} // namespace
