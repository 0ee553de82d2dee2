// The maze: turn requests, the walk from cell centre to cell centre, goals, the time-out and the tick, on
// small maps written for each case and a scene implementation stepped pass by pass with recorded sound; and
// what a player sees of the maze.
#include "MinigameFixture.h"

#include "game/minigames/maze/MazeSceneImpl.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"
#include "tools/lib/MapWriter.h"

namespace {

using namespace mgtest;

// '#' a wall (a prop on the cell), 'e' a goal, 'S' the start, anything else floor.
void WriteMaze(const std::string& name, const std::vector<std::string>& rows) {
    MapImage map = MapImage::FromRows(rows);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (rows[std::size_t(y)][std::size_t(x)] == '#')
                map.At(x, y).object = 0;
    std::string error;
    ASSERT_TRUE(map.WriteBinaryFile(name, error)) << error;
}

class MazeTest : public MinigameFixture {
protected:
    MazeSceneImpl& Start(const std::string& map, int seconds = 60) {
        Params().SetString(MinigameKeys::kMazeMapFileName.text, map);
        Params().Set(MinigameKeys::kMazeGameTime, seconds);
        mImpl = std::make_unique<MazeSceneImpl>(nullptr, mRoot.get(), &audio);
        EXPECT_EQ(mImpl->Init(), 0);
        return *mImpl;
    }
    // One pass: the objects move (default priorities put them first), then the scene steps.
    void Step(MinigameInput input = {}) {
        Pass(input.leftHeld, input.rightHeld);
        mImpl->Step(input);
    }
    // Closes the help and runs until play has started; the field has not moved in play yet.
    void UntilPlay() { UntilPlayOf(*mImpl); }
    static MinigameInput Held(bool left, bool right) {
        MinigameInput in;
        in.leftHeld = left;
        in.rightHeld = right;
        return in;
    }
    void TearDown() override {
        mImpl.reset();
        MinigameFixture::TearDown();
    }

