// Sprite objects, animations, clouds, choice bars and item icons on the OpenGL backend: each test
// saves its picture in the build folder and checks pixels computed from the inputs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/util/TovRandom.h"
#include "game/adventure/AdvCloudEffect.h"
#include "game/adventure/AdvSceneStage.h"
#include "tests/game/adventure/AdvStageTestSupport.h"
#include "tests/support/RecordingAdvHost.h"
#include "tests/support/Screenshot.h"

namespace gfx = platform::gfx;

namespace {

// This is the clear colour, so any pixel nothing was drawn on reads back as kBlack.
constexpr std::uint32_t kBlack = 0xFF000000u;

class AdvObjectRenderTest : public AdvDeviceFixture {
protected:
    void SetUp() override {
        AdvDeviceFixture::SetUp();
        StartDevice(gfx::Backend::OpenGL);
        ASSERT_EQ(mDevice.GetDevice()->Clear(gfx::clearflag::Target, kBlack, 1, 0), gfx::Result::Ok);
    }
    // The buffer is row-major and 640 wide. OR-ing in full alpha makes the comparisons ignore the
    // alpha byte that is read back.
    static std::uint32_t At(const std::vector<std::uint32_t>& p, int x, int y) {
        return p[std::size_t(y) * 640 + std::size_t(x)] | 0xFF000000u;
    }
    // A sheet of `cells` w x h cells side by side, cell i coloured colours[i], origin (ox, oy).
    static void WriteColourSheet(const std::string& name, const std::string& picture, int w, int h, int ox, int oy,
                                 const std::vector<std::uint32_t>& colours) {
        DgfImage image;
        image.width = std::uint32_t(w * int(colours.size()));
        image.height = std::uint32_t(h);
        // Rows run across every cell in turn. Each colour is pushed as four bytes, low byte first,
        // so 0xFFFF0000 is stored as 00 00 FF FF.
        for (int y = 0; y < h; ++y)
            for (std::size_t c = 0; c < colours.size(); ++c)
                for (int x = 0; x < w; ++x)
                    for (int b = 0; b < 4; ++b)
                        image.pixels.push_back(std::uint8_t(colours[c] >> (8 * b)));
        slotsheets::WriteAtomically(picture, BuildDgf(image));
        SprSheet sheet;
        sheet.pictures = {picture};
        for (std::size_t c = 0; c < colours.size(); ++c)
            sheet.cells.push_back({0, ox, oy, w * int(c), 0, w * int(c) + w, h, 0, 0, 0, 0, 0});
        sheet.animations = {{{0, 0}}};
        slotsheets::WriteAtomically(name, SprWriter::BuildSpr(sheet));
    }

