// The play policies given a screen made up pass by pass: they act on what the screen shows and what they
// saw earlier, so a ball drawn shaken or hidden by a blink, a rabbit gone under the covers and books put
// away before the turn are played as a player plays them, and objects falling towards the climb hero are
// dodged as far as they have come into view and at the speeds they were watched falling, the maze is
// walked on the cells seen so far, the daruma watcher followed and hidden from by its poses and signs, the
// pitching gauge's marker pressed on its targets at the pace it was watched to rise, flies swatted where
// their watched flight takes them, and bugs caught where they fall, those seen rising included.
#include "game/minigames/common/QuarterField.h"
#include "game/minigames/daruma/DarumaCharacter.h"
#include "game/minigames/musi/BugCatcher.h"
#include "game/minigames/musi/FlyingBug.h"
#include "game/shell/SceneBase.h"
#include "tools/dwrun/policies/MinigamePolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A scene that shows whatever the test puts on it.
class ShownScene : public SceneBase {
public:
    int Init() override { return 0; }
    void Execute() override {}
    void DescribeForPlayer(PlayerView& out) override { out = view; }

    PlayerView view;
};

// The policy's own play starts on the third pass.
constexpr int kFirstPlayPass = 3;

struct BallCase {
    const char* name;
    int speed;
    bool shaken;
    // Drawn nowhere while the ball is at or left of this x (a blink; none: 0).
    int hiddenUpTo;
};

// The ball crosses from x 100 at a steady speed; the policy swings once, and the swing is judged one move
// after it was asked for, with the ball inside the hitting window 515-545.
TEST(PolicySightTest, BattingSwingsOnceWithTheBallInTheWindowAsDrawn) {
    const BallCase cases[] = {
        {"plain", 7, false, 0},       {"fast", 15, false, 0},      {"shaken", 9, true, 0},
        {"fast shaken", 13, true, 0}, {"blinking", 8, false, 500},
    };
    // Copies scattered within 20 pixels as the drawer scatters them, from a fixed sequence.
    const int offsets[] = {-20, 19, 3, -11, 14, -6, 8, -17, 0, 11, -3, 17, -14, 6, -9};
    for (const BallCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("batting-window");
        ShownScene scene;
        int swings = 0;
        int judgedAt = -1;
        int k = 0;
        for (int pass = kFirstPlayPass, x = 100; x < 640; ++pass, x += c.speed) {
            scene.view.sprites.clear();
            if (x > c.hiddenUpTo) {
                for (int copy = 0; copy < (c.shaken ? 3 : 1); ++copy, ++k) {
                    const int dx = c.shaken ? offsets[k % 15] : 0;
                    scene.view.AddSprite("ball", x + dx, 300 - dx);
                }
            }
            if (policy->Next(pass, &scene).left) {
                ++swings;
                judgedAt = x + c.speed;
            }
        }
        EXPECT_EQ(swings, 1);
        EXPECT_GE(judgedAt, 515);
        EXPECT_LE(judgedAt, 545);
    }
}

PlayerView Covers(int count) {
    PlayerView view;
    for (int i = 0; i < count; ++i)
        view.Add(100 + 40 * i, 200, PlayerTarget::Kind::kButton, i, "covers");
    return view;
}

// The points a policy presses the left button at over `passes` passes of the same screen.
std::vector<int> PressedAtX(MinigamePolicy& policy, ShownScene& scene, int& pass, int passes) {
    std::vector<int> xs;
    for (int i = 0; i < passes; ++i, ++pass) {
        const PolicyMouse mouse = policy.Next(pass, &scene);
        if (mouse.left)
            xs.push_back(mouse.x);
    }
    return xs;
}

