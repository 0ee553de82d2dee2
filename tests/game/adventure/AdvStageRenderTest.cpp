// The picture layers and the camera on the OpenGL backend, driven by scripts compiled in the test:
// each test draws a frame the way the scene's tasks do (camera begin, layers 9 to 0, camera end),
// saves it as a PNG in the build folder and checks pixels computed from the inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/adventure/AdvSceneStage.h"
#include "game/adventure/AdvSystem.h"
#include "tests/game/adventure/AdvStageTestSupport.h"
#include "tests/support/RecordingAdvHost.h"
#include "tests/support/Screenshot.h"

namespace gfx = platform::gfx;

namespace {

// Colours are 0xAARRGGBB, the order `WriteSolid` takes; the wipe test's checks show channel 0 as
// blue and channel 2 as red.
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

class AdvStageRenderTest : public AdvDeviceFixture {
protected:
    void SetUp() override {
        AdvDeviceFixture::SetUp();
        StartDevice(gfx::Backend::OpenGL);
        advstage::WriteSolid("av2r64.dgf", 64, 64, kRed);
        advstage::WriteSolid("av2b64.dgf", 64, 64, kBlue);
        advstage::WriteSolid("av2rb.dgf", 64, 64, kRed, kBlue);
        advstage::WriteSolid("av2rw.dgf", 256, 64, kRed);
        advstage::WriteSolid("av2bw.dgf", 256, 64, kBlue);
    }

    // The added "Wait 10000" keeps the script from ending within any test, so the layers stay as
    // the source set them. `Init` reads the script name from the params, so the name must be set
    // first.
    void Start(const std::string& source) {
        host.AddScript("render.scr", source + "Wait 10000\nEnd\n");
        host.params.SetString("ADVScene::LoadScriptName", "render.scr");
        system.Init();
    }
    // One frame of the scene's move tasks: the script, the layers, the camera.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Whether the scene finished is ignored; each frame runs the script, advances the
            // host, then moves every layer and the camera, as the scene's move tasks do.
            static_cast<void>(system.Execute());
            host.NextFrame();
            for (int layer = 0; layer < AdvSceneStage::kLayers; ++layer)
                stage.Layer(layer).Move();
            stage.GetCamera().Move();
        }
    }
    // The draw tasks on a black screen; the picture is saved as `name` and returned.
    std::vector<std::uint32_t> Draw(const std::string& name) {
        // Clearing to opaque black makes every pixel no layer covers read 0xFF000000.
        EXPECT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, 0xFF000000u, 1, 0), gfx::Result::Ok);
        stage.GetCamera().Draw();
        // Layers run from 9 down to 0, so layer 0 is drawn last.
        for (int layer = AdvSceneStage::kLayers - 1; layer >= 0; --layer)
            stage.Layer(layer).Draw();
        stage.GetCamera().End();
        return screenshot::Save(name);
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
        // Row-major on the 640-wide screen; alpha is forced to 0xFF so each pixel compares equal
        // to the opaque constants whatever alpha the readback holds.
        return pixels[std::size_t(y) * 640 + std::size_t(x)] | 0xFF000000u;
    }

    // Members are built in declaration order: `stage` and `system` take `host` by reference, so it
    // must come first.
    RecordingAdvHost host;
    AdvSceneStage stage{host};
    AdvSystem system{host, stage, host};
};

TEST_F(AdvStageRenderTest, APictureSitsExactlyAtItsTweenPosition) {
    Start("LoadPicture 0 \"av2r64.dgf\"\nTransition 0 0 0\nMove 0 0 100 50 0\n");
    Frame();
    const auto p = Draw("adv_layer_position");
    ASSERT_EQ(p.size(), 640u * 480u);
    // A 64 x 64 picture at (100, 50) covers x 100 to 163 and y 50 to 113; the next loop checks one
    // pixel past each edge.
    for (const auto& [x, y] : {std::pair{100, 50}, {163, 50}, {100, 113}, {163, 113}, {130, 80}})
        EXPECT_EQ(At(p, x, y), kRed) << x << "," << y;
    for (const auto& [x, y] : {std::pair{99, 50}, {164, 50}, {100, 49}, {100, 114}, {163, 114}})
        EXPECT_EQ(At(p, x, y), 0xFF000000u) << x << "," << y;
}

