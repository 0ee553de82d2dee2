// A place of the map drawn on the OpenGL backend under the offscreen driver through rtview's scene code:
// five characters (one hidden, two with icons, one mirrored), the HUD and an open mail. The picture is
// written to the test output folder; the test checks pixels whose colour it knows from its sheets.
#include "tests/support/GraphicsFixture.h"
#include "tests/support/WorldFixtureFiles.h"

#include "engine/sprite/TovSprite.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "tools/lib/MapWriter.h"
#include "tools/lib/SprWriter.h"
#include "tools/rtview/RtViewScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Colours as 0xAARRGGBB, compared against Pixel's read-back with alpha forced to 0xFF.
constexpr std::uint32_t kPlateColour = 0xFF2040C0u;
constexpr std::uint32_t kMailColour = 0xFF30A040u;
constexpr std::uint32_t kDateColour = 0xFFC08020u;

struct CellSpec {
    int width, height;
    std::uint32_t colour;
    int originX = -1, originY = -1; // -1: the centre
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A sheet whose cells are solid rectangles side by side on one picture, one animation per cell.
void WriteSolidSheet(const std::string& name, const std::vector<CellSpec>& cells) {
    // The sheet's picture is as wide as all cells together and as tall as the tallest; zeroed
    // bytes leave the rest transparent.
    DgfImage img;
    img.bitsPerPixel = 32;
    for (const CellSpec& c : cells) {
        img.width += std::uint32_t(c.width);
        img.height = std::max(img.height, std::uint32_t(c.height));
    }
    img.pixels.assign(std::size_t(img.width) * img.height * 4, 0);
    SprSheet s;
    s.pictures = {name + ".dgf"};
    int left = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellSpec& c = cells[i];
        // Bytes go lowest first, so 0xFF2040C0 is stored C0 40 20 FF, that is B, G, R, A.
        for (int y = 0; y < c.height; ++y)
            for (int x = left; x < left + c.width; ++x)
                for (int b = 0; b < 4; ++b)
                    img.pixels[(std::size_t(y) * img.width + std::size_t(x)) * 4 + std::size_t(b)] =
                        std::uint8_t(c.colour >> (8 * b));
        // An unset origin is the centre: a 120 by 48 cell gets (60, 24).
        const int ox = c.originX >= 0 ? c.originX : c.width / 2;
        const int oy = c.originY >= 0 ? c.originY : c.height / 2;
        // Each cell covers columns left..left + width and rows 0..height of the one picture.
        s.cells.push_back({0, ox, oy, left, 0, left + c.width, c.height, 0, 0, 0, 0, 0});
        s.animations.push_back({{int(i), 0}});
        left += c.width;
    }
    WriteBytes(name + ".dgf", BuildDgf(img));
    WriteBytes(name, SprWriter::BuildSpr(s));
}

// A character with no behaviour of its own: it stays on its tile of place 1, and every facing
// comes from fig.txt.
class Figure : public RTChara {
public:
    Figure(GameState& game, int id, int tileX, int tileY) {
        SetOwner(&game);
        mState.id = id;
        mState.place = 1;
        mState.SetTile(tileX, tileY);
        mState.ResetHitRect();
        mState.ResetIconOffset();
        mState.direction = 3;
    }
    void BeginDay(int) override {}
    void Think() override {}
    std::string SpriteFile() override { return "fig.txt"; }
};

class ScreenshotTest : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(platform::gfx::Backend::OpenGL);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
    }
    void TearDown() override {
        // Every sprite must be released once the test's scope ends; a leftover cache entry fails
        // the test.
        EXPECT_TRUE(TovSprite::Cache().empty());
        GraphicsFixture::TearDown();
    }
};

// Reads a 640-wide BGRA back-buffer capture as 0xAARRGGBB with alpha forced to 0xFF.
std::uint32_t Pixel(const std::vector<unsigned char>& bgra, int x, int y) {
    const std::size_t i = (std::size_t(y) * 640 + std::size_t(x)) * 4;
    return 0xFF000000u | std::uint32_t(bgra[i]) | std::uint32_t(bgra[i + 1]) << 8 | std::uint32_t(bgra[i + 2]) << 16;
}

