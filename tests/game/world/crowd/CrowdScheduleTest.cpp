// The crowd with schedules and story hooks: lines rebuilt every morning, the 16:00 moves appended behind
// what is queued, the evening wanderer, the people sent away by the story, and the milestone mails.

#include "game/world/actions/PathWalkActions.h"
#include "game/world/actions/WaitActions.h"
#include "game/world/characters/RTChara191.h"
#include "game/world/characters/RTChara266.h"
#include "game/world/characters/RTChara327.h"
#include "game/world/characters/RTChara422.h"
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

using behaviourtest::BehaviourWorld;

TEST(LineTest, LinesAreRebuiltEveryMorning) {
    BehaviourWorld world({152, 155, 163});
    // Running into the day first gives the line time to move, so the tiles checked below come from
    // the day start itself and not from a freshly built world.
    world.RunUntil(5000);
    world.StartDay(1);
    struct Expect {
        int id;
        int x, y;
        std::size_t queued; // the opening moves behind the day start's FinishMove
    };
    // 152: column 0 at position 0; 155: column 1 at position 0; 163: position 0 of the line of three.
    for (const Expect& e : {Expect{152, 68, 41, 2}, Expect{155, 67, 41, 2}, Expect{163, 62, 49, 6}}) {
        EXPECT_EQ(world.TileX(e.id), e.x) << e.id;
        EXPECT_EQ(world.TileY(e.id), e.y) << e.id;
        EXPECT_EQ(world.Object(e.id)->GetActionCount(), e.queued) << e.id;
    }
    // 152 begins the day busy with step 1; the next test sees it drop to 0 once the wait at the
    // front of the line is over.
    EXPECT_EQ(world.State(152).step, 1);
}

TEST(LineTest, TheFrontOfTheLineWalksAwayToRow10) {
    BehaviourWorld world({152});
    world.StartDay(1);
    world.RunFrames(403); // the 400-frame wait at the front
    // Once the front wait ends, the step is 0 and the walk to row 10 runs at speed 10; the walk
    // back checked below is at speed 24 with step 1 again.
    EXPECT_EQ(world.State(152).step, 0);
    EXPECT_EQ(world.State(152).speed, 10);
    // Row 10 reached, it turns back at once toward the end of the line.
    for (int frame = 0; frame < 5000 && world.TileY(152) != 10; ++frame) {
        world.RunFrames(1);
    }
    // The column stays 68, the same x that LineTest gives 152 at the front of the line.
    EXPECT_EQ(world.TileX(152), 68);
    EXPECT_EQ(world.TileY(152), 10);
    world.RunFrames(30);
    EXPECT_EQ(world.State(152).step, 1);
    EXPECT_EQ(world.State(152).speed, 24);
}

TEST(GroupMoveTest, At16TheMoveIsAppendedBehindWhatIsQueued) {
    BehaviourWorld world({190, 191, 193});
    // 35990 is ten frames before 36000, the 16:00 frame, so the 100-frame waits queued next are
    // still running when the move is added.
    world.RunUntil(35990);
    for (int id : {190, 191, 193}) {
        world.Object(id)->DropActions();
        world.Object(id)->Wait(100);
    }
    world.RunUntil(36001);
    for (int id : {190, 191, 193}) {
        ASSERT_TRUE(world.Object(id)->HasActions()) << id;
        // The wait is still at the front, so the 16:00 move was put behind it and did not replace
        // the queue.
        EXPECT_NE(dynamic_cast<const WaitAction*>(world.Object(id)->GetActions().front().Get()), nullptr) << id;
        // More than two actions means at least two moves were queued behind the single wait.
        EXPECT_GT(world.Object(id)->GetActionCount(), 2u) << id;
    }
    // While the group moves, 193 is busy and shows no icon; the next day start puts icon 1 back.
    EXPECT_EQ(world.State(193).step, 1);
    EXPECT_EQ(world.State(193).icon, 0);
    // By 40000 all three are in place 18, and 190 stands on (20, 20) facing direction 2.
    world.RunUntil(40000);
    EXPECT_EQ(world.State(190).place, 18);
    EXPECT_EQ(world.TileX(190), 20);
    EXPECT_EQ(world.TileY(190), 20);
    EXPECT_EQ(world.State(190).direction, 2);
    EXPECT_EQ(world.State(191).place, 18);
    EXPECT_EQ(world.State(191).icon, 1);
    EXPECT_EQ(world.State(193).place, 18);
    // The day start undoes the move: 190 is back in place 2 without any frames being run.
    world.StartDay(1);
    EXPECT_EQ(world.State(190).place, 2);
    EXPECT_EQ(world.State(193).icon, 1);
}