// The rabbit jumps between covers in sight; on the turn only the covers show, and the policy presses on
// the one where it last saw the rabbit (the decoy policy where it last saw a decoy).
TEST(PolicySightTest, RabbitClicksWhereTheRabbitWasLastSeen) {
    for (const bool decoy : {false, true}) {
        SCOPED_TRACE(decoy ? "rabbit-decoy" : "rabbit");
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy(decoy ? "rabbit-decoy" : "rabbit");
        ShownScene scene;
        int pass = kFirstPlayPass;
        for (const int hole : {2, 7, 5}) {
            scene.view = PlayerView{};
            scene.view.AddSprite("rabbit", 100 + 40 * hole, 200, 1);
            scene.view.AddSprite("decoy", 100 + 40 * ((hole + 3) % 12), 200, 2);
            EXPECT_TRUE(PressedAtX(*policy, scene, pass, 4).empty()) << "no cover takes a click while they jump";
        }
        scene.view = Covers(12);
        const int expected = 100 + 40 * (decoy ? 8 : 5);
        EXPECT_EQ(PressedAtX(*policy, scene, pass, 3), std::vector<int>{expected});
    }
}

// The books are seen only while they are presented; on each turn the policy clicks the next of them
// from memory, one click a turn (the wrong policy the book after it).
TEST(PolicySightTest, LibraryAnswersFromTheBooksItSawPresented) {
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong ? "library-wrong" : "library-answers");
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy(wrong ? "library-wrong" : "library-answers");
        ShownScene scene;
        int pass = kFirstPlayPass;
        scene.view.AddSprite("book", 40, 438, 3);
        EXPECT_TRUE(PressedAtX(*policy, scene, pass, 5).empty());
        scene.view.AddSprite("book", 104, 438, 9);
        EXPECT_TRUE(PressedAtX(*policy, scene, pass, 5).empty());
        PlayerView turn;
        for (int book = 0; book < 10; ++book)
            turn.Add(32 + 64 * book, 438, PlayerTarget::Kind::kButton, book, "books");
        const int first = wrong ? 4 : 3;
        const int second = wrong ? 0 : 9;
        for (const int book : {first, second}) {
            scene.view = turn;
            EXPECT_EQ(PressedAtX(*policy, scene, pass, 6), std::vector<int>{32 + 64 * book})
                << "one click, however long the buttons stay";
            scene.view = PlayerView{};
            EXPECT_TRUE(PressedAtX(*policy, scene, pass, 3).empty());
        }
    }
}

// A climb screen: the hero drawn at x, and falling objects at (lane, y).
PlayerView ClimbScreen(int heroX, const std::vector<std::pair<int, int>>& objects) {
    PlayerView view;
    view.AddSprite("hero", heroX, 300);
    for (const auto& [lane, y] : objects)
        view.AddSprite("object", lane, y, 13);
    return view;
}

// Which button the climb policy clicks on a pass: 'L', 'R' or 0.
char ClimbClick(MinigamePolicy& policy, ShownScene& scene, int pass) {
    const PolicyMouse mouse = policy.Next(pass, &scene);
    return mouse.left ? 'L' : mouse.right ? 'R' : 0;
}

// One object of a wave in view and the other still above the screen: the free lane is not known yet, and
// the policy stays where it is; with both in view it heads for the lane they leave free.
TEST(PolicySightTest, ClimbWaitsForTheWholeWaveBeforeChoosingALane) {
    std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("climb-dodge");
    ShownScene scene;
    int pass = kFirstPlayPass;
    for (int y = -45; y < -30; y += 5, ++pass) {
        scene.view = ClimbScreen(320, {{420, y}});
        EXPECT_EQ(ClimbClick(*policy, scene, pass), 0) << "at y " << y;
    }
    scene.view = ClimbScreen(320, {{420, -30}, {320, -48}});
    EXPECT_EQ(ClimbClick(*policy, scene, pass), 'L');
}

