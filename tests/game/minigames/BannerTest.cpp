// The banners and panels: when each caption reports finished and plays its sounds, where the letters rest,
// the START trails, the help picture's fade and the rolling counter's value.
#include "MinigameFixture.h"

#include "game/minigames/common/FailureBanner.h"
#include "game/minigames/common/PicturePanel.h"
#include "game/minigames/common/RollingCounter.h"
#include "game/minigames/common/StartBanner.h"
#include "game/minigames/common/SuccessBanner.h"

namespace {

using namespace mgtest;

// Fixture for the caption and panel tests; its helper drives a caption one Move at a time and
// stamps the shared audio recorder with the call number, so each recorded sound carries the Move
// call that played it.
class BannerTest : public MinigameFixture {
protected:
    // Calls Move until the caption reports finished (at most limit calls); the number of calls.
    int CallsUntilFinished(MinigameCaption& caption, int limit = 1000) {
        // Counting starts at 1, so the returned number equals the number of Move calls made,
        // including the one that finished the caption.
        for (int call = 1; call <= limit; ++call) {
            // Set before Move so any sound played inside this Move is recorded as {call, line};
            // CaptionTable's expected pairs depend on this order.
            audio.pass = call;
            caption.Move();
            // Checked after Move, so a caption already finished on its first call returns 1, never
            // 0.
            if (caption.IsFinished())
                return call;
        }
        // Reached only when limit calls pass without finishing; the -1 then fails any comparison
        // with a positive count.
        return -1;
    }
};

// Each caption is started and moved until finished; the count of Move calls and the sounds with
// the call that played them must match its row.
TEST_F(BannerTest, CaptionTable) {
    struct Case {
        const char* name;
        int calls;
        std::vector<std::pair<int, std::string>> sounds; // {call, line}
    };
    StartBanner start;
    SuccessBanner success;
    FailureBanner failure;
    FailureBanner delayed;
    start.SetSounds(&audio, 15, 16);
    success.SetSound(&audio, 17);
    failure.SetSound(&audio, 18);
    delayed.SetSound(&audio, 18);
    // The delay shifts everything by 60 calls: the sound moves from call 1 to call 61, and the
    // finish from 290 to 350.
    delayed.SetDelay(60);
    // START plays two sounds, one on its first call and one on the call it finishes (201); the
    // banners play one each, on their first call.
    const std::pair<MinigameCaption*, Case> cases[] = {
        {&start, {"START", 201, {{1, "se play 15"}, {201, "se play 16"}}}},
        {&success, {"success", 202, {{1, "se play 17"}}}},
        {&failure, {"failure", 290, {{1, "se play 18"}}}},
        {&delayed, {"failure with delay 60", 350, {{61, "se play 18"}}}},
    };
    for (const auto& [caption, c] : cases) {
        // All four captions share one recorder, so it is emptied before each case.
        audio.calls.clear();
        ASSERT_EQ(caption->Start(1, 1, false), 0);
        EXPECT_EQ(CallsUntilFinished(*caption), c.calls) << c.name;
        EXPECT_EQ(audio.calls, c.sounds) << c.name;
    }
}

TEST_F(BannerTest, LettersRestWhereTheirLastShownKeyEnds) {
    StartBanner start;
    SuccessBanner success;
    FailureBanner failure;
    ASSERT_EQ(start.Start(1, 1, false), 0);
    ASSERT_EQ(success.Start(1, 1, false), 0);
    ASSERT_EQ(failure.Start(1, 1, false), 0);
    // 150 Moves is fewer than any finish count in the table (201, 202, 290), so every caption is
    // still on screen.
    for (int i = 0; i < 150; ++i) {
        start.Move();
        success.Move();
        failure.Move();
    }
    // GetPosition fills x and y through references; the lambda returns them as a pair so whole
    // positions compare at once.
    const auto at = [](const MinigameCaption& c, int k) {
        int x = 0, y = 0;
        c.GetLetter(k).GetPosition(x, y);
        return std::pair{x, y};
    };
    // START letters sit 96 pixels apart; 128 and 512 are symmetric about x 320. The six success
    // letters, from 80 to 560, are centred on 320 as well.
    const int startX[] = {128, 224, 320, 416, 512};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(at(start, k), std::pair(startX[k], 233)) << "START letter " << k;
    const int successX[] = {80, 176, 272, 368, 464, 560};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(at(success, k), std::pair(successX[k], 233)) << "success letter " << k;
    // Falling to 288 (336), rising towards 192 (288) over 10 frames: the last shown value of the rise.
    const int failureX[] = {176, 272, 368, 462};
    // Letters k and k + 4 share an x: an upper row at y 202 and a lower row at y 293.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(at(failure, k), std::pair(failureX[k], 202)) << "failure upper letter " << k;
        EXPECT_EQ(at(failure, k + 4), std::pair(failureX[k], 293)) << "failure lower letter " << k;
    }
    // After 150 Moves all eight failure letters show index 2.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(failure.GetLetter(k).GetIndex(), 2);
}

