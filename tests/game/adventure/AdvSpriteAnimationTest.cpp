// Frame-list animations and sprite objects on the null backend: frame timing with hide-at-end,
// "goto" records, pause and stop, the start record's tween move, and when a sprite object draws.

#include <gtest/gtest.h>

#include "game/adventure/AdvAnimation.h"
#include "game/adventure/AdvSceneStage.h"
#include "game/adventure/AdvSpriteObject.h"
#include "tests/game/adventure/AdvStageTestSupport.h"
#include "tests/support/RecordingAdvHost.h"

namespace {

class AdvSpriteAnimationTest : public AdvDeviceFixture {
protected:
    void SetUp() override {
        AdvDeviceFixture::SetUp();
        StartDevice(platform::gfx::Backend::Null);
        for (const char* name : {"av3f0.dgf", "av3f1.dgf", "av3f2.dgf"})
            advstage::WriteSolid(name, 8, 8, 0xFF00FF00u);
        WriteFaf("av3three.faf", {{"av3f0.dgf", 0, 0, 0}, {"av3f1.dgf", 0, 0, 0}, {"av3f2.dgf", 0, 0, 0}});
        WriteFaf("av3first.faf", {{"goto", 2, 0, 0}, {"av3f0.dgf", 0, 0, 0}, {"av3f2.dgf", 1, 0, 0}});
        WriteFaf("av3loop.faf", {{"av3f0.dgf", 1, 0, 0}, {"av3f1.dgf", 0, 0, 0}, {"goto", 0, 0, 0}});
        WriteFaf("av3out.faf", {{"av3f0.dgf", 0, 0, 0}, {"goto", 9, 0, 0}});
        // Animation 0: cells 0, 1 one update each; animation 1: cell 2.
        advstage::WriteSheet("av3spr.spr", "av3spr.dgf", 3, {{{0, 0}, {1, 0}}, {{2, 0}}}, 0xFFFF00FFu);
    }
    static void WriteFaf(const std::string& name, const std::vector<FafRecord>& records) {
        slotsheets::WriteAtomically(name, SprWriter::BuildFaf(records));
    }
    // Move, then draw (the picture of a new record is loaded when drawn); the frame index shown.
    static int Frame(AdvAnimation& a) {
        a.Move();
        a.Draw();
        return a.IsDrawn() ? a.GetFrameIndex() : -1;
    }
};

TEST_F(AdvSpriteAnimationTest, ThreeOneFrameRecordsWithHideAtEnd) {
    AdvAnimation a;
    ASSERT_EQ(a.Start("av3three.faf", true), 0);
    a.SetPlaying(true);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i)
        shown.push_back(Frame(a));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, -1, -1}));
    EXPECT_TRUE(a.IsFinished());
    EXPECT_FALSE(a.GetPicture().IsLoaded());

    // Without hide-at-end the last picture stays.
    AdvAnimation b;
    ASSERT_EQ(b.Start("av3three.faf", false), 0);
    b.SetPlaying(true);
    for (int i = 0; i < 5; ++i)
        Frame(b);
    EXPECT_TRUE(b.IsFinished());
    EXPECT_TRUE(b.IsDrawn());
    EXPECT_EQ(b.GetFrameIndex(), 2);
}