// Going from the left lane to the free right one, the hero passes the centre lane, where an object falls.
// The two screens at the deciding pass are alike; only the fall watched before them differs: slow, the
// centre is crossed in time; fast, the policy waits. An object seen once is taken as fast.
TEST(PolicySightTest, ClimbEntersALaneOnlyWhenTheFallItWatchedLeavesTime) {
    struct Case {
        int speed;
        char clicks; // the first click over the passes, 0 for none
        int at;      // the pass of that click, counted from the first sighting
    };
    for (const Case c : {Case{2, 'R', 1}, Case{12, 0, 0}}) {
        SCOPED_TRACE(c.speed);
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("climb-dodge");
        ShownScene scene;
        char first = 0;
        int firstAt = -1;
        for (int i = 0; i < 3; ++i) {
            const int y = 110 - c.speed * (2 - i);
            scene.view = ClimbScreen(220, {{220, y}, {320, y + 10}});
            const char click = ClimbClick(*policy, scene, kFirstPlayPass + i);
            if (click != 0 && first == 0) {
                first = click;
                firstAt = i;
            }
        }
        EXPECT_EQ(first, c.clicks);
        if (c.clicks != 0) {
            EXPECT_EQ(firstAt, c.at);
        }
    }
}

// The hero is seen moving between lanes for ten passes after a click: the policy clicks again only once he
// stands in a lane, and goes on to the free lane a lane at a time. A click that never moved him is lost, and
// the policy clicks again.
TEST(PolicySightTest, ClimbMovesALaneAtATimeAndWaitsWhileTheHeroMoves) {
    for (const bool firstLost : {false, true}) {
        SCOPED_TRACE(firstLost ? "first click lost" : "every click taken");
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("climb-dodge");
        ShownScene scene;
        int heroX = 220;
        int y = -20;
        // The lane move now running: from, to and frames done (the game's ten-frame change).
        int from = 0, to = 0, done = 0;
        bool lost = firstLost;
        std::vector<std::pair<int, char>> clicks; // hero x at each click
        for (int pass = kFirstPlayPass; pass < kFirstPlayPass + 40; ++pass, y += 3) {
            scene.view = ClimbScreen(heroX, {{220, y}, {320, y + 20}});
            const char click = ClimbClick(*policy, scene, pass);
            if (click != 0) {
                clicks.emplace_back(heroX, click);
                EXPECT_EQ(to, 0) << "clicked while the hero moved, at x " << heroX;
                if (lost)
                    lost = false;
                else
                    from = heroX, to = heroX + (click == 'R' ? 100 : -100), done = 0;
            }
            if (to != 0) {
                heroX = from + (to - from) * ++done / 10;
                if (done == 10)
                    to = 0;
            }
        }
        std::vector<std::pair<int, char>> expected = {{220, 'R'}, {320, 'R'}};
        if (firstLost)
            expected.insert(expected.begin(), {220, 'R'});
        EXPECT_EQ(clicks, expected);
        EXPECT_EQ(heroX, 420);
    }
}

// A maze screen: the hero at the centre facing `direction`, standing at map pixel (hx, hy), and every cell
// of the rows as drawn ('#' wall, 'e' goal, '.' floor; '?' not on the screen).
PlayerView MazeScreen(const std::vector<std::string>& rows, int hx, int hy, int direction) {
    PlayerView view;
    view.AddSprite("hero", 320, 240, direction);
    for (int cy = 0; cy < int(rows.size()); ++cy) {
        for (int cx = 0; cx < int(rows[std::size_t(cy)].size()); ++cx) {
            const char look = rows[std::size_t(cy)][std::size_t(cx)];
            if (look == '?')
                continue;
            const int u = cx * 16 + 8 - hx;
            const int v = cy * 16 + 8 - hy;
            view.AddSprite(look == '#' ? "wall" : look == 'e' ? "goal" : "floor", 320 + 2 * (u + v), 240 + v - u);
        }
    }
    return view;
}