TEST_F(AdvStageRenderTest, AFadeHalfWayShowsTheMeanOfBothColours) {
    Start("LoadPicture 0 \"av2r64.dgf\"\nTransition 0 0 0\nLoadPicture 0 \"av2b64.dgf\"\nTransition 0 0 30\n");
    // 15 of the 30 transition frames: the fade is half way.
    Frame(15);
    const auto p = Draw("adv_fade_half");
    const std::uint32_t c = At(p, 32, 32);
    // Red and blue each sit near half of 255 (within 2); green stays 0.
    EXPECT_NEAR(screenshot::Channel(c, 2), 127, 2);
    EXPECT_NEAR(screenshot::Channel(c, 0), 127, 2);
    EXPECT_EQ(screenshot::Channel(c, 1), 0);
}

TEST_F(AdvStageRenderTest, AWipeLeftToRightHalfDone) {
    // The wide red picture is shown at once, then the blue one comes in over 20 frames.
    Start("LoadPicture 0 \"av2rw.dgf\"\nTransition 0 0 0\nLoadPicture 0 \"av2bw.dgf\"\nTransition 0 1 20\n");
    // 10 of 20 frames: half done.
    Frame(10);
    const auto p = Draw("adv_wipe_half");
    EXPECT_GE(screenshot::Channel(At(p, 0, 32), 0), 250) << "new colour at the left edge";
    EXPECT_LE(screenshot::Channel(At(p, 0, 32), 2), 5);
    EXPECT_GE(screenshot::Channel(At(p, 255, 32), 2), 250) << "old colour at the right edge";
    EXPECT_LE(screenshot::Channel(At(p, 255, 32), 0), 5);
    // Left to right along row 32, blue (channel 0) may only fall and red (channel 2) may only
    // rise: the edge is a gradient, not a jump back and forth.
    for (int x = 1; x < 256; ++x) {
        ASSERT_LE(screenshot::Channel(At(p, x, 32), 0), screenshot::Channel(At(p, x - 1, 32), 0)) << x;
        ASSERT_GE(screenshot::Channel(At(p, x, 32), 2), screenshot::Channel(At(p, x - 1, 32), 2)) << x;
    }
}

TEST_F(AdvStageRenderTest, HalfScaleHalvesTheRectangle) {
    // Scale units are thousandths, so 500 is 0.5 and the 64-pixel picture becomes 32, covering 100
    // to 131 on each axis.
    Start("LoadPicture 0 \"av2r64.dgf\"\nTransition 0 0 0\nMove 0 0 100 100 0\nScale 0 0 500 500 0\n");
    Frame();
    const auto p = Draw("adv_scale_half");
    for (const auto& [x, y] : {std::pair{100, 100}, {131, 100}, {100, 131}, {131, 131}})
        EXPECT_EQ(At(p, x, y), kRed) << x << "," << y;
    for (const auto& [x, y] : {std::pair{132, 100}, {100, 132}, {99, 100}, {100, 99}, {150, 150}})
        EXPECT_EQ(At(p, x, y), 0xFF000000u) << x << "," << y;
}

