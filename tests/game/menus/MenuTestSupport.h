#pragma once
// Shared by the menu tests: a fresh current folder per test holding small fixture sheets under the
// names the menus open, a graphics device on the null adapter, a scripted pointer, and a menu host
// that records what the screens ask of the game root.

#include "engine/file/TovPackFileLoader.h"
#include "game/menus/MenuHost.h"
#include "game/shell/MouseCursor.h"
#include "game/shell/gui/SlidePanel.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SystemData.h"
#include "platform/os/Time.h"
#include "tests/support/GraphicsFixture.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/SprWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace menutest {

// The clock the save tests stamp their slots with: 2004-09-05 (a Sunday) 18:07.
inline platform::os::LocalTime FixedSaveTime() {
    platform::os::LocalTime t;
    t.year = 2004;
    t.month = 9;
    t.dayOfWeek = 0;
    t.day = 5;
    t.hour = 18;
    t.minute = 7;
    return t;
}

// The map-object file beside a state file a test saved alone (unsealed, as StateBlock::Save writes it): the
// hero only, which is all a slot needs to load as a game.
inline void SaveHeroObjects(int slot) {
    MapObjectRegistry objects(nullptr);
    ASSERT_NE(objects.CreateMapObject(0, 0, 0, 0), nullptr);
    ASSERT_EQ(objects.Save(slot), MapObjectRegistry::kSaveOk);
}

inline std::vector<char> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records every request; the screen-mode availability is set by the test.
class RecordingHost : public MenuHost {
public:
    void PlayEffect(int effect) override { effects.push_back(effect); }
    SystemData& GetSystemData() override { return system; }
    SceneParameterStore& GetParams() override { return params; }
    MouseCursor* GetCursor() override { return &cursor; }
    KeyboardState* GetKeyboard() override { return keyboard; }
    void LoadEffect(int id, const std::string& fileName) override {
        calls.push_back("load " + std::to_string(id) + " " + fileName);
    }
    void CrossFadeMusic(int frames, const std::string& fileName) override {
        calls.push_back("music " + std::to_string(frames) + " " + fileName);
    }
    void SetVoiceVolume(int v) override { calls.push_back("voice " + std::to_string(v)); }
    void SetBgmVolume(int v) override { calls.push_back("bgm " + std::to_string(v)); }
    void SetEffectVolume(int v) override { calls.push_back("se " + std::to_string(v)); }
    void SetMasterVolume(int v) override { calls.push_back("master " + std::to_string(v)); }
    void SetMuted(bool m) override { calls.push_back(m ? "mute" : "unmute"); }
    void SetVoiceCategoryEnabled(int i, bool on) override {
        calls.push_back("category " + std::to_string(i) + (on ? " on" : " off"));
    }
    void SetScreenMode(int mode, bool store) override {
        calls.push_back("mode " + std::to_string(mode) + (store ? " stored" : ""));
        screenMode = mode;
        if (store)
            system.SetScreenMode(mode);
    }
    void ApplySettings() override { calls.push_back("apply"); }
    bool IsScreenModeAvailable(int mode) const override { return mode >= 0 && mode < 3 && available[mode]; }
    int GetScreenMode() const override { return screenMode; }
    void SetAskBeforeClosing(bool ask) override { calls.push_back(ask ? "ask" : "no ask"); }
    void RequestClose() override { calls.push_back("close"); }
    TovWindowHandle GetWindowHandle() override { return nullptr; }
    GameState* GetGameState() override { return game; }
    void StopAllVoices() override { calls.push_back("stop voices"); }
    void StopEffect(int id) override { calls.push_back("stop effect " + std::to_string(id)); }
    void ResetFrameTimer() override { calls.push_back("timer reset"); }
    bool CanLoadGame(int slot) override { return unloadable.count(slot) == 0; }

    // The effects played since the last call.
    std::vector<int> TakeEffects() {
        std::vector<int> out;
        out.swap(effects);
        return out;
    }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    SystemData system{"data"};
    SceneParameterStore params;
    MouseCursor cursor;
    KeyboardState* keyboard = nullptr;
    GameState* game = nullptr;
    bool available[3] = {true, true, true};
    int screenMode = 0; // the mode the screen is in (set by the test where it is not the record's default)
    std::vector<int> effects;
    std::vector<std::string> calls;
    std::set<int> unloadable; // slots whose game does not load
};