TEST_F(AdvSpriteAnimationTest, GotoRecords) {
    // A first "goto" continues at its record at once, and that record shows for 1 + 1 frames.
    AdvAnimation first;
    ASSERT_EQ(first.Start("av3first.faf", false), 0);
    first.SetPlaying(true);
    EXPECT_EQ(Frame(first), 2);
    EXPECT_EQ(Frame(first), 2);
    EXPECT_EQ(Frame(first), 2);
    EXPECT_TRUE(first.IsFinished());

    // A closing "goto 0" loops (2 frames of record 0, 1 of record 1) until paused or stopped.
    AdvAnimation loop;
    ASSERT_EQ(loop.Start("av3loop.faf", true), 0);
    loop.SetPlaying(true);
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i)
        shown.push_back(Frame(loop));
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 0, 0, 1, 0}));
    loop.SetPlaying(false);
    EXPECT_EQ(Frame(loop), 0);
    EXPECT_EQ(Frame(loop), 0) << "paused: the frame stays";
    loop.SetPlaying(true);
    EXPECT_EQ(Frame(loop), 0) << "the second frame of record 0";
    EXPECT_EQ(Frame(loop), 1);
    loop.Stop();
    EXPECT_EQ(Frame(loop), -1);
    EXPECT_FALSE(loop.GetPicture().IsLoaded());

    // A "goto" outside the list ends the animation as its end does.
    AdvAnimation out;
    ASSERT_EQ(out.Start("av3out.faf", true), 0);
    out.SetPlaying(true);
    EXPECT_EQ(Frame(out), 0);
    EXPECT_EQ(Frame(out), -1);
    EXPECT_TRUE(out.IsFinished());
}

TEST_F(AdvSpriteAnimationTest, TheStartRecordMovesTheTweenAndAFailedLoadKeepsTheList) {
    RecordingAdvHost host;
    AdvSceneStage stage(host);
    stage.AnimStart(3, 100, 50, "av3three.faf", false);
    AdvAnimation& a = stage.Animation(3);
    EXPECT_EQ(a.GetTween().GetX(), 0) << "one frame to get there";
    a.Move();
    EXPECT_EQ(a.GetTween().GetX(), 100);
    EXPECT_EQ(a.GetTween().GetY(), 50);
    EXPECT_EQ(a.GetFrameIndex(), 0);
    a.Move();
    stage.AnimPause(3);
    stage.AnimStart(3, 0, 0, "av3_missing.faf", false);
    EXPECT_TRUE(a.IsPlaying()) << "playing is set whether or not the list loaded";
    EXPECT_EQ(a.GetFrameIndex(), 1) << "the previous list and state stay";
    // Record 102 and the other tween records reach the animation and the sprite object.
    stage.TweenScale(1, 3, 500, 500, 0);
    EXPECT_FLOAT_EQ(a.GetTween().GetScaleX(), 0.5f);
    stage.TweenPosition(2, 4, 7, 8, 0);
    EXPECT_EQ(stage.Sprite(4).GetTween().GetX(), 7);
}

TEST_F(AdvSpriteAnimationTest, SpriteObjectVisibility) {
    struct Step {
        const char* what;
        bool drawn;
    };
    AdvSpriteObject o;
    EXPECT_TRUE(o.IsDrawn()) << "drawn from construction (nothing to draw yet)";
    o.Load("av3spr.spr");
    o.SetAnimation(0, false);
    // 201 with byte 1: shown only while the animation runs.
    o.Play(true);
    EXPECT_TRUE(o.IsDrawn());
    o.Move();
    o.Move();
    EXPECT_TRUE(o.GetSprite().IsAnimationEnd());
    EXPECT_FALSE(o.IsDrawn());
    // 201 with byte 0: the last cell stays.
    o.Play(false);
    EXPECT_TRUE(o.IsDrawn());
    // 202 with byte 1 hides at once; with byte 0 it freezes in view.
    o.SetAnimation(0, false);
    o.Pause(true);
    EXPECT_FALSE(o.IsDrawn());
    o.Pause(false);
    EXPECT_TRUE(o.IsDrawn());
    const int cell = o.GetSprite().GetCell();
    o.Move();
    EXPECT_EQ(o.GetSprite().GetCell(), cell) << "paused";
    // 204 then 201: nothing to draw until a new sheet is loaded.
    o.Unload();
    o.Play(false);
    EXPECT_EQ(o.GetSprite().GetCurrentSurface(), nullptr);
    EXPECT_TRUE(o.GetSprite().IsPlaying());
}

} // namespace