TEST(GroupMoveTest, TalkEventsByPlaceAndStep) {
    BehaviourWorld world({191, 192, 193});
    world.RunFrames(1);
    // 191 has its queue dropped so that it is idle when asked; the queued wait further down shows
    // that a busy 191 answers -1.
    world.Object(191)->DropActions();
    EXPECT_EQ(world.Talk(191), 75);
    EXPECT_EQ(world.Talk(193), 74);
    EXPECT_EQ(world.Talk(192), 78);
    // Companion 8 changes only 192's answer, from 78 to 79.
    world.SetCompanion(8);
    EXPECT_EQ(world.Talk(192), 79);
    // Kept: in place 18 the answer draws a random number each time it is asked.
    world.State(191).place = 18;
    // The draw 1 answers 77 and the draw 0 answers 76, one draw per call, as the count check after
    // them shows.
    world.Random().Script({1, 0});
    const std::size_t drawn = world.Random().Drawn();
    EXPECT_EQ(world.Talk(191), 77);
    EXPECT_EQ(world.Talk(191), 76);
    EXPECT_EQ(world.Random().Drawn(), drawn + 2);
    world.Object(191)->Wait(5);
    EXPECT_EQ(world.Talk(191), -1);
    // Step 1 silences 193 as well, even though it is not otherwise busy.
    world.State(193).step = 1;
    EXPECT_EQ(world.Talk(193), -1);
}

TEST(EveningWandererTest, WithoutCompanion32ItSpeedsUpAt1730) {
    BehaviourWorld world({266});
    // At 300 frames a minute from 14:00, 63000 is 17:30; 62999 is the last frame before it.
    world.RunUntil(62999);
    EXPECT_EQ(world.State(266).step, 0);
    for (int frame = 0; frame < 3000 && world.State(266).step == 0; ++frame) {
        world.RunFrames(1);
    }
    EXPECT_EQ(world.State(266).step, 1);
    EXPECT_EQ(world.State(266).speed, 8);
    // Frame 63000 itself does not count as after 17:30, so the speed-up comes at 63001 at the
    // earliest.
    EXPECT_GE(world.Frame(), 63001);
    EXPECT_EQ(world.Talk(266), 123);
    // 72000 is 18:00, the end of the day; without companion 32 it is still in place 9 then.
    world.RunUntil(72000);
    EXPECT_EQ(world.State(266).place, 9);
    // The next day start resets it to step 0 and speed 24.
    world.StartDay(1);
    EXPECT_EQ(world.State(266).step, 0);
    EXPECT_EQ(world.State(266).speed, 24);
}

TEST(EveningWandererTest, WithCompanion32ItLeavesAtTheFirstIdleFrameAfter17) {
    BehaviourWorld world({266});
    world.SetCompanion(32);
    world.StartDay(1);
    // 54000 is 17:00; after it, the first idle frame sets step 2 and it leaves, and by 60000 it is
    // in place 0.
    world.RunUntil(54000);
    EXPECT_EQ(world.State(266).step, 0);
    for (int frame = 0; frame < 3000 && world.State(266).step == 0; ++frame) {
        world.RunFrames(1);
    }
    EXPECT_EQ(world.State(266).step, 2);
    world.RunUntil(60000);
    EXPECT_EQ(world.State(266).place, 0);
    // Kept away while ADV 1072 is played and 1073 is not.
    world.SetAdvPlayed(1072);
    // With 1072 played and 1073 not, the day start keeps step 2.
    world.StartDay(2);
    EXPECT_EQ(world.State(266).step, 2);
    world.SetAdvPlayed(1073);
    world.StartDay(3);
    EXPECT_EQ(world.State(266).step, 0);
    EXPECT_EQ(world.State(266).place, 9);
}