TEST_F(BannerTest, StartTrailsStopOffScreenAndShrinkAway) {
    StartBanner start;
    ASSERT_EQ(start.Start(1, 1, false), 0);
    // 201 Moves is START's finish count from CaptionTable; each trail is still on at that point.
    for (int i = 0; i < 201; ++i)
        start.Move();
    ASSERT_TRUE(start.IsFinished());
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(start.GetLetter(k).GetTrail()) << k;
    // Letter 2 flies up to y -128 over 40 frames: at counter 27 it is at y -8, off the screen; the Move that
    // sees it there (the 27th after the banner finished) switches its trail off.
    std::size_t longest = 0;
    // For 26 more Moves letter 2 still has its trail. The longest history seen is kept to check
    // growth later.
    for (int i = 0; i < 26; ++i) {
        start.Move();
        longest = std::max(longest, start.GetLetter(2).GetHistory().size());
    }
    EXPECT_TRUE(start.GetLetter(2).GetTrail());
    start.Move();
    EXPECT_FALSE(start.GetLetter(2).GetTrail()) << "switched off once its position left the screen";
    const std::size_t before = start.GetLetter(2).GetHistory().size();
    // Once the trail is off, each Move drops one entry from the history instead of adding one.
    start.Move();
    EXPECT_EQ(start.GetLetter(2).GetHistory().size(), before - 1);
    // 100 more Moves are enough for every letter to switch its trail off and empty its history.
    for (int i = 0; i < 100; ++i)
        start.Move();
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(start.GetLetter(k).GetTrail()) << k;
        EXPECT_TRUE(start.GetLetter(k).GetHistory().empty()) << k;
    }
    // The history grew to at least 26 entries while the trail was on.
    EXPECT_GE(longest, 26u);
}

TEST_F(BannerTest, HelpPictureFades) {
    WritePicture("help.dgf", 640, 480, 0xFF102030u);
    PicturePanel help;
    help.Load("help.dgf");
    ASSERT_TRUE(help.IsLoaded());
    ASSERT_EQ(help.Start(1, 1, false), 0);
    EXPECT_FLOAT_EQ(help.GetDrawAlpha(), 1.0f);
    help.Move();
    EXPECT_FLOAT_EQ(help.GetDrawAlpha(), 1.0f) << "shown until a fade starts";
    // Starting a fade does not change alpha until Move runs. Halfway through 36 frames (18 Moves)
    // alpha is 0.5; after all 36 it is below zero.
    help.StartFade(36);
    EXPECT_FLOAT_EQ(help.GetDrawAlpha(), 1.0f);
    for (int i = 0; i < 18; ++i)
        help.Move();
    EXPECT_FLOAT_EQ(help.GetDrawAlpha(), 0.5f);
    for (int i = 0; i < 18; ++i)
        help.Move();
    EXPECT_LT(help.GetDrawAlpha(), 0.0f) << "invisible once the fade is over";

    PicturePanel gone;
    gone.Load("help.dgf");
    // A fade of 0 takes alpha below zero without any Move, and a panel at that alpha records no
    // draw.
    gone.StartFade(0);
    EXPECT_LT(gone.GetDrawAlpha(), 0.0f) << "a fade of 0 hides it at once";
    // The device records are cleared here only. The check on the missing picture below still works
    // because the faded panel drew nothing.
    Device()->ClearRecords();
    gone.Draw();
    EXPECT_TRUE(Device()->Draws().empty());

    PicturePanel missing;
    // The load result is not checked; the panel only has to draw nothing.
    missing.Load("no-such-help.dgf");
    missing.Draw();
    EXPECT_TRUE(Device()->Draws().empty()) << "a missing picture draws nothing";
}

TEST_F(BannerTest, RollingCounterValues) {
    RollingCounter counter;
    // Setup takes 60 units of 60 elapsed each. The value is units minus whole units elapsed: 59
    // elapsed gives 60 - 0 = 60, 60 gives 59, 3599 gives 60 - 59 = 1, and 3600 gives 0.
    ASSERT_EQ(counter.Setup("micomsys.spr", 19, 60, 60), 0);
    const std::pair<int, int> table[] = {{0, 60}, {59, 60}, {60, 59}, {3599, 1}, {3600, 0}};
    for (const auto& [elapsed, value] : table) {
        counter.SetElapsed(elapsed);
        EXPECT_EQ(counter.GetValue(), value) << "elapsed " << elapsed;
    }
    counter.SetElapsed(0);
    // The running flag is a public field; Move advances the count only while it is set.
    counter.running = true;
    // 3600 Moves from 0 use up all 60 units of 60; the counter clears running itself.
    for (int i = 0; i < 3600; ++i)
        counter.Move();
    EXPECT_FALSE(counter.running) << "stops itself at the end of its time";
    EXPECT_EQ(counter.GetValue(), 0);

    RollingCounter none;
    // With 0 units the value is 0 right after Setup, and the first Move stops it.
    ASSERT_EQ(none.Setup("micomsys.spr", 19, 0, 60), 0);
    EXPECT_EQ(none.GetValue(), 0);
    none.running = true;
    none.Move();
    EXPECT_FALSE(none.running) << "0 units: stops on its first move";
    EXPECT_EQ(none.GetValue(), 0);
}

TEST_F(BannerTest, CounterDigitsAreRightAlignedToItsPoint) {
    RollingCounter counter;
    ASSERT_EQ(counter.Setup("micomsys.spr", 19, 12, 60), 0);
    // With the point at x 640, the two digits of 12 must end near 632, which is the right-aligned
    // edge less the cells' 8-pixel centre origin.
    counter.SetPosition(640, 32);
    counter.visible = true;
    Device()->ClearRecords();
    counter.Draw();
    ASSERT_EQ(Device()->Draws().size(), 2u) << "two digits for 12";
    float right = 0;
    // The right edge is the largest vertex x over both digit draws.
    for (const auto& draw : Device()->Draws())
        for (const auto& v : draw.vertices)
            right = std::max(right, v.x);
    // The digits end at x; the fixture's cells have their origin at their centre, 8 pixels in.
    EXPECT_NEAR(right, 632.0f, 1.0f);
}

} // namespace
