// Picture layers on the null backend: the states through loads and transitions, failed loads,
// kinds without a transition, portraits (whole and partial), the random blink, the lips, the
// afterimage trail and the pivot.

#include <gtest/gtest.h>

#include "engine/util/TovRandom.h"
#include "game/adventure/AdvGradientWipe.h"
#include "game/adventure/AdvLevelSource.h"
#include "game/adventure/AdvPictureLayer.h"
#include "game/adventure/AdvPortraitReader.h"
#include "tests/game/adventure/AdvStageTestSupport.h"

namespace {

constexpr const char* kPictureA = "av2pa.dgf";
constexpr const char* kPictureB = "av2pb.dgf";

class AdvPictureLayerTest : public AdvDeviceFixture {
protected:
    void SetUp() override {
        AdvDeviceFixture::SetUp();
        StartDevice(platform::gfx::Backend::Null);
        advstage::WriteSolid(kPictureA, 16, 16, 0xFFFF0000u);
        advstage::WriteSolid(kPictureB, 16, 16, 0xFF0000FFu);
        advstage::WritePortraitFiles();
    }

    // A layer showing picture A.
    void ShowA(AdvPictureLayer& layer) {
        ASSERT_EQ(layer.LoadPicture(kPictureA), 0);
        layer.StartTransition(0, 0);
        ASSERT_EQ(layer.GetState(), AdvPictureLayer::kShown);
    }
};

class FakeLevel : public AdvLevelSource {
public:
    bool GetLevel(float& out) override {
        out = level;
        return playing;
    }
    float level = 0.0f;
    bool playing = true;
};

TEST_F(AdvPictureLayerTest, LoadsBlankTheLayerUntilTheTransitionRecord) {
    AdvPictureLayer layer;
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kNothing);
    // Load and record 2 with 0 frames in one frame: shown at once.
    ShowA(layer);
    const auto shownA = layer.GetCurrent();
    EXPECT_TRUE(shownA->HasTexture());

    // A load without record 2 blanks the layer; the current picture is kept for the swap.
    ASSERT_EQ(layer.LoadPicture(kPictureB), 0);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kNothing);
    EXPECT_EQ(layer.GetCurrent(), shownA);
    ASSERT_NE(layer.GetNext(), nullptr);

    // A 3-frame fade: three updates in state 2, the swap in the fourth move.
    layer.StartTransition(0, 3);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kTransition);
    for (int i = 0; i < 3; ++i) {
        layer.Move();
        EXPECT_EQ(layer.GetState(), AdvPictureLayer::kTransition) << i;
    }
    layer.Move();
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kShown);
    EXPECT_NE(layer.GetCurrent(), shownA);
    EXPECT_EQ(layer.GetNext(), nullptr);

    // Record 2 with no picture loaded before it removes the picture (a fade out here).
    layer.StartTransition(0, 2);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kTransition);
    for (int i = 0; i < 3; ++i)
        layer.Move();
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kNothing);
    EXPECT_EQ(layer.GetCurrent(), nullptr);

    // Kind 0 on a layer with neither picture runs its frames and ends in state 0.
    layer.StartTransition(0, 1);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kTransition);
    layer.Move();
    layer.Move();
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kNothing);
}

TEST_F(AdvPictureLayerTest, AFailedLoadLeavesAnEmptyNextPictureAndTheStateAlone) {
    TovScriptedRandom random({0});
    TovRandom::Scoped scoped(random);
    AdvPictureLayer layer;
    ShowA(layer);
    layer.Move();
    const int blinkWait = layer.GetBlinkWait();
    EXPECT_EQ(layer.LoadPicture("av2_missing.dgf"), AdvPictureLayer::kPictureNotLoaded);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kShown);
    EXPECT_EQ(layer.GetBlinkWait(), blinkWait);
    ASSERT_NE(layer.GetNext(), nullptr);
    EXPECT_FALSE(layer.GetNext()->HasTexture());
    // A wipe to it runs and leaves the layer showing nothing.
    layer.StartTransition(1, 2);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kTransition);
    for (int i = 0; i < 3; ++i)
        layer.Move();
    ASSERT_NE(layer.GetCurrent(), nullptr);
    EXPECT_FALSE(layer.GetCurrent()->HasTexture());
    EXPECT_FALSE(layer.GetCurrent()->surface.IsSet()) << "nothing to draw";
}