TEST(EveningWandererTest, Parameter75KeepsItWandering) {
    BehaviourWorld world({266});
    world.SetCompanion(32);
    world.SetParam(75, 1);
    world.StartDay(1);
    world.RunUntil(72000);
    EXPECT_EQ(world.State(266).step, 0);
    EXPECT_EQ(world.State(266).place, 9);
    // Message 270 clears the icon; once ADV 270 has been played, it also stops answering talk.
    world.Message(266, 270);
    EXPECT_EQ(world.State(266).icon, 0);
    world.SetAdvPlayed(270);
    EXPECT_EQ(world.Talk(266), -1);
}

TEST(SentAwayTest, Type327IsOffTheMapUntil1072) {
    BehaviourWorld world({327});
    // Message 517 acts at once: no frame is run before place 0 and step 2 are checked.
    world.Message(327, 517);
    EXPECT_EQ(world.State(327).place, 0);
    EXPECT_EQ(world.State(327).step, 2);
    world.StartDay(1);
    world.RunUntil(64000);
    EXPECT_EQ(world.State(327).place, 0);
    world.StartDay(2);
    EXPECT_EQ(world.State(327).place, 0);
    // Message 1072 brings it back at once onto (30, 30) in place 9 with step 3, and the world's
    // invariants still hold in that state.
    world.Message(327, 1072);
    EXPECT_EQ(world.State(327).place, 9);
    EXPECT_EQ(world.TileX(327), 30);
    EXPECT_EQ(world.TileY(327), 30);
    EXPECT_EQ(world.State(327).step, 3);
    EXPECT_TRUE(world.CheckInvariants().empty());
    world.StartDay(3);
    EXPECT_EQ(world.State(327).step, 0);
    EXPECT_EQ(world.State(327).place, 9);
}

TEST(SentAwayTest, Type327GathersLateOnceADV268WasPlayedAtTheDayStart) {
    BehaviourWorld world({327});
    // ADV 268 must already be played when the day starts, because the day start is where the
    // object records it.
    world.SetAdvPlayed(268);
    world.StartDay(1);
    EXPECT_TRUE(world.As<RTChara327>(327).SawEvent268());
    // Step 0 through 63900 and step 1 one frame later, with a path walk to (10, 7) at the front of
    // the queue.
    world.RunUntil(63900);
    EXPECT_EQ(world.State(327).step, 0);
    world.RunFrames(1);
    EXPECT_EQ(world.State(327).step, 1);
    ASSERT_TRUE(world.Object(327)->HasActions());
    const auto* walk = dynamic_cast<const WalkPathAction*>(world.Object(327)->GetActions().front().Get());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->GetTarget(), (TilePoint{10, 7}));
}

// --- The milestone mails ----------------------------------------------------------------------------------

namespace {

// Sets the milestone's value to 1 before queueing, so a delivered mail shows as that value moving
// on to 2.
void QueueLikeTheRules(BehaviourWorld& world, int param, void (*queue)(RTChara*)) {
    world.SetParam(param, 1);
    queue(world.Object(422));
}

} // namespace

TEST(MilestoneMailTest, OneMail3001FramesLaterWithItsValueDelivered) {
    BehaviourWorld world({422});
    world.RunUntil(300);
    QueueLikeTheRules(world, 8, &RTChara422::QueueMail1);
    EXPECT_EQ(world.State(422).step, 1);
    // 3000 frames after queueing nothing has been posted yet and the value is still 1; the 3001st
    // frame posts the mail.
    world.RunFrames(3000);
    EXPECT_TRUE(world.Game().GetMails().empty());
    EXPECT_EQ(world.Block().GetParam(8), 1);
    world.RunFrames(1);
    ASSERT_EQ(world.Game().GetMails().size(), 1u);
    const MailRecord& mail = world.Game().GetMails()[0];
    EXPECT_EQ(mail.text, RTChara422::MailText(1));
    // 300 frames a minute from 14:00 makes frame 3300 read 14:11.
    EXPECT_EQ(mail.hour, 14); // the clock's frame 3300 when it was posted
    EXPECT_EQ(mail.minute, 11);
    EXPECT_EQ(world.Block().GetParam(8), 2);
    EXPECT_EQ(world.State(422).step, 0);
}

