#pragma once
// Shared by the minigame tests: a null graphics device, a game root built without its devices, a fresh
// task manager, a scratch folder with solid-colour sheets and pictures, an audio recorder, and a pass
// helper that runs one pass of the task manager the way the main loop does (the root's own tasks are not
// registered, so only the scene and its objects run).

#include "tests/support/GraphicsFixture.h"
#include "tests/support/WorldFixtureFiles.h"

#include "engine/task/TovTaskManager.h"
#include "game/minigames/common/MinigameAudio.h"
#include "game/minigames/common/MinigameInput.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "platform/gfx/NullDevice.h"
#include "tools/lib/SprWriter.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mgtest {

// Every call as one line: "bgm fade 180 ", "bgm play music36.ogg loop", "bgm stop", "se load 15 se500.wav",
// "se play 15", "se stop 28", "se pan 24 -3", "voice load 0 x.wav", "voice play 0", "voice stop 0". Sounds play for `soundLength`
// passes of Tick.
class RecordingAudio : public MinigameAudio {
public:
    void CrossFadeBgm(int frames, const std::string& name) override {
        Add("bgm fade " + std::to_string(frames) + " " + name);
    }
    void PlayBgm(const std::string& name, bool loop) override { Add("bgm play " + name + (loop ? " loop" : "")); }
    void StopBgm() override { Add("bgm stop"); }
    void LoadSound(int id, const std::string& file) override { Add("se load " + std::to_string(id) + " " + file); }
    void PlaySound(int id, bool) override {
        Add("se play " + std::to_string(id));
        playing[id] = soundLength;
    }
    bool IsSoundPlaying(int id) const override {
        const auto it = playing.find(id);
        return it != playing.end() && it->second > 0;
    }
    void StopSound(int id) override {
        Add("se stop " + std::to_string(id));
        playing[id] = 0;
    }
    void SetSoundPan(int id, int pan) override { Add("se pan " + std::to_string(id) + " " + std::to_string(pan)); }
    void LoadVoice(int channel, const std::string& file) override {
        Add("voice load " + std::to_string(channel) + " " + file);
    }
    void PlayVoice(int channel) override { Add("voice play " + std::to_string(channel)); }
    void StopVoice(int channel) override { Add("voice stop " + std::to_string(channel)); }

    // One pass of the sounds' time.
    void Tick() {
        for (auto& [id, left] : playing)
            if (left > 0)
                --left;
    }
    void Add(const std::string& line) { calls.push_back({pass, line}); }
    // The lines only.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            out.push_back(c.second);
        return out;
    }
    // The pass of the first call equal to line; -1 when never.
    int PassOf(const std::string& line) const {
        for (const auto& c : calls)
            if (c.second == line)
                return c.first;
        return -1;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.second == line; }));
    }

    std::vector<std::pair<int, std::string>> calls;
    std::map<int, int> playing;
    int soundLength = 30;
    int pass = 0;
};

struct CellSpec {
    int width, height;
    std::uint32_t colour;
};

inline void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A sheet of solid rectangles side by side, origin at each cell's centre, animation n showing cell n.
inline void WriteSolidSheet(const std::string& name, const std::vector<CellSpec>& cells) {
    DgfImage img;
    img.bitsPerPixel = 32;
    for (const CellSpec& c : cells) {
        img.width += std::uint32_t(c.width);
        img.height = std::max(img.height, std::uint32_t(c.height));
    }
    img.pixels.assign(std::size_t(img.width) * img.height * 4, 0);
    SprSheet s;
    // "name.spr" -> "name_s.dgf": picture names fit 15 bytes.
    const std::string picture = name.substr(0, name.rfind('.')) + "_s.dgf";
    s.pictures = {picture};
    int left = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellSpec& c = cells[i];
        for (int y = 0; y < c.height; ++y)
            for (int x = left; x < left + c.width; ++x)
                for (int b = 0; b < 4; ++b)
                    img.pixels[(std::size_t(y) * img.width + std::size_t(x)) * 4 + std::size_t(b)] =
                        std::uint8_t(c.colour >> (8 * b));
        s.cells.push_back({0, c.width / 2, c.height / 2, left, 0, left + c.width, c.height, 0, 0, 0, 0, 0});
        s.animations.push_back({{int(i), 0}});
        left += c.width;
    }
    WriteFileBytes(picture, BuildDgf(img));
    WriteFileBytes(name, SprWriter::BuildSpr(s));
}