TEST_F(ScreenshotTest, APlaceWithCharactersHudAndAnOpenMail) {
    const std::filesystem::path outFolder = std::filesystem::path(DW_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(outFolder);
    const std::string picture = (outFolder / "rtview_place.png").string();
    std::vector<unsigned char> pixels;
    {
        testsupport::ScratchFolder folder("rt-shot");
        // Thirty-five grey 8 by 8 cells, with four coloured ones at 0, 1, 10 and 32, the cells the
        // checks below look for.
        std::vector<CellSpec> system(35, CellSpec{8, 8, 0xFF808080u});
        system[0] = {120, 48, kPlateColour};
        system[1] = {16, 16, 0xFFE0E020u};
        system[10] = {24, 16, kDateColour};
        system[32] = {200, 100, kMailColour};
        WriteSolidSheet("rtsys01.spr", system);
        WriteSolidSheet("rtsys03.spr",
                        {{48, 48, 0xFF404040u}, {56, 56, 0x80FFFFFFu}, {32, 32, 0xFF606060u}, {24, 8, 0xFFFF8000u}});
        WriteSolidSheet("rtsys10.spr", std::vector<CellSpec>(8, CellSpec{64, 14, 0xFF205020u}));
        std::vector<CellSpec> icons(11, CellSpec{12, 12, 0xFFFFFFFFu});
        icons[6] = {4, 4, 0xFF000000u};
        WriteSolidSheet("ct999.spr", icons);
        WriteSolidSheet("tiles.spr", {{64, 32, 0xFF506070u, 0, 0}, {64, 32, 0xFF607080u, 0, 0}});
        WriteSolidSheet("objs.spr", {{32, 48, 0xFF804020u, 16, 44}});
        std::vector<CellSpec> figure;
        for (int r = 0; r < 6; ++r)
            figure.push_back({40, 70, 0xFF000000u | std::uint32_t(0x30 * (r + 1)) << 16 | 0x4060u, 20, 68});
        WriteSolidSheet("fig.spr", figure);
        // Six #data lines, one for each of fig.spr's six cells.
        std::ofstream("fig.txt")
            << "#type 1\n#format fig.spr 1\n#data 0\n#data 1\n#data 2\n#data 3\n#data 4\n#data 5\n";

        // A 12 by 12 map: tiles alternate in a checkerboard, columns 0..5 are area 1 and the rest
        // area 2.
        MapImage map = MapImage::Open(12, 12);
        map.tileSprite = "tiles.spr";
        map.objectSprite = "objs.spr";
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                map.At(x, y).tile = (x + y) % 2;
                map.At(x, y).area = x < 6 ? 1 : 2;
            }
        map.At(5, 7).object = 0;
        const std::vector<unsigned char> bytes = map.ToBytes();

        GameState game;
        ASSERT_EQ(game.GetPlace(1)->LoadMapData(bytes.data(), bytes.size(), "shot map"), 0);
        std::vector<std::unique_ptr<Figure>> figures;
        const int tiles[6][2] = {{6, 6}, {4, 6}, {7, 4}, {8, 8}, {5, 9}, {3, 3}};
        for (int i = 0; i < 6; ++i) {
            // Ids are 0 for the first figure and 3..7 for the rest; the first is also passed to
            // Init.
            figures.push_back(std::make_unique<Figure>(game, i == 0 ? 0 : 2 + i, tiles[i][0], tiles[i][1]));
            game.GetPlace(1)->AddObject(figures.back().get());
        }
        figures[1]->GetState().icon = 1;      // dots
        figures[2]->GetState().icon = 4;      // hop
        figures[3]->GetState().direction = 0; // mirrored
        figures[4]->GetState().motion = -1;   // hidden
        figures[2]->GetState().role = 2;
        figures[2]->GetState().club = 11;

        RtViewScene scene(game);
        RtViewScene::Options options;
        options.frames = 40;
        options.mails = {"mail one", "mail two"};
        options.openFirstMail = true;
        // The world is not ticked, so the figures hold their tiles and states through the 40
        // frames.
        options.tickWorld = false;
        options.plateId = figures[2]->GetId();
        ASSERT_EQ(scene.Init(options, figures[0].get()), 0);
        EXPECT_EQ(scene.GetView().GetCharacterCount(), 6);
        scene.Run();
        ASSERT_EQ(scene.GetNotice().GetState(), MailNotice::kReading);
        ASSERT_TRUE(scene.GetNotice().IsMailOpen());
        scene.DrawFrame();
        std::string error;
        EXPECT_TRUE(WriteBackBufferPng(picture, error)) << error;
        ASSERT_TRUE(ReadBackBuffer(pixels));
        // The place's objects are cleared before figures, declared after game, is destroyed, so
        // the place holds no pointers to freed figures.
        game.GetPlace(1)->ClearObjects();
    }
    ASSERT_EQ(pixels.size(), std::size_t(640) * 480 * 4);
    EXPECT_TRUE(std::filesystem::exists(picture));
    // Inside the plate's cell (centred on (64, 436)) clear of its text and of the notice.
    EXPECT_EQ(Pixel(pixels, 64 - 54, 436), kPlateColour);
    EXPECT_EQ(Pixel(pixels, 64 + 55, 436 + 20), kPlateColour);
    // The open mail's window centred on (224, 428), clear of the mail text.
    EXPECT_EQ(Pixel(pixels, 224, 428), kMailColour);
    // The 200 by 100 window spans x 124..323 and y 378..477, so (319, 473) is near its corner but
    // inside.
    EXPECT_EQ(Pixel(pixels, 224 + 95, 428 + 45), kMailColour);
    // The date strip's cell 10 centred on (82, 30).
    EXPECT_EQ(Pixel(pixels, 82, 30), kDateColour);
}

} // namespace