TEST(MilestoneMailTest, TheDayEndingDuringTheWaitPostsAtTheNextDayStart) {
    BehaviourWorld world({422});
    // From 70000 only 2000 frames are left before 72000, fewer than the 3001-frame wait, so the
    // mail cannot be posted that day.
    world.RunUntil(70000);
    QueueLikeTheRules(world, 8, &RTChara422::QueueMail1);
    world.RunUntil(72000);
    EXPECT_TRUE(world.Game().GetMails().empty());
    world.StartDay(1);
    ASSERT_EQ(world.Game().GetMails().size(), 1u);
    EXPECT_EQ(world.Game().GetMails()[0].text, RTChara422::MailText(1));
    EXPECT_EQ(world.Block().GetParam(8), 2);
    EXPECT_EQ(world.State(422).step, 0);
    // Posted once at the day start, the mail is not posted again by the wait.
    world.RunFrames(4000);
    EXPECT_EQ(world.Game().GetMails().size(), 1u);
}

TEST(MilestoneMailTest, TwoMilestonesInOneCallDeliverBothMails) {
    BehaviourWorld world({422});
    QueueLikeTheRules(world, 8, &RTChara422::QueueMail1);
    QueueLikeTheRules(world, 9, &RTChara422::QueueMail2);
    // 6010 frames leave room for two 3001-frame waits back to back; the mails come in the order
    // they were queued.
    world.RunFrames(6010);
    ASSERT_EQ(world.Game().GetMails().size(), 2u);
    EXPECT_EQ(world.Game().GetMails()[0].text, RTChara422::MailText(1));
    EXPECT_EQ(world.Game().GetMails()[1].text, RTChara422::MailText(2));
    EXPECT_EQ(world.Block().GetParam(8), 2);
    EXPECT_EQ(world.Block().GetParam(9), 2);
}

TEST(MilestoneMailTest, TwoMilestonesCutOffByTheDayEndAreBothPostedNextMorning) {
    BehaviourWorld world({422});
    world.RunUntil(70000);
    QueueLikeTheRules(world, 8, &RTChara422::QueueMail1);
    QueueLikeTheRules(world, 10, &RTChara422::QueueMail3);
    world.RunUntil(72000);
    world.StartDay(1);
    // Both late mails are posted at the day start, in the order they were queued.
    ASSERT_EQ(world.Game().GetMails().size(), 2u);
    EXPECT_EQ(world.Game().GetMails()[0].text, RTChara422::MailText(1));
    EXPECT_EQ(world.Game().GetMails()[1].text, RTChara422::MailText(3));
    EXPECT_EQ(world.Block().GetParam(8), 2);
    EXPECT_EQ(world.Block().GetParam(10), 2);
}

TEST(MilestoneMailTest, QueueMail4PostsM5ButADayStartAtStep5OnlySetsTheValue) {
    BehaviourWorld world({422});
    // QueueMail4 posts text 5, not text 4, and sets the value of 107 to 2.
    QueueLikeTheRules(world, 107, &RTChara422::QueueMail4);
    world.RunFrames(3001);
    ASSERT_EQ(world.Game().GetMails().size(), 1u);
    EXPECT_EQ(world.Game().GetMails()[0].text, RTChara422::MailText(5));
    EXPECT_EQ(world.Block().GetParam(107), 2);

    world.SetParam(107, 0);
    world.RunUntil(70000);
    QueueLikeTheRules(world, 107, &RTChara422::QueueMail4);
    world.RunUntil(72000);
    // The mail cut off by the day end leaves step 5; the day start then only sets 107 to 2 and
    // posts nothing.
    world.StartDay(1);
    EXPECT_TRUE(world.Game().GetMails().empty());
    EXPECT_EQ(world.Block().GetParam(107), 2);
    EXPECT_EQ(world.State(422).step, 0);
}

TEST(MilestoneMailTest, ADayStartAtStep4PostsM4) {
    BehaviourWorld world({422});
    // Step 4 set by hand is enough: the day start posts text 4 and sets value 63 to 2.
    world.State(422).step = 4;
    world.StartDay(1);
    ASSERT_EQ(world.Game().GetMails().size(), 1u);
    EXPECT_EQ(world.Game().GetMails()[0].text, RTChara422::MailText(4));
    EXPECT_EQ(world.Block().GetParam(63), 2);
}

