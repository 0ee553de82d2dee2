// The play policies given a screen made up pass by pass: they act on what the screen shows and what they
// saw earlier, so a ball drawn shaken or hidden by a blink, a rabbit gone under the covers and books put
// away before the turn are played as a player plays them.
#include "game/shell/SceneBase.h"
#include "tools/dwrun/policies/MinigamePolicy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

} // namespace