// The hero walks up (-y) the middle column into a fork. In the second half of his step into the fork's
// cell the policy holds the button that turns him towards the goal it has seen, or with none seen towards
// cells it has not seen; in the first half of a step it holds nothing. A goal seen a pass before and gone
// from the screen since is still headed for.
TEST(PolicySightTest, MazeSteersByTheCellsItHasSeen) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int hy;      // map y of the hero at column 2 (x 40)
        char button; // 'L', 'R' or 0
    };
    const std::vector<std::string> goalLeft = {"#####", "e...#", "##.##", "##.##", "#####"};
    const Case cases[] = {
        {"goal on the left", goalLeft, 16 + 11, 'L'},
        {"goal on the right", {"#####", "#...e", "##.##", "##.##", "#####"}, 16 + 11, 'R'},
        {"no goal: towards the unseen", {"#####", "#...?", "##.##", "##.##", "#####"}, 16 + 11, 'R'},
        {"no goal: the unseen on the left", {"#####", "?...#", "##.##", "##.##", "#####"}, 16 + 11, 'L'},
        {"first half of a step", goalLeft, 32 + 2, 0},
        {"before the fork: straight on", goalLeft, 32 + 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("maze-route");
        ShownScene scene;
        scene.view = MazeScreen(c.rows, 40, c.hy, 2);
        const PolicyMouse mouse = policy->Next(kFirstPlayPass, &scene);
        EXPECT_EQ(mouse.left, c.button == 'L');
        EXPECT_EQ(mouse.right, c.button == 'R');
    }
    SCOPED_TRACE("goal seen before");
    std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("maze-route");
    ShownScene scene;
    scene.view = MazeScreen(goalLeft, 40, 16 + 12, 2);
    static_cast<void>(policy->Next(kFirstPlayPass, &scene));
    // Now the goal is off the screen and a cell on the right not drawn: new to it, that cell would lead right.
    scene.view = MazeScreen({"#####", "?..?#", "##.##", "##.##", "#####"}, 40, 16 + 11, 2);
    EXPECT_TRUE(policy->Next(kFirstPlayPass + 1, &scene).left);
}

// A daruma screen: the hero and the watcher at map points of the path (x, y), drawn as the quarter view draws
// them (a step up the path 2 pixels left and 1 up, a step aside 2 right and 1 up), with their poses and the
// signs over their heads (0 none); the watcher left out when gone (y < 0); the goal cell at map (40, 24),
// unless it is off the screen.
struct DarumaFigure {
    int x, y, pose, sign;
};
PlayerView DarumaScreen(DarumaFigure hero, DarumaFigure watcher, bool goalShown = true) {
    PlayerView view;
    const auto add = [&view](const char* name, const DarumaFigure& f, int id) {
        const int sx = 100 + 2 * (f.x + f.y);
        const int sy = 100 + f.y - f.x;
        view.AddSprite(name, sx, sy, id);
        if (f.sign != 0)
            view.AddSprite("sign", sx + DarumaCharacter::kSignDx, sy + DarumaCharacter::kSignDy, f.sign);
    };
    add("hero", hero, hero.pose);
    if (watcher.y >= 0)
        add("watcher", watcher, watcher.pose);
    if (goalShown)
        add("goal", {40, 24, 0, 0}, 0);
    return view;
}