TEST(MilestoneMailTest, M6At60000OnlyWithADV798UnplayedAndValue43At4) {
    struct Case {
        bool adv798;
        int value43;
        std::size_t mails;
    };
    // Only ADV 798 unplayed together with value 43 at 4 gives a mail; either one alone gives none.
    for (const Case& c : {Case{false, 4, 1}, Case{true, 4, 0}, Case{false, 3, 0}}) {
        BehaviourWorld world({422});
        world.SetAdvPlayed(798, c.adv798);
        world.SetParam(43, c.value43);
        world.RunUntil(60000);
        EXPECT_TRUE(world.Game().GetMails().empty());
        world.RunFrames(1);
        ASSERT_EQ(world.Game().GetMails().size(), c.mails) << c.adv798 << " " << c.value43;
        if (c.mails == 1) {
            EXPECT_EQ(world.Game().GetMails()[0].text, RTChara422::MailText(6));
            // 60000 frames at 300 a minute from 14:00 is 17:20.
            EXPECT_EQ(world.Game().GetMails()[0].hour, 17);
            EXPECT_EQ(world.Game().GetMails()[0].minute, 20);
        }
        // The check repeats at the day's end to show that no further mail follows later in the
        // day.
        world.RunUntil(72000);
        EXPECT_EQ(world.Game().GetMails().size(), c.mails);
    }
}

TEST(MilestoneMailTest, TheTextsAreShiftJisWithTheirLines) {
    // M1 as the story words it; M4 to M6 one, two and three lines.
    EXPECT_EQ(
        RTChara422::MailText(1),
        "\x92\x6a\x82\xcc\x96\xf0\x8e\xd2\x82\xaa\x82\xbb\x82\xeb\x82\xc1\x82\xbd\x82\xdd\x82\xbd\x82\xa2\x82\xbe"
        "\x82\xa9\x82\xe7\n\x82\xa2\x82\xc1\x82\xbd\x82\xf1\x8b\xb3\x8e\xba\x82\xc9\x96\xdf\x82\xc1\x82\xc4\x82\xab"
        "\x82\xc8\x82\xb3\x82\xa2");
    // The expected number of lines in each of the texts 1 to 6, in order.
    const int lines[] = {2, 2, 2, 1, 2, 3};
    for (int n = 1; n <= 6; ++n) {
        const std::string text = RTChara422::MailText(n);
        // The number of lines is the number of '\n' characters plus one.
        EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1, lines[n - 1]) << n;
    }
    EXPECT_EQ(RTChara422::MailText(7), "");
}

TEST(PairTest, TheFollowerWalksUpToItsLeaderAndStaysStillWithoutOne) {
    {
        BehaviourWorld world({424}); // 423 is never created by a new game
        // Without 423 the follower stays on (12, 4) in place 15 with an empty queue for 300
        // frames.
        world.RunFrames(300);
        EXPECT_EQ(world.State(424).place, 15);
        EXPECT_EQ(world.TileX(424), 12);
        EXPECT_EQ(world.TileY(424), 4);
        EXPECT_FALSE(world.Object(424)->HasActions());
    }
    BehaviourWorld world({423, 424});
    EXPECT_EQ(world.State(423).icon, 2);
    EXPECT_EQ(world.Talk(423), 1406);
    // With 423 present, the first frame already queues a path walk to (11, 4), one tile left of
    // the follower's (12, 4).
    world.RunFrames(1);
    ASSERT_TRUE(world.Object(424)->HasActions());
    const auto* walk = dynamic_cast<const WalkPathAction*>(world.Object(424)->GetActions().front().Get());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->GetTarget(), (TilePoint{11, 4}));
    // With ADV 1406 played and param 61 set, 423 answers 1419; once 1407 is played as well, it
    // answers 1409.
    world.SetAdvPlayed(1406);
    world.SetParam(61, 1);
    EXPECT_EQ(world.Talk(423), 1419);
    world.SetAdvPlayed(1407);
    EXPECT_EQ(world.Talk(423), 1409);
}