TEST_F(AdvPictureLayerTest, KindsWithoutATransitionSwapAtOnce) {
    struct Case {
        const char* what;
        bool current, next, colourNext;
        int kind;
        bool runs;
    };
    const Case cases[] = {
        {"kind 6", true, true, false, 6, false},
        {"kind -1", true, true, false, -1, false},
        {"kind 4 without a next picture", true, false, false, 4, false},
        {"kind 5 without a next picture", true, false, false, 5, false},
        {"a wipe out on an empty layer", false, false, false, 1, false},
        {"a page turn onto a colour rectangle", true, true, true, 5, false},
        {"a page turn without a current picture", false, true, false, 5, false},
        {"a page turn between two pictures", true, true, false, 5, true},
        {"a wipe to a colour rectangle", true, true, true, 2, true},
        {"kind 4 with a next picture", true, true, false, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdvPictureLayer layer;
        if (c.current)
            ShowA(layer);
        if (c.next) {
            if (c.colourNext)
                layer.SetColor(16, 16, 0x00FF00);
            else
                ASSERT_EQ(layer.LoadPicture(kPictureB), 0);
        }
        const bool hadNext = layer.GetNext() != nullptr;
        layer.StartTransition(c.kind, 10);
        if (c.runs) {
            EXPECT_EQ(layer.GetState(), AdvPictureLayer::kTransition);
            EXPECT_NE(layer.GetTransition(), nullptr);
        } else {
            EXPECT_NE(layer.GetState(), AdvPictureLayer::kTransition);
            EXPECT_EQ(layer.GetTransition(), nullptr);
            EXPECT_EQ(layer.GetCurrent() != nullptr, hadNext);
        }
    }
}

TEST_F(AdvPictureLayerTest, PortraitsLoadWholeOrUpToTheirError) {
    advstage::WriteText("av2fc1.txt", std::string("#type p\n#file ") + advstage::kFace + "\n#eye 8 16 " +
                                          advstage::kEyes + "\n#voice 20 40 " + advstage::kLips + "\n");
    advstage::WriteText("av2fc2.txt", std::string("#type p\n#file ") + advstage::kFace + "\n#eye 8 16 " +
                                          advstage::kEyes + " 30 x " + advstage::kEyes + "\n");
    advstage::WriteText("av2fc3.txt", "#type p\n#file av2_missing_face.dgf\n#eye 8 16 av2eye.spr\n");

    AdvPictureLayer layer;
    ASSERT_EQ(layer.LoadPortrait("av2fc1.txt"), 0);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kNothing);
    layer.StartTransition(0, 0);
    ASSERT_EQ(layer.GetState(), AdvPictureLayer::kShown);
    const AdvPicture& face = *layer.GetCurrent();
    EXPECT_TRUE(face.HasTexture());
    ASSERT_EQ(face.eyes.size(), 1u);
    ASSERT_EQ(face.lips.size(), 1u);
    EXPECT_TRUE(face.eyes[0].sprite->IsLoaded());
    EXPECT_EQ(layer.GetLipLinks().size(), 1u);
    // Eye cells take their origins at (pivot - entry position).
    const TovSpriteSurfaceBase* eyeCell = face.eyes[0].sprite->GetSurface(0);
    ASSERT_NE(eyeCell, nullptr);
    EXPECT_FLOAT_EQ(eyeCell->GetOriginX(), -8.0f);
    EXPECT_FLOAT_EQ(eyeCell->GetOriginY(), -16.0f);

    // An error keeps the face and the first sprite; the state is left as it was.
    EXPECT_EQ(layer.LoadPortrait("av2fc2.txt"), AdvPortraitReader::kEyeY);
    EXPECT_EQ(layer.GetState(), AdvPictureLayer::kShown);
    ASSERT_NE(layer.GetNext(), nullptr);
    EXPECT_TRUE(layer.GetNext()->HasTexture());
    EXPECT_EQ(layer.GetNext()->eyes.size(), 1u);

    EXPECT_EQ(layer.LoadPortrait("av2fc3.txt"), AdvPortraitReader::kFaceNotLoaded);
    EXPECT_TRUE(layer.GetNext()->eyes.empty());
    EXPECT_EQ(layer.LoadPortrait("av2_no_portrait.txt"), AdvPortraitReader::kUnreadable);

    // Record 6 beyond the eye list is ignored.
    layer.SetEyeAnimation(3, 1);
    layer.SetEyeAnimation(0, 1);
    EXPECT_EQ(layer.GetCurrent()->eyes[0].sprite->GetAnimation(), 1);
}

