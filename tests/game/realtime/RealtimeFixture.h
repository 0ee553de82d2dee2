#pragma once
// Shared by the map-view, HUD and mail tests: a null graphics device, the game's fixed sheets and the
// test's own tile, object and figure sheets on slots (see SlotSheets.h), a game state whose place 1
// holds a test map, and map objects that show a test figure.

#include "tests/support/SlotSheets.h"

#include "engine/sprite/TovSprite.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rttest {

using namespace slotsheets;

inline constexpr int kPlace = 1;
inline constexpr int kTileFirst = 70;     // "rt_tiles.spr", 10 cells, origin top left
inline constexpr int kObjectFirst = 80;   // "rt_objs.spr", 10 cells, origin (4, 8)
inline constexpr int kFigureFirst = 90;   // "rt_fig.spr", row r of "rt_fig.txt" shows slot 90 + r
inline constexpr int kFigure2First = 110; // "rt_fig2.spr" / "rt_fig2.txt" the same from 110
inline constexpr int kRows = 10;

// A map object that shows a figure of its own file and does nothing else.
class FigureChara : public RTChara {
public:
    FigureChara(GameState& game, int id, int tileX, int tileY, std::string file = "rt_fig.txt")
        : mFile(std::move(file)) {
        SetOwner(&game);
        mState.id = id;
        mState.place = kPlace;
        mState.SetTile(tileX, tileY);
        mState.ResetHitRect();
        mState.ResetIconOffset();
    }
    void BeginDay(int) override {}
    void Think() override {}
    std::string SpriteFile() override { return mFile; }

private:
    std::string mFile;
};

inline std::string FigureSet(const std::string& sheet) {
    std::string text = "#type 1\n#format " + sheet + " 1\n";
    for (int r = 0; r < kRows; ++r) {
        text += "#data " + std::to_string(r) + "\n";
    }
    return text;
}

class RealtimeFixture : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        UseAdapter(platform::gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
        WriteGameSheets();
        WriteSheet("rt_tiles.spr", kTileFirst, 10, 0, 0);
        WriteSheet("rt_objs.spr", kObjectFirst, 10, 4, 8);
        WriteSheet("rt_fig.spr", kFigureFirst, kRows);
        WriteSheet("rt_fig2.spr", kFigure2First, kRows);
        WriteText("rt_fig.txt", FigureSet("rt_fig.spr"));
        WriteText("rt_fig2.txt", FigureSet("rt_fig2.spr"));
        mGame = std::make_unique<GameState>();
    }
    void TearDown() override {
        mObjects.clear();
        mGame.reset();
        GraphicsFixture::TearDown();
    }

    platform::gfx::NullDevice& Null() { return dynamic_cast<platform::gfx::NullDevice&>(*mDevice.GetDevice()); }

    static MapImage OpenMap(int width, int height) {
        MapImage map = MapImage::Open(width, height);
        map.tileSprite = "rt_tiles.spr";
        map.objectSprite = "rt_objs.spr";
        return map;
    }
    void UseMap(const MapImage& map) {
        const std::vector<unsigned char> bytes = map.ToBytes();
        ASSERT_EQ(Place1().LoadMapData(bytes.data(), bytes.size(), "test map"), 0);
    }
    Place& Place1() { return *mGame->GetPlace(kPlace); }

    FigureChara& AddObject(int id, int tileX, int tileY, std::string file = "rt_fig.txt") {
        mObjects.push_back(std::make_unique<FigureChara>(*mGame, id, tileX, tileY, std::move(file)));
        return *mObjects.back();
    }

    std::vector<SlotDraw> Record(const std::function<void()>& draw) {
        Null().ClearRecords();
        draw();
        return DecodeAll(Null());
    }

    std::unique_ptr<GameState> mGame;
    std::vector<std::unique_ptr<FigureChara>> mObjects;
};

} // namespace rttest