inline void WritePicture(const std::string& name, int width, int height, std::uint32_t colour) {
    DgfImage img;
    img.width = std::uint32_t(width);
    img.height = std::uint32_t(height);
    img.bitsPerPixel = 32;
    img.pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < img.pixels.size(); ++i)
        img.pixels[i] = std::uint8_t(colour >> (8 * (i % 4)));
    WriteFileBytes(name, BuildDgf(img));
}

// "micomsys.spr": 30 cells of 16 x 16 (letters and digits).
inline void WriteMicomsys() {
    WriteSolidSheet("micomsys.spr", std::vector<CellSpec>(30, CellSpec{16, 16, 0xFFFFFFFFu}));
}

class MinigameFixture : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        mFolder.emplace("mg-test");
        UseAdapter(platform::gfx::Backend::Null);
        ASSERT_EQ(CreateWindowed(), 0);
        GameRootOptions options;
        options.bgmThreading = BgmPlayer::Threading::kStepped;
        options.seed = 1;
        options.writeSystemInfo = false;
        mRoot = std::make_unique<GameRoot>(options);
        mRoot->GetCursor().GetMouse().SetArea(0, 0, 640, 480);
        WriteMicomsys();
    }
    void TearDown() override {
        mScene.reset();
        mRoot.reset();
        mFolder.reset();
        GraphicsFixture::TearDown();
    }

    // One pass with this input: the mouse, then the objects and the scene in priority order.
    // A click past the help picture of a game whose scene steps with the input, then the passes until it is in
    // play (state 2).
    template <class Impl> void UntilPlayOf(Impl& impl) {
        MinigameInput press;
        press.leftPressed = press.leftHeld = true;
        Pass(press.leftHeld, press.rightHeld);
        impl.Step(press);
        for (int i = 0; i < 400 && impl.GetState() != 2; ++i) {
            Pass();
            impl.Step(MinigameInput{});
        }
        ASSERT_EQ(impl.GetState(), 2);
    }
    void Pass(bool left = false, bool right = false, int x = 320, int y = 240) {
        TovMouse& mouse = mRoot->GetCursor().GetMouse();
        mouse.SetButton(0, left);
        mouse.SetButton(1, right);
        mouse.SetPosition(x, y);
        ++audio.pass;
        mTasks.Get().ApplyPending();
        mTasks.Get().RunPass();
        audio.Tick();
        ++mPass;
    }
    // A left press on this pass (released on the next).
    void Click() {
        Pass(true);
        Pass(false);
    }
    SceneParameterStore& Params() { return mRoot->GetParameters(); }
    platform::gfx::NullDevice* Device() {
        return dynamic_cast<platform::gfx::NullDevice*>(TovGraphicsDevice::Get().GetDevice());
    }

    std::optional<testsupport::ScratchFolder> mFolder;
    TovTaskManager::Scoped mTasks;
    std::unique_ptr<GameRoot> mRoot;
    std::unique_ptr<SceneBase> mScene;
    RecordingAudio audio;
    int mPass = 0;
};

// The pictures of one name that a scene's player view lists now.
template <class Scene> std::vector<PlayerSprite> SpritesNamed(Scene& scene, const std::string& name) {
    PlayerView view;
    scene.DescribeForPlayer(view);
    std::vector<PlayerSprite> out;
    for (const PlayerSprite& sprite : view.sprites)
        if (sprite.name == name)
            out.push_back(sprite);
    return out;
}

} // namespace mgtest