// A sheet of `count` cells, each w x h with its origin at its centre (top-left when corner is set).
inline std::vector<std::uint8_t> GridSheet(const std::string& picture, int count, int w, int h, bool corner = false) {
    const int columns = 16;
    const int rows = (count + columns - 1) / columns;
    DgfImage img;
    img.width = std::uint32_t(columns * w);
    img.height = std::uint32_t(rows * h);
    img.bitsPerPixel = 32;
    img.pixels.assign(std::size_t(img.width) * img.height * 4, 0xFF);
    EXPECT_TRUE(SaveDgf(picture, img));
    SprSheet sheet;
    sheet.pictures = {picture};
    for (int i = 0; i < count; ++i) {
        SprCell c;
        c.left = (i % columns) * w;
        c.top = (i / columns) * h;
        c.right = c.left + w;
        c.bottom = c.top + h;
        c.originX = corner ? 0 : w / 2;
        c.originY = corner ? 0 : h / 2;
        sheet.cells.push_back(c);
    }
    sheet.animations = {{{0, 0}}};
    return SprWriter::BuildSpr(sheet);
}

// Current folder, pack loader and graphics device fresh for each test; "title.spr" (80 cells of
// 100 x 40) and "config.spr" (32 cells of 32 x 32) are written there.
class MenuFixture : public GraphicsFixture {
protected:
    void SetUp() override {
        std::random_device random;
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() /
                  ("dw-menus-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mFolder / "data");
        std::filesystem::current_path(mFolder);
        mOldLoader = TovPackFileLoader::SetInstance(&mLoader);
        GraphicsFixture::SetUp();
        UseAdapter(Backend());
        ASSERT_EQ(CreateWindowed(), 0);
        mDevice.ApplyScreenTransforms();
        WriteHostFile("title.spr", Bytes(GridSheet("title_s.dgf", 80, 100, 40)));
        WriteHostFile("config.spr", Bytes(GridSheet("config_s.dgf", 32, 32, 32)));
        host.cursor.GetMouse().SetArea(0, 0, 640, 480);
    }
    void TearDown() override {
        GraphicsFixture::TearDown();
        TovPackFileLoader::SetInstance(mOldLoader);
        std::filesystem::current_path(mPrevious);
        std::error_code ec;
        std::filesystem::permissions(mFolder / "data", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(mFolder, ec);
    }
    // The screenshot tests draw on the OpenGL backend.
    virtual platform::gfx::Backend Backend() const { return platform::gfx::Backend::Null; }
    static std::vector<unsigned char> Bytes(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

    // The sheets of the in-game menus, every cell 100 x 40 around its centre.
    void WriteInGameSheets() {
        WriteHostFile("keitai.spr", Bytes(GridSheet("keitai_s.dgf", 15, 100, 40)));
        WriteHostFile("jouhou.spr", Bytes(GridSheet("jouhou_s.dgf", 95, 100, 40)));
        WriteHostFile("intrrput.spr", Bytes(GridSheet("intrrput_s.dgf", 10, 100, 40)));
        WriteHostFile("result.spr", Bytes(GridSheet("result_s.dgf", 38, 100, 40)));
    }

    TovMouse& Mouse() { return host.cursor.GetMouse(); }
    // One frame of the pointer at (x, y) with the left button held or not, then the panel moves.
    void Frame(SlidePanel& panel, int x, int y, bool leftDown, bool rightDown = false) {
        Mouse().SetButton(0, leftDown);
        Mouse().SetButton(1, rightDown);
        Mouse().SetPosition(x, y);
        panel.Move();
    }
    // Hover, press, release at (x, y): events 2, 3, then 4 and 5 (when the button takes input).
    void Click(SlidePanel& panel, int x, int y) {
        Frame(panel, x, y, false);
        Frame(panel, x, y, true);
        Frame(panel, x, y, false);
    }
    // The pointer leaves for a corner and every button is released.
    void Away(SlidePanel& panel) { Frame(panel, 639, 479, false); }
    void RightPress(SlidePanel& panel) {
        Frame(panel, 639, 479, false, true);
        Frame(panel, 639, 479, false, false);
    }

    RecordingHost host;
    TovPackFileLoader mLoader;
    TovPackFileLoader* mOldLoader = nullptr;
    std::filesystem::path mFolder;
    std::filesystem::path mPrevious;
};

} // namespace menutest