TEST_F(AdvPictureLayerTest, BlinkWaitIsSharedAndFallsOncePerEyeSprite) {
    advstage::WriteText("av2fc4.txt", std::string("#type p\n#file ") + advstage::kFace + "\n#eye 0 0 " +
                                          advstage::kEyes + " 32 0 " + advstage::kEyes + "\n");
    // Draws: animation (Next & 1), then the wait 240 + Next % 120.
    TovScriptedRandom random({1, 10, 0, 125});
    TovRandom::Scoped scoped(random);
    AdvPictureLayer layer;
    ASSERT_EQ(layer.LoadPortrait("av2fc4.txt"), 0);
    layer.StartTransition(0, 0);
    EXPECT_EQ(layer.GetBlinkWait(), 0) << "no random draw at the load";
    const auto& eyes = layer.GetCurrent()->eyes;
    ASSERT_EQ(eyes.size(), 2u);

    // Frame 1: eye 0 has no animation but the wait is 0, so it only counts down; eye 1 blinks.
    layer.Move();
    EXPECT_EQ(eyes[0].sprite->GetAnimation(), -1);
    EXPECT_EQ(eyes[1].sprite->GetAnimation(), 1);
    EXPECT_EQ(layer.GetBlinkWait(), 250);
    EXPECT_EQ(random.Drawn(), 2u);
    // Frame 2: both count down.
    layer.Move();
    EXPECT_EQ(layer.GetBlinkWait(), 248);
    // Nothing blinks again until the wait is below 0 when an ended eye reads it: 124 frames bring it to 0.
    for (int i = 0; i < 124; ++i)
        layer.Move();
    EXPECT_EQ(layer.GetBlinkWait(), 0);
    EXPECT_EQ(random.Drawn(), 2u);
    // Next frame: eye 0 counts down to -1, so eye 1 blinks with animation 0 and a wait of 240 + 5.
    layer.Move();
    EXPECT_EQ(eyes[0].sprite->GetAnimation(), -1);
    EXPECT_EQ(eyes[1].sprite->GetAnimation(), 0);
    EXPECT_EQ(layer.GetBlinkWait(), 245);
    EXPECT_EQ(random.Drawn(), 4u);
}