// What the daruma policy does on a screen: follows the watcher two cells back (the left button) while it
// walks, hides (the right button) on its warning sign, while it looks back and when it nears the goal, and
// stays put once hidden or on its way to hide; with the watcher gone it walks on. Once the hero is near
// enough the goal (200 pixels up the path) to wait hidden for the watcher to go, he hides and waits.
TEST(PolicySightTest, DarumaFollowsAndHidesByWhatTheFiguresShow) {
    using QuarterField::kMinusX;
    using QuarterField::kMinusY;
    using QuarterField::kPlusY;
    constexpr int kWalking = DarumaCharacter::kWalkingPose;
    const DarumaFigure onPath{40, 400, kMinusY + kWalking, 0};
    struct Case {
        const char* name;
        DarumaFigure hero, watcher;
        char button; // 'L', 'R' or 0
    };
    const Case cases[] = {
        {"far behind: follow", onPath, {40, 360, kMinusY + kWalking, 0}, 'L'},
        {"two cells behind: wait", onPath, {40, 370, kMinusY + kWalking, 0}, 0},
        {"the warning sign: hide", onPath, {40, 360, kMinusY + kWalking, 3}, 'R'},
        {"looking back: hide", onPath, {40, 360, kPlusY, 0}, 'R'},
        {"on the way to hide", {40, 410, kPlusY + kWalking, 6}, {40, 360, kMinusY + kWalking, 3}, 0},
        {"hidden beside the path", {56, 408, kMinusX, 0}, {40, 360, kPlusY, 0}, 0},
        {"near the goal: hide before its last look",
         {40, 110, kMinusY + kWalking, 0},
         {40, 64, kMinusY + kWalking, 0},
         'R'},
        {"the watcher not yet near the goal, the hero too far to wait",
         {40, 260, kMinusY + kWalking, 0},
         {40, 65, kMinusY + kWalking, 0},
         'L'},
        {"near enough the goal to wait hidden",
         {40, 224, kMinusY + kWalking, 0},
         {40, 190, kMinusY + kWalking, 0},
         'R'},
        {"a pixel too far to wait", {40, 225, kMinusY + kWalking, 0}, {40, 191, kMinusY + kWalking, 0}, 'L'},
        {"waiting hidden while the watcher walks on", {56, 216, kMinusX, 0}, {40, 150, kMinusY + kWalking, 0}, 0},
        {"hidden far from the goal, the watcher walks on: back to the path",
         {56, 408, kMinusX, 0},
         {40, 300, kMinusY + kWalking, 0},
         'L'},
        {"the watcher gone: on to the goal", {56, 408, kMinusX, 0}, {40, -1, 0, 0}, 'L'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("daruma-follow");
        ShownScene scene;
        scene.view = DarumaScreen(c.hero, c.watcher);
        const PolicyMouse mouse = policy->Next(kFirstPlayPass, &scene);
        EXPECT_EQ(mouse.left, c.button == 'L');
        EXPECT_EQ(mouse.right, c.button == 'R');
    }
}

// With the goal off the screen the daruma policy reckons the watcher's climb from where it last saw the goal,
// a pixel for every pass the watcher walks, and hides to wait once the hero, kept 30 pixels behind it, is
// near enough the goal; the screen before the field is first drawn (both figures at the corner, the goal
// where the cells are) teaches it nothing.
TEST(PolicySightTest, DarumaReckonsTheWatchersClimbWithTheGoalOffTheScreen) {
    using QuarterField::kMinusY;
    constexpr int kWalkingPose = kMinusY + DarumaCharacter::kWalkingPose;
    std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("daruma-follow");
    ShownScene scene;
    int pass = kFirstPlayPass;
    scene.view.AddSprite("hero", 0, 0, kWalkingPose);
    scene.view.AddSprite("watcher", 0, 0, kWalkingPose);
    scene.view.AddSprite("goal", 128, 100);
    const PolicyMouse unshown = policy->Next(pass++, &scene);
    EXPECT_FALSE(unshown.left || unshown.right);
    // Seen 276 pixels from the goal, the hero 306.
    scene.view = DarumaScreen({40, 330, kWalkingPose, 0}, {40, 300, kWalkingPose, 0});
    EXPECT_FALSE(policy->Next(pass++, &scene).right);
    // The figures keep their places on the screen as the camera follows them.
    scene.view = DarumaScreen({40, 330, kWalkingPose, 0}, {40, 300, kWalkingPose, 0}, false);
    for (int climbed = 1; climbed < 106; ++climbed) {
        SCOPED_TRACE(climbed);
        ASSERT_FALSE(policy->Next(pass++, &scene).right);
    }
    EXPECT_TRUE(policy->Next(pass++, &scene).right);
}

// The gauge's marker rises from the bottom cell (y 420) at a steady pace it is drawn truncated at, first seen
// a step after it started; a press is taken a step after the pass that made it and leaves a mark where the
// marker then stood. At every pace the three presses stand exactly on the targets, and a waiting pitch is
// started with one click.
TEST(PolicySightTest, GaugePressesOnTheTargetsAtThePaceItWatched) {
    for (const int frames : {380, 260, 200, 160, 760, 190}) {
        SCOPED_TRACE(frames);
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("gauge-perfect");
        ShownScene scene;
        std::vector<int> presses;
        const auto screen = [&](int step) {
            PlayerView view;
            view.AddSprite("pitcher", 411, 227, step < 0 ? 0 : 1);
            for (int k = 0; k < 11; ++k)
                view.AddSprite("gauge-cell", 600, 420 - 38 * k, k == 4 || k == 7 || k == 9 ? 0 : 1);
            for (const int y : presses)
                view.AddSprite("press-mark", 600, y);
            if (step >= 0)
                view.AddSprite("marker", 600, static_cast<int>(420.0f + -380.0f * float(step) / float(frames)));
            return view;
        };
        int pass = kFirstPlayPass;
        scene.view = screen(-1);
        ASSERT_TRUE(policy->Next(pass++, &scene).left) << "the pitch waits";
        scene.view = screen(-1);
        ASSERT_FALSE(policy->Next(pass++, &scene).left);
        for (int step = 1; step <= frames && presses.size() < 3; ++step, ++pass) {
            scene.view = screen(step);
            if (policy->Next(pass, &scene).left)
                presses.push_back(static_cast<int>(420.0f + -380.0f * float(step + 1) / float(frames)));
        }
        EXPECT_EQ(presses, (std::vector<int>{268, 154, 78}));
    }
}

// Flies crossing the screen at steady speeds: a fly seen once is not swung at; one seen twice is, where it will
// be two steps on, and the release comes where the press was. A fly swung at is left alone a while: the next
// swing goes to the other fly. A fly whose next place lies off the screen is not swung at.
TEST(PolicySightTest, SwatHitsWhereTheWatchedFlightLeadsAndTakesTurns) {
    std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("swat");
    ShownScene scene;
    struct Fly {
        int x, y, vx, vy;
    };
    std::vector<Fly> flies = {{100, 100, 5, 0}, {400, 300, 0, -4}, {630, 200, 6, 0}};
    const auto show = [&] {
        scene.view = PlayerView{};
        for (const Fly& f : flies)
            scene.view.AddSprite("fly", f.x, f.y);
    };
    const auto fly = [&] {
        for (Fly& f : flies)
            f.x += f.vx, f.y += f.vy;
    };
    int pass = kFirstPlayPass;
    show();
    EXPECT_FALSE(policy->Next(pass++, &scene).left) << "no speed seen yet";
    std::vector<std::pair<int, int>> swings;
    bool pressed = false;
    for (int i = 0; i < 8; ++i, ++pass) {
        fly();
        show();
        const PolicyMouse mouse = policy->Next(pass, &scene);
        if (pressed) {
            EXPECT_FALSE(mouse.left);
            EXPECT_EQ(std::pair(mouse.x, mouse.y), swings.back()) << "released where it pressed";
        }
        if (mouse.left)
            swings.emplace_back(mouse.x, mouse.y);
        pressed = mouse.left;
    }
    ASSERT_GE(swings.size(), 2u);
    EXPECT_EQ(swings[0], std::pair(100 + 5 * 3, 100)) << "the first fly, two steps on";
    EXPECT_EQ(swings[1], std::pair(400, 300 - 4 * 5)) << "then the other one";
    for (const auto& [x, y] : swings)
        EXPECT_LT(x, 640) << "the fly leaving the screen is let go";
}

// A bug screen: the catcher at x, falling bugs and rising ones at (x, y, kind).
struct Bug {
    int x, y, kind;
};
PlayerView BugScreen(int catcherX, const std::vector<Bug>& falling, const std::vector<Bug>& rising = {}) {
    PlayerView view;
    view.AddSprite("catcher", catcherX, BugCatcher::kY);
    for (const Bug& b : falling)
        view.AddSprite("bug", b.x, b.y, b.kind);
    for (const Bug& b : rising)
        view.AddSprite("rising-bug", b.x, b.y, b.kind);
    return view;
}

// Which way the catcher is sent on a pass: 'L', 'R' or 0.
char CatcherMove(MinigamePolicy& policy, ShownScene& scene, int pass) {
    const PolicyMouse mouse = policy.Next(pass, &scene);
    return mouse.left ? 'L' : mouse.right ? 'R' : 0;
}

// The catcher goes for a good bug falling on the right once it has seen it fall a step; it steps away from a
// bad one falling onto it, in time; a good bug seen rising on the left is waited for on the left, where it comes back
// down.
TEST(PolicySightTest, MusiCatchGoesForGoodBugsFallingAndRisenAndAwayFromBadOnes) {
    const int centre = (BugCatcher::kLeftmost + BugCatcher::kRightmost) / 2;
    {
        SCOPED_TRACE("a good bug falling on the right");
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("musi-catch");
        ShownScene scene;
        scene.view = BugScreen(centre, {{centre + 150, 100, FlyingBug::kGood}});
        EXPECT_EQ(CatcherMove(*policy, scene, kFirstPlayPass), 0) << "its speed is not known yet";
        scene.view = BugScreen(centre, {{centre + 150, 106, FlyingBug::kGood}});
        EXPECT_EQ(CatcherMove(*policy, scene, kFirstPlayPass + 1), 'R');
    }
    {
        SCOPED_TRACE("a bad bug falling onto the catcher");
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("musi-catch");
        ShownScene scene;
        int pass = kFirstPlayPass;
        int x = centre;
        const int bugX = centre + 5;
        int y = 200;
        // The net takes a bug within 35 pixels of its middle, from 30 pixels above its row.
        for (; y < BugCatcher::kY - 30; y += 10) {
            scene.view = BugScreen(x, {{bugX, y, FlyingBug::kBad}});
            const char move = CatcherMove(*policy, scene, pass++);
            x += move == 'L' ? -BugCatcher::kStep : move == 'R' ? BugCatcher::kStep : 0;
        }
        EXPECT_GT(std::abs(x - bugX), 35) << "the bad bug lands beside the net";
    }
    {
        SCOPED_TRACE("a good bug seen rising on the left");
        std::unique_ptr<MinigamePolicy> policy = CreateMinigamePolicy("musi-catch");
        ShownScene scene;
        int pass = kFirstPlayPass;
        // A good bug's fall watched once, far off on the right and low: the speed of its kind.
        scene.view = BugScreen(centre, {{centre + 240, 460, FlyingBug::kGood}});
        static_cast<void>(policy->Next(pass++, &scene));
        scene.view = BugScreen(centre, {{centre + 240, 466, FlyingBug::kGood}});
        static_cast<void>(policy->Next(pass++, &scene));
        const int riseX = centre - 200;
        int lefts = 0;
        for (int y = 200; y > -20; y -= 5) {
            scene.view = BugScreen(centre, {}, {{riseX, y, FlyingBug::kGood}});
            lefts += CatcherMove(*policy, scene, pass++) == 'L';
        }
        // Gone above the screen: still expected back on the left.
        for (int i = 0; i < 5; ++i) {
            scene.view = BugScreen(centre, {});
            lefts += CatcherMove(*policy, scene, pass++) == 'L';
        }
        EXPECT_GT(lefts, 0) << "the catcher heads for where the bug rose";
        std::unique_ptr<MinigamePolicy> unseen = CreateMinigamePolicy("musi-catch");
        scene.view = BugScreen(centre, {});
        EXPECT_EQ(CatcherMove(*unseen, scene, kFirstPlayPass), 0) << "nothing seen: it waits in the middle";
    }
}

} // namespace