    // The host is declared before the stage, so it is constructed first and is already alive when
    // the stage is handed it.
    RecordingAdvHost host;
    AdvSceneStage stage{host};
};

TEST_F(AdvObjectRenderTest, ASpriteObjectAndAnAnimationFrameAtTheirPositions) {
    WriteColourSheet("av3rs.spr", "av3rs.dgf", 16, 16, 0, 0, {0xFFFF0000u});
    advstage::WriteSolid("av3rf.dgf", 16, 16, 0xFF0000FFu);
    slotsheets::WriteAtomically("av3r.faf", SprWriter::BuildFaf({{"av3rf.dgf", 10, 5, 6}}));
    stage.SpriteLoad(0, "av3rs.spr");
    stage.SpriteSetAnimation(0, 0, false);
    stage.TweenPosition(2, 0, 200, 100, 0);
    stage.AnimStart(0, 300, 200, "av3r.faf", false);
    // Each object moves before the camera's Move/Draw. The objects are drawn between camera Draw
    // and End.
    stage.Sprite(0).Move();
    stage.Animation(0).Move();
    stage.GetCamera().Move();
    stage.GetCamera().Draw();
    stage.Sprite(0).Draw();
    stage.Animation(0).Draw();
    stage.GetCamera().End();
    const auto p = screenshot::Save("adv_sprite_and_animation");
    ASSERT_EQ(p.size(), 640u * 480u);
    // The 16x16 sprite with origin (0, 0) at (200, 100) covers x 200..215 and y 100..115, so 216
    // and 199 are just outside.
    EXPECT_EQ(At(p, 200, 100), 0xFFFF0000u);
    EXPECT_EQ(At(p, 215, 115), 0xFFFF0000u);
    EXPECT_EQ(At(p, 216, 100), kBlack);
    EXPECT_EQ(At(p, 199, 100), kBlack);
    // The frame's offset (5, 6) from the tween position.
    EXPECT_EQ(At(p, 305, 206), 0xFF0000FFu);
    EXPECT_EQ(At(p, 320, 221), 0xFF0000FFu);
    EXPECT_EQ(At(p, 304, 206), kBlack);
    EXPECT_EQ(At(p, 305, 205), kBlack);
}

TEST_F(AdvObjectRenderTest, CloudsAtTheirRampPositionsInTheTabledOrder) {
    std::vector<std::uint32_t> colours;
    // These are sixteen distinct greys, 0x0F0F0F times (i + 1). For example, i = 14 gives 0xE1E1E1
    // and i = 15 gives 0xF0F0F0, with no carry between bytes.
    for (int i = 0; i < 16; ++i)
        colours.push_back(0xFF000000u | std::uint32_t(0x0F0F0F * (i + 1)));
    WriteColourSheet("clud.spr", "av3clud.dgf", 64, 64, 0, 0, colours);
    TovScriptedRandom random({2400});
    // While scoped exists, TovRandom draws come from the scripted source, so the cloud placement
    // is fixed.
    TovRandom::Scoped scoped(random);
    AdvCloudEffect clouds;
    stage.GetCamera().Move();
    stage.GetCamera().Draw();
    clouds.Draw();
    stage.GetCamera().End();
    const auto p = screenshot::Save("adv_clouds");
    // Half way along their 4800-frame paths: cloud 14 at (200, 120), cloud 15 at (160, 110).
    const auto& paths = AdvCloudEffect::Paths();
    for (const int i : {14, 15}) {
        // The expected position is the linear midpoint of the tabled path.
        const float x = paths[i].fromX + (paths[i].toX - paths[i].fromX) * 0.5f;
        const float y = paths[i].fromY + (paths[i].toY - paths[i].fromY) * 0.5f;
        EXPECT_FLOAT_EQ(clouds.GetX(i), x);
        EXPECT_FLOAT_EQ(clouds.GetY(i), y);
    }
    EXPECT_EQ(At(p, 250, 170), colours[14]) << "cloud 14 alone";
    EXPECT_EQ(At(p, 170, 120), colours[15]) << "cloud 15 alone";
    EXPECT_EQ(At(p, 210, 130), colours[15]) << "where they overlap the later one in the order is in front";
}

TEST_F(AdvObjectRenderTest, ChoiceBarsAndItemIconsAtTheirPlaces) {
    // The bar cell is 512x32 with origin (256, 16), so it is centred on its position.
    WriteColourSheet("advsys001.spr", "av3bar.dgf", 512, 32, 256, 16, {0xFF00FF00u});
    advstage::WriteSolid("ADVIcon001.dgf", 64, 64, 0xFFFF0000u);
    AdvChoiceWindow& choices = stage.GetChoices();
    choices.Add("", "", 0);
    choices.Show(1);
    AdvItemWindow& items = stage.GetItems();
    items.Open({});
    for (int i = 0; i < 20; ++i) {
        choices.GetGui().Update();
        items.GetGui().Update();
    }
    // The GUI is drawn without the stage camera, so the screen transforms are applied directly.
    mDevice.ApplyScreenTransforms();
    choices.GetGui().Draw();
    items.GetGui().Draw();
    const auto p = screenshot::Save("adv_choice_and_item");
    // The bar: 512 x 32 about (320, 224); the cancel icon: 64 x 64 about (320, 240), drawn later.
    EXPECT_EQ(At(p, 70, 224), 0xFF00FF00u);
    EXPECT_EQ(At(p, 570, 209), 0xFF00FF00u);
    EXPECT_EQ(At(p, 70, 206), kBlack);
    // The icon centred at (320, 240) spans x 288..351 and y 208..271. It lies over the bar, so
    // (289, 241) and (320, 260) read red, while (320, 273) and (286, 260) lie outside it.
    EXPECT_EQ(At(p, 320, 260), 0xFFFF0000u);
    EXPECT_EQ(At(p, 289, 241), 0xFFFF0000u);
    EXPECT_EQ(At(p, 320, 273), kBlack);
    EXPECT_EQ(At(p, 286, 260), kBlack);
}

} // namespace