TEST_F(AdvPictureLayerTest, LipsMoveOnlyWhileTheLinkedVoiceIsLoud) {
    advstage::WriteText("av2fc5.txt",
                        std::string("#type p\n#file ") + advstage::kFace + "\n#voice 0 0 " + advstage::kLips + "\n");
    AdvPictureLayer layer;
    ASSERT_EQ(layer.LoadPortrait("av2fc5.txt"), 0);
    layer.StartTransition(0, 0);
    TovSprite& lips = *layer.GetCurrent()->lips[0].sprite;
    FakeLevel voice;
    voice.level = 90.0f;
    layer.Move();
    EXPECT_EQ(lips.GetAnimation(), -1) << "not linked";

    layer.LinkLips(0x2, &voice);
    layer.Move();
    EXPECT_EQ(lips.GetAnimation(), -1) << "bit 0 not in the mask";
    layer.LinkLips(0x1, &voice);
    voice.level = 70.0f;
    layer.Move();
    EXPECT_EQ(lips.GetAnimation(), -1) << "70.0 is not above 70.0";
    voice.level = 70.5f;
    layer.Move();
    EXPECT_EQ(lips.GetAnimation(), 0);
    EXPECT_FALSE(lips.IsAnimationEnd());
    // The cycle runs to its end (two one-update frames) before the level is read again.
    voice.level = 0.0f;
    layer.Move();
    layer.Move();
    EXPECT_TRUE(lips.IsAnimationEnd());
    voice.level = 99.0f;
    layer.UnlinkLips();
    layer.Move();
    EXPECT_TRUE(lips.IsAnimationEnd()) << "unlinked";
    layer.LinkLips(0x1, &voice);
    layer.Move();
    EXPECT_FALSE(lips.IsAnimationEnd()) << "a new cycle";
}

TEST_F(AdvPictureLayerTest, AfterimageTrail) {
    AdvPictureLayer layer;
    ShowA(layer);
    // Interval 0: an entry every frame, drawn at alpha 0; the length caps the trail.
    layer.StartAfterimage(0, 2);
    for (int i = 0; i < 3; ++i) {
        layer.GetTween().SetPosition(10 * i, 0, 0);
        layer.Move();
        EXPECT_EQ(layer.GetTrail().size(), std::size_t(std::min(i + 1, 2)));
        EXPECT_FLOAT_EQ(layer.GetTrail().front().alpha.GetValue(), 0.0f);
        EXPECT_EQ(layer.GetTrail().front().x, 10 * i);
    }
    layer.StopAfterimage();
    EXPECT_TRUE(layer.GetTrail().empty());

    // Interval 2, length 3: entries in frames 3, 6, 9, 12, alpha 0.5 -> 0 over 6 frames.
    layer.StartAfterimage(2, 3);
    std::vector<std::size_t> sizes;
    for (int frame = 1; frame <= 12; ++frame) {
        layer.GetTween().SetPosition(frame, 0, 0);
        layer.Move();
        sizes.push_back(layer.GetTrail().size());
        if (frame == 9) {
            const auto& trail = layer.GetTrail();
            ASSERT_EQ(trail.size(), 3u);
            EXPECT_EQ(trail[0].x, 9);
            EXPECT_FLOAT_EQ(trail[0].alpha.GetValue(), 0.5f);
            EXPECT_EQ(trail[1].x, 6);
            EXPECT_FLOAT_EQ(trail[1].alpha.GetValue(), 0.25f);
            EXPECT_EQ(trail[2].x, 3);
            EXPECT_FLOAT_EQ(trail[2].alpha.GetValue(), 0.0f);
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_EQ(layer.GetTrail().back().x, 6) << "the oldest entry went";
}

TEST_F(AdvPictureLayerTest, PivotMovesThePositionByItsValueEachTime) {
    AdvPictureLayer layer;
    layer.SetPivot(5, 5);
    EXPECT_EQ(layer.GetPivotX(), 0) << "no current picture, nothing happens";
    ShowA(layer);
    ASSERT_EQ(layer.LoadPicture(kPictureB), 0);
    layer.SetPivot(8, 4);
    EXPECT_EQ(layer.GetTween().GetX(), 8);
    EXPECT_EQ(layer.GetTween().GetY(), 4);
    EXPECT_FLOAT_EQ(layer.GetCurrent()->surface.GetOriginX(), 8.0f);
    EXPECT_FLOAT_EQ(layer.GetNext()->surface.GetOriginY(), 4.0f);
    // Kept as scripts expect it: the same pivot again moves the position again.
    layer.SetPivot(8, 4);
    EXPECT_EQ(layer.GetTween().GetX(), 16);
    EXPECT_EQ(layer.GetTween().GetY(), 8);
}

} // namespace