    std::unique_ptr<MazeSceneImpl> mImpl;
};

TEST_F(MazeTest, TurnRequestTable) {
    // A crossing: the walker comes up column 2 towards the crossing row 2 (open both ways) and row 4, whose
    // left side (x 1) is a wall and right side (x 3) open.
    WriteMaze("cross.map", {"#####", "#.#.#", "#...#", "#.#.#", "##..#", "##S##", "#####"});
    struct Case {
        const char* name;
        int y; // map y; x is the column centre 40, moving -y
        bool left, right;
        int pending; // expected
    };
    // Cell 4 spans y 64..79; moving -y from its lower neighbour the progress of the step is 96 - 8 - y.
    const Case cases[] = {
        {"progress 8: ignored", 80, true, false, 0},
        {"progress 9, left side a wall: 0", 79, true, false, 0},
        {"progress 9, right side open: turn to +x", 79, false, true, 3},
        {"both buttons: the left request only", 79, true, true, 0},
    };
    for (const Case& c : cases) {
        Start("cross.map");
        MazeWalker& w = mImpl->GetHero().GetWalker();
        w.Place(40, c.y, 2, 88 - c.y);
        mImpl->GetFrame().SetState(2);
        mImpl->Step(Held(c.left, c.right));
        EXPECT_EQ(w.GetPendingTurn(), c.pending) << c.name;
        mImpl.reset();
    }
}

TEST_F(MazeTest, ARequestIsKeptAfterReleaseAndTakenAtTheNextCentre) {
    // L corridor: up from the start to row 1, then right to the goal.
    WriteMaze("ell.map", {"#####", "#..e#", "#.###", "#.###", "#S###", "#####"});
    for (const bool steer : {false, true}) {
        Start("ell.map", 30);
        UntilPlay();
        MazeWalker& w = mImpl->GetHero().GetWalker();
        // Up three cells to row 1 (48 moves), holding right in the second half of the last step only.
        for (int i = 0; i < 48; ++i)
            Step(Held(false, steer && i >= 40 && i < 44));
        EXPECT_EQ(w.GetPendingTurn(), steer ? 3 : 0) << "the request stays after the release";
        for (int i = 0; i < 40 && mImpl->GetState() == 2; ++i)
            Step();
        if (steer) {
            EXPECT_EQ(audio.Count("se play 19"), 1) << "the turn sound";
            EXPECT_EQ(mImpl->GetState(), 3) << "reached the goal";
        } else {
            EXPECT_EQ(audio.Count("se play 20"), 1) << "bumped the wall at row 0 and turned back";
            EXPECT_EQ(w.GetDirection(), 4);
            EXPECT_EQ(mImpl->GetState(), 2);
        }
        mImpl.reset();
        audio.calls.clear();
    }
}

TEST_F(MazeTest, AGoalFourCellsAheadIsReachedOnThe65thFieldMoveOfPlay) {
    WriteMaze("straight.map", {"###", "#e#", "#.#", "#.#", "#.#", "#S#", "###"});
    Start("straight.map");
    UntilPlay();
    const MazeWalker& w = mImpl->GetHero().GetWalker();
    EXPECT_EQ(w.GetY(), 5 * 16 + 8);
    for (int i = 1; i <= 64; ++i) {
        Step();
        EXPECT_FALSE(w.IsAtGoal()) << i;
    }
    EXPECT_EQ(w.GetY(), 1 * 16 + 8) << "on the goal's centre after 64 moves";
    Step();
    EXPECT_TRUE(w.IsAtGoal());
    EXPECT_EQ(mImpl->GetState(), 3) << "the scene sees it in the same pass";
    EXPECT_FALSE(mImpl->GetTimer().running) << "the timer stops and keeps the seconds left";
    EXPECT_EQ(mImpl->GetTimer().GetValue(), 59);
}

TEST_F(MazeTest, GoalOnTheTimeOutPassWinsAndNoTimeLosesAtOnce) {
    WriteMaze("straight.map", {"###", "#e#", "#.#", "#.#", "#.#", "#S#", "###"});
    Start("straight.map", 1);
    UntilPlay();
    // 60 frames of time; the goal is reached on the 65th move: give the timer 5 more frames of start.
    mImpl->GetTimer().SetElapsed(-5);
    for (int i = 0; i < 65; ++i)
        Step();
    EXPECT_FALSE(mImpl->GetTimer().running);
    EXPECT_EQ(mImpl->GetState(), 3) << "the goal is tested first";
    mImpl.reset();
    audio.calls.clear();

    Start("straight.map", 0);
    UntilPlay();
    Step();
    EXPECT_EQ(mImpl->GetState(), 4) << "time 0: lost on the first play pass";
    EXPECT_EQ(audio.PassOf("bgm stop"), mPass);
}

TEST_F(MazeTest, TheClockTicksEvery22PassesOfPlay) {
    WriteMaze("far.map", {"###", "#e#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#S#", "###"});
    Start("far.map");
    UntilPlay();
    const int first = mPass + 1;
    for (int i = 0; i < 80; ++i)
        Step();
    std::vector<int> ticks;
    for (const auto& [pass, line] : audio.calls)
        if (line == "se play 21")
            ticks.push_back(pass - first + 1);
    EXPECT_EQ(ticks, (std::vector<int>{22, 44, 66}));
}

TEST_F(MazeTest, AMissingMapBlocksEverythingAndOnlyTimeEndsTheGame) {
    Start("no-such.map", 1);
    UntilPlay();
    for (int i = 0; i < 70 && mImpl->GetState() == 2; ++i)
        Step();
    EXPECT_EQ(mImpl->GetState(), 4);
    EXPECT_FALSE(mImpl->GetHero().IsAtGoal());
}

// The sprite of that name at a screen point, or null.
const PlayerSprite* SpriteAt(const PlayerView& view, const std::string& name, int x, int y) {
    for (const PlayerSprite& s : view.sprites)
        if (s.name == name && s.x == x && s.y == y)
            return &s;
    return nullptr;
}

// A player sees nothing of the field under the help picture; then the hero at the screen's centre facing
// his way and the cells around him where they are drawn (a step along +x is 32 right and 16 up, along +y 32
// right and 16 down). A goal far up the corridor comes into sight only as he nears it.
TEST_F(MazeTest, ThePlayerSeesTheCellsOnTheScreenOnly) {
    std::vector<std::string> rows = {"###", "#e#"};
    rows.insert(rows.end(), 26, "#.#");
    rows.insert(rows.end(), {"#S#", "###"});
    WriteMaze("corridor.map", rows);
    Start("corridor.map");
    PlayerView help;
    mImpl->DescribeForPlayer(help);
    EXPECT_TRUE(help.sprites.empty());
    UntilPlay();
    PlayerView start;
    mImpl->DescribeForPlayer(start);
    ASSERT_FALSE(start.sprites.empty());
    EXPECT_EQ(start.sprites[0].name, "hero");
    EXPECT_EQ(start.sprites[0].x, 320);
    EXPECT_EQ(start.sprites[0].y, 240);
    EXPECT_EQ(start.sprites[0].id, 2) << "facing -y";
    EXPECT_NE(SpriteAt(start, "floor", 320, 240), nullptr) << "the start cell";
    EXPECT_NE(SpriteAt(start, "wall", 288, 256), nullptr) << "the wall on his -x side";
    EXPECT_NE(SpriteAt(start, "floor", 288, 224), nullptr) << "the cell ahead";
    for (const PlayerSprite& s : start.sprites)
        EXPECT_NE(s.name, "goal") << "27 cells up: off the screen";
    // 18 cells up the corridor the goal is 9 cells ahead, on the screen.
    for (int i = 0; i < 18 * 16; ++i)
        Step();
    PlayerView near;
    mImpl->DescribeForPlayer(near);
    EXPECT_NE(SpriteAt(near, "goal", 320 - 9 * 32, 240 - 9 * 16), nullptr);
}

} // namespace