TEST_F(AdvStageRenderTest, ARollOfNinetyDegreesTurnsThePicture) {
    // Pivot at the centre of a red-left, blue-right picture placed at (320, 240), rolled by 90 degrees:
    // the right half turns to the top, as a positive roll turns +x towards +y (up).
    Start("LoadPicture 0 \"av2rb.dgf\"\nTransition 0 0 0\nSetPivot 0 0 32 32\nMove 0 0 320 240 0\n"
          "Rotate 0 0 0 0 90 0\n");
    Frame();
    const auto p = Draw("adv_roll_90");
    EXPECT_EQ(At(p, 320, 215), kBlue);
    EXPECT_EQ(At(p, 320, 265), kRed);
    EXPECT_EQ(At(p, 295, 230), kBlue);
    EXPECT_EQ(At(p, 345, 250), kRed);
    // (320, 275) is 35 pixels below the centre, past the 32-pixel half size of the turned picture.
    EXPECT_EQ(At(p, 320, 275), 0xFF000000u);
}

TEST_F(AdvStageRenderTest, TheCameraViewZoomsAboutItsArea) {
    // An 8 x 8 green square at (40, 40) seen through the view (160, 120, 320, 240) doubles to (80, 80).
    Start("LoadColor 0 8 8 0x00FF00\nTransition 0 0 0\nMove 0 0 40 40 0\n"
          "Set $8105 160\nSet $8106 120\nSet $8107 320\nSet $8108 240\nCamera 1 0\n");
    // A 320 x 240 view on a 640 x 480 screen doubles sizes; centred on (160, 120), x = 40 maps to
    // (40 - 160) * 2 + 320 = 80. The 8-pixel square spans 80 to 95, so 81 and 94 are checked
    // inside and 78 and 97 outside, a pixel clear of each edge.
    Frame();
    const auto p = Draw("adv_camera_view");
    EXPECT_EQ(At(p, 81, 81), kGreen);
    EXPECT_EQ(At(p, 94, 94), kGreen);
    EXPECT_EQ(At(p, 78, 85), 0xFF000000u);
    EXPECT_EQ(At(p, 85, 78), 0xFF000000u);
    EXPECT_EQ(At(p, 97, 85), 0xFF000000u);
    EXPECT_EQ(At(p, 85, 97), 0xFF000000u);
}

TEST_F(AdvStageRenderTest, ASnapshotShownAloneGivesTheSamePicture) {
    Start("LoadColor 9 640 480 0x203040\nTransition 9 0 0\n"
          "LoadColor 5 200 100 0xFF0000\nTransition 5 0 0\nMove 5 0 50 60 0\n"
          "LoadPicture 2 \"av2rb.dgf\"\nTransition 2 0 0\nMove 2 0 300 200 0\n"
          "LoadColor 0 30 30 0x00FF00\nTransition 0 0 0\nMove 0 0 120 90 0\n"
          "Wait 1\n"
          "Snapshot 0\nTransition 0 0 0\nMove 0 0 0 0 0\n"
          "Transition 9 0 0\nTransition 5 0 0\nTransition 2 0 0\n");
    // "Wait 1" stops the script after the four layers are set, so this first frame draws them
    // stacked as the reference picture.
    Frame();
    const auto before = Draw("adv_snapshot_layers");
    // Two more frames pass the wait and run the snapshot lines; after them layer 9 holds nothing
    // and layer 0 shows the snapshot.
    Frame(2);
    EXPECT_EQ(stage.Layer(9).GetState(), AdvPictureLayer::kNothing);
    EXPECT_EQ(stage.Layer(0).GetState(), AdvPictureLayer::kShown);
    const auto after = Draw("adv_snapshot_shown");
    ASSERT_EQ(before.size(), after.size());
    int differ = 0;
    // Only the three colour channels are compared, allowing a difference of 1 in each.
    for (std::size_t i = 0; i < before.size(); ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(screenshot::Channel(before[i], c) - screenshot::Channel(after[i], c)) > 1)
                ++differ;
    EXPECT_EQ(differ, 0);
    // (60, 70) lies in the red 200 x 100 rectangle at (50, 60); (130, 100) lies in the green 30 x
    // 30 square at (120, 90).
    EXPECT_EQ(At(after, 60, 70), kRed);
    EXPECT_EQ(At(after, 130, 100), kGreen);
}

} // namespace
