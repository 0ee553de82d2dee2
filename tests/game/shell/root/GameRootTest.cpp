/*
 * Brings a game root up on the null graphics backend, the pumped sound backend and small pack
 * archives written into a fresh temporary folder, then checks the start's result code and message
 * boxes when a device or a pack fails. The fixture installs its own Direct3D, graphics, sound and
 * pack-loader instances in SetUp and puts the previous ones back in TearDown in reverse order,
 * after the root is destroyed. Message boxes go to a handler that records caption and text and
 * replies with the answer field, so each test steers the close question. Later tests drive
 * screen-mode changes, window-manager events, pacing, the system report and shutdown order through
 * a started root.
 */
#include "game/shell/GameRoot.h"
#include "engine/file/TovPackFileLoader.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/sound/TovSoundDevice.h"
#include "engine/task/TovTaskManager.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/ProgramIcon.h"
#include "game/shell/SceneBase.h"
#include "platform/gfx/Adapter.h"
#include "platform/os/MessageBox.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/ScriptedEventSource.h"
#include "platform/os/Window.h"
#include "tools/lib/PackWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

namespace gfx = platform::gfx;

namespace {

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The data version is read in thousandths: 1110 shows as 1.11 and 1234 as 1.23.
TEST(GameRootTitle, ShowsTheDataVersionWithTwoDecimals) {
    EXPECT_EQ(GameRoot::FormatTitle(1110), "Duskwillows Ver. 1.11");
    EXPECT_EQ(GameRoot::FormatTitle(1234), "Duskwillows Ver. 1.23");
}

// A root brought up on the null graphics backend and the pumped mixer, in a folder of its own.
class GameRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        mPreviousFolder = std::filesystem::current_path();
        // A random suffix gives each test its own folder; the working folder moves there because
        // the packs and the report are found by relative name.
        mFolder = std::filesystem::temp_directory_path() / ("dw-root-" + std::to_string(random()));
        std::filesystem::create_directories(mFolder);
        std::filesystem::current_path(mFolder);
        for (const char* pack : kPacks)
            WritePack(pack);
        // Each Install and SetInstance returns the instance it replaces, kept so TearDown can
        // restore it.
        mPreviousD3D = TovDirect3D::Install(&d3d);
        mPreviousGraphics = TovGraphicsDevice::Install(&graphics);
        mPreviousSound = TovSoundDevice::Install(&sound);
        mPreviousPacks = TovPackFileLoader::SetInstance(&packs);
        UseAdapter(WithModes({}));
        sound.UseBackend(platform::audio::Backend::Pumped);
        platform::os::ClearMessageQueue();
        // Records each box as "caption: text" and replies with the answer field as it stands when
        // the box comes up.
        platform::os::SetMessageBoxHandler([this](const platform::os::MessageBoxRequest& request) {
            boxes.push_back(request.captionSjis + ": " + request.textSjis);
            return answer;
        });
    }
    void TearDown() override {
        // The root goes first so it is released while the devices and the loader it uses are still
        // installed.
        root.reset();
        graphics.Release();
        sound.Release();
        platform::os::SetMessageBoxHandler({});
        platform::os::ClearMessageQueue();
        TovPackFileLoader::SetInstance(mPreviousPacks);
        TovSoundDevice::Install(mPreviousSound);
        TovGraphicsDevice::Install(mPreviousGraphics);
        TovDirect3D::Install(mPreviousD3D);
        // Back in the previous folder before the removal; the error_code overload keeps a failed
        // removal from throwing.
        std::filesystem::current_path(mPreviousFolder);
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }

    static constexpr const char* kPacks[] = {"event.dat", "std.dat", "etc.dat"};
    // What each pack must hold for the game to start: the first day's script; the logo's and the title's sheets.
    static std::vector<std::string> NeededEntries(const std::string& pack) {
        if (pack == "event.dat")
            return {"adv1201.scr"};
        if (pack == "std.dat")
            return {"logo.spr", "title.spr"};
        return {};
    }
    // What the effects pack holds (music, sound effects, minigame data): none of it is what the start needs.
    static std::vector<std::string> EffectsPackEntries() { return {"music01.ogg", "se001.wav", "fly01.txt"}; }
    // A small archive in the working folder: a note and the entries the game needs from it.
    static void WritePack(const char* name) { WritePack(name, NeededEntries(name)); }
    // note.txt is always added, so even a pack given no entries is a non-empty archive.
    static void WritePack(const char* name, const std::vector<std::string>& entries) {
        PackWriter pack;
        ASSERT_EQ(pack.Add("note.txt", {'o', 'k'}), PackWriter::kOk);
        for (const std::string& entry : entries)
            ASSERT_EQ(pack.Add(entry, {'o', 'k'}), PackWriter::kOk);
        ASSERT_EQ(pack.WriteFile(name), PackWriter::kOk);
    }

    // Full-screen modes in both colour depths at the game's size.
    static gfx::AdapterOptions WithModes(gfx::AdapterOptions options) {
        // 640 x 480 at 60 Hz, in one 16-bit and one 32-bit format.
        options.modes =
            std::vector<gfx::DisplayMode>{{640, 480, 60, gfx::Format::R5G6B5}, {640, 480, 60, gfx::Format::X8R8G8B8}};
        return options;
    }

    void UseAdapter(gfx::AdapterOptions options) {
        // The options are captured by value, so the factory keeps its own copy after this call
        // returns.
        d3d.SetAdapterFactory([options] { return gfx::CreateAdapter(gfx::Backend::Null, options); });
    }

    // Starts with a stepped music player and a fixed seed after the defaults and the requested
    // mode; the later tests treat 0 and 1 as full screen and 2 as a window.
    int Init(int screenMode, bool writeSystemInfo = false) {
        GameRootOptions options;
        options.bgmThreading = BgmPlayer::Threading::kStepped;
        options.seed = 1;
        options.writeSystemInfo = writeSystemInfo;
        root = std::make_unique<GameRoot>(options);
        root->GetSystemData().SetDefaults();
        root->GetSystemData().SetScreenMode(screenMode);
        return root->Start(priority::kGameRoot, true);
    }

    TovTaskManager::Scoped tasks;
    TovDirect3D d3d;
    TovGraphicsDevice graphics;
    TovSoundDevice sound;
    TovPackFileLoader packs;
    std::unique_ptr<GameRoot> root;
    std::vector<std::string> boxes;
    platform::os::MessageBoxAnswer answer = platform::os::MessageBoxAnswer::Ok;

private:
    std::filesystem::path mFolder, mPreviousFolder;
    TovDirect3D* mPreviousD3D = nullptr;
    TovGraphicsDevice* mPreviousGraphics = nullptr;
    TovSoundDevice* mPreviousSound = nullptr;
    TovPackFileLoader* mPreviousPacks = nullptr;
};

// The text both device-failure boxes end with, after the caption.
constexpr const char* kNoDirectX = "DirectX8.1\x82\xaa\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5b\x83\x8b\x82\xb3\x82\xea"
                                   "\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1";

TEST_F(GameRootTest, DeviceFailuresGiveTheirCodeAndBox) {
    gfx::AdapterOptions failing;
    // Sixteen failing creation results, so device creation keeps failing through the start's
    // attempts.
    for (int i = 0; i < 16; ++i)
        failing.createResults.push_back(gfx::Result::NotAvailable);
    UseAdapter(failing);
    EXPECT_EQ(Init(2), GameRoot::kInitGraphicsFailed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("Direct3D\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73: ") + kNoDirectX);
    EXPECT_FALSE(root->IsReady());
    root.reset();

    boxes.clear();
    // Releasing and unloading lets the next start build its device from the new, working factory.
    graphics.Release();
    d3d.Unload();
    UseAdapter(WithModes({}));
    // The graphics work now, but the pumped backend with its first fault flag set makes the sound
    // start fail.
    sound.UseBackend(platform::audio::Backend::Pumped, platform::audio::PumpedFaults{true, false, false});
    EXPECT_EQ(Init(2), GameRoot::kInitSoundFailed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              std::string("DirectSound\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73: ") + kNoDirectX);
}

TEST_F(GameRootTest, WithoutASoundCardTheGameStartsSilentlyWithNoBox) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = previous != nullptr ? previous : "";
    // Names an audio driver that does not exist; the final 1 lets setenv overwrite any current
    // value.
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    sound.UseBackend(platform::audio::Backend::Sdl);
    const int result = Init(2);
    // Read before the root and the sound are released, and the environment is restored before the
    // checks run.
    const std::string driver = sound.GetAudio().GetDriverName();
    root.reset();
    sound.Release();
    if (previous != nullptr)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(result, GameRoot::kInitOk);
    EXPECT_TRUE(boxes.empty());
    // The start falls back to the silent driver and still reports success, with no box.
    EXPECT_EQ(driver, platform::audio::Device::kSilentDriverName);
}

TEST_F(GameRootTest, APackTheGameNeedsStopsTheStartNamingIt) {
    struct Case {
        const char* removed;
        int result;
        const char* named; // the message box names it; null: no box
    };
    // NeededEntries lists nothing for etc.dat, so its absence must not stop the start.
    const Case cases[] = {
        {"event.dat", GameRoot::kInitPackMissing, "event.dat"},
        {"std.dat", GameRoot::kInitPackMissing, "std.dat"},
        {"etc.dat", GameRoot::kInitOk, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        std::filesystem::remove(c.removed);
        boxes.clear();
        EXPECT_EQ(Init(2), c.result);
        if (c.named != nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            // The box text holds ": ", then the pack's name, then the bytes that follow the name
            // in the message.
            EXPECT_NE(boxes[0].find(std::string(": ") + c.named + "\x82\xaa"), std::string::npos) << boxes[0];
            // Nothing stays registered of a game that did not start.
            int count = -1;
            // A null directory for event.dat shows it is not left registered, whichever pack
            // failed.
            EXPECT_EQ(packs.GetDirectory("event.dat", count), nullptr);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        root.reset();
        // The removed pack is written back so the next case starts from a full set.
        WritePack(c.removed);
    }
}

TEST_F(GameRootTest, APackWithoutWhatTheGameNeedsIsRefusedLikeADamagedOne) {
    struct Case {
        const char* what;
        const char* pack;
        std::vector<std::string> entries;
    };
    // Each pack exists and opens but lacks an entry the start needs, including the right entries
    // under the wrong name; all are refused like a missing pack.
    const Case cases[] = {
        {"an empty event pack", "event.dat", {}},
        {"the effects pack under the event pack's name", "event.dat", EffectsPackEntries()},
        {"the event pack under the sheets pack's name", "std.dat", NeededEntries("event.dat")},
        {"a sheets pack without the title", "std.dat", {"logo.spr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritePack(c.pack, c.entries);
        boxes.clear();
        EXPECT_EQ(Init(2), GameRoot::kInitPackMissing);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(std::string(": ") + c.pack + "\x82\xaa"), std::string::npos) << boxes[0];
        int count = -1;
        EXPECT_EQ(packs.GetDirectory(c.pack, count), nullptr);
        root.reset();
        WritePack(c.pack);
    }
    // With every pack restored the start succeeds, so the refusals came from the contents alone.
    EXPECT_EQ(Init(2), GameRoot::kInitOk);
}

TEST_F(GameRootTest, TheWindowShowsTheProgramsOwnIcon) {
    ASSERT_EQ(Init(2), GameRoot::kInitOk);
    const platform::os::Window* window = root->GetWindow().GetHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->IconWidth(), 32);
    EXPECT_EQ(window->IconHeight(), 32);
    // Opaque throughout, and a picture rather than one colour.
    const ProgramIconPicture icon = BuildProgramIcon();
    // The top byte of each pixel, its alpha, must be 0xFF.
    for (const std::uint32_t pixel : icon)
        ASSERT_EQ(pixel >> 24, 0xFFu);
    // Indexed row * 32 + column: the corner differs from row 16, column 8, and row 5, column 25
    // from row 5, column 5.
    EXPECT_NE(icon[0], icon[16 * 32 + 8]);
    EXPECT_NE(icon[5 * 32 + 25], icon[5 * 32 + 5]);
}

TEST_F(GameRootTest, ScreenModeChangesStoreOnlyRealChanges) {
    ASSERT_EQ(Init(2), GameRoot::kInitOk);
    EXPECT_TRUE(root->IsWindowed());
    SystemData& settings = root->GetSystemData();
    settings.SetScreenMode(0); // a marker: a store would overwrite it
    // Mode 2 is already current, so nothing is stored and the marker stays.
    root->SetScreenMode(2, true);
    EXPECT_EQ(settings.GetScreenMode(), 0);

    root->SetScreenMode(1, true);
    EXPECT_EQ(settings.GetScreenMode(), 1);
    EXPECT_EQ(graphics.ScreenMode(), 1);
    EXPECT_FALSE(root->IsWindowed());
    // With the store flag false the device moves to mode 0 while the stored mode stays 1.
    root->SetScreenMode(0, false);
    EXPECT_EQ(settings.GetScreenMode(), 1);
    EXPECT_EQ(graphics.ScreenMode(), 0);
    root->SetScreenMode(2, true);
    EXPECT_TRUE(root->IsWindowed());
    EXPECT_EQ(settings.GetScreenMode(), 2);
    // Outside 0..2 nothing changes (the record refuses such a mode).
    root->SetScreenMode(5, true);
    EXPECT_EQ(settings.GetScreenMode(), 2);
    EXPECT_EQ(graphics.ScreenMode(), 2);
    EXPECT_FALSE(root->HasFatalError());
}

// Frame skipping off with the vertical-sync wait on: full screen paces by the display, a window by the
// timer; the choice follows every mode change, not only the first.
TEST_F(GameRootTest, PacingIsChosenAgainAtEveryModeChange) {
    // Built by hand rather than through Init, so frame skip and the vertical-sync wait are set
    // before Start.
    UseAdapter(WithModes({}));
    GameRootOptions options;
    options.bgmThreading = BgmPlayer::Threading::kStepped;
    options.writeSystemInfo = false;
    root = std::make_unique<GameRoot>(options);
    SystemData& settings = root->GetSystemData();
    settings.SetDefaults();
    settings.SetUseFrameSkip(false);
    settings.SetUseVSyncWait(true);
    settings.SetScreenMode(1);
    ASSERT_EQ(root->Start(priority::kGameRoot, true), GameRoot::kInitOk);
    EXPECT_FALSE(root->GetFrameTimer().IsPacing()) << "full screen, the present waits for the display";
    root->SetScreenMode(2, true);
    EXPECT_TRUE(root->GetFrameTimer().IsPacing()) << "a window";
    root->SetScreenMode(0, true);
    EXPECT_FALSE(root->GetFrameTimer().IsPacing());
    settings.SetUseVSyncWait(false);
    // With the wait off even full screen needs the timer to pace.
    root->SetScreenMode(1, true);
    EXPECT_TRUE(root->GetFrameTimer().IsPacing()) << "no vertical-sync wait";
}

TEST_F(GameRootTest, AFullScreenModeThatCannotBeMadeFallsBackToAWindow) {
    ASSERT_EQ(Init(2), GameRoot::kInitOk);
    graphics.Release();
    // Unloading lets the next device creation go through the failing factory.
    d3d.Unload();
    gfx::AdapterOptions failing = WithModes({});
    // Four failing results: the switch to mode 1 must end in a window, with mode 2 stored and no
    // fatal error.
    failing.createResults = {gfx::Result::NotAvailable, gfx::Result::NotAvailable, gfx::Result::NotAvailable,
                             gfx::Result::NotAvailable};
    UseAdapter(failing);
    root->SetScreenMode(1, true);
    EXPECT_FALSE(root->HasFatalError());
    EXPECT_EQ(graphics.ScreenMode(), 2);
    EXPECT_TRUE(root->IsWindowed());
    EXPECT_EQ(root->GetSystemData().GetScreenMode(), 2);
}

TEST_F(GameRootTest, MaximiseGoesFullScreenPreferring32Bit) {
    ASSERT_EQ(Init(2), GameRoot::kInitOk);
    // Enumerating the modes lets Format32 say whether a 32-bit format exists; the maximise picks
    // mode 1 if it does, otherwise 0.
    ASSERT_EQ(d3d.EnumerateModes(), 0);
    EXPECT_EQ(root->OnSysCommand(platform::os::SysCommand::Maximize), 0);
    EXPECT_EQ(root->GetSystemData().GetScreenMode(), d3d.Format32() != TovDirect3D::Format::Unknown ? 1 : 0);
    EXPECT_FALSE(root->IsWindowed());
    // A double click on the caption never maximises.
    EXPECT_EQ(root->OnNcLButtonDblClk(platform::os::HitTest::Caption), 0);
    // A double click in the client area gives a non-zero result, unlike one on the caption.
    EXPECT_NE(root->OnNcLButtonDblClk(platform::os::HitTest::Client), 0);
}

TEST_F(GameRootTest, CloseInWindowModeAsksFirst) {
    ASSERT_EQ(Init(2), GameRoot::kInitOk);
    // In a window the close asks each time: No gives 0, Yes a non-zero result, leaving two boxes.
    answer = platform::os::MessageBoxAnswer::No;
    EXPECT_EQ(root->OnClose(), 0);
    answer = platform::os::MessageBoxAnswer::Yes;
    EXPECT_NE(root->OnClose(), 0);
    EXPECT_EQ(boxes.size(), 2u);
    // In full screen the close does not ask, so no box is added.
    root->SetWindowed(false);
    EXPECT_NE(root->OnClose(), 0);
    EXPECT_EQ(boxes.size(), 2u);
}

// The window manager takes the full-screen window out of full screen (or puts the window into it) on its
// own: the window's events carry it to the root, whose device, settings and close question follow what
// the screen shows, so that the player's next choice of full screen works and the close asks first.
TEST_F(GameRootTest, TheWindowManagersFullScreenChangesAreFollowed) {
    ASSERT_EQ(Init(1), GameRoot::kInitOk);
    ASSERT_EQ(d3d.EnumerateModes(), 0);
    platform::os::Window* window = root->GetWindow().GetHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsFullScreen());
    platform::os::ScriptedEventSource source;
    platform::os::SetEventSource(&source);
    // Queues one frame holding a single window event, then dispatches every message PeekMessage
    // yields until none is left.
    const auto deliver = [&](platform::os::InputEvent::Kind kind) {
        source.AddFrame({platform::os::InputEvent::Window(kind)});
        platform::os::WindowMessage message;
        while (platform::os::PeekMessage(message, true))
            platform::os::DispatchMessage(message);
    };
    SystemData& settings = root->GetSystemData();

    // Leaving full screen from outside moves both the device and the stored mode to 2, and the
    // close then asks as in a window.
    deliver(platform::os::InputEvent::Kind::FullScreenLeft);
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(graphics.ScreenMode(), 2);
    EXPECT_EQ(settings.GetScreenMode(), 2);
    EXPECT_TRUE(root->IsWindowed());
    answer = platform::os::MessageBoxAnswer::No;
    EXPECT_EQ(root->OnClose(), 0) << "the close asks first";
    EXPECT_EQ(boxes.size(), 1u);
    root->SetScreenMode(1, true);
    EXPECT_TRUE(window->IsFullScreen()) << "full screen chosen again";
    EXPECT_EQ(graphics.ScreenMode(), 1);

    // Back to a window through the root, then the window manager enters full screen: the device
    // leaves mode 2 and the stored mode matches it.
    root->SetScreenMode(2, true);
    deliver(platform::os::InputEvent::Kind::FullScreenEntered);
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_NE(graphics.ScreenMode(), 2);
    EXPECT_EQ(settings.GetScreenMode(), graphics.ScreenMode());
    EXPECT_FALSE(root->IsWindowed());
    // Puts back the default event source so later tests read no scripted events.
    platform::os::SetEventSource(nullptr);
}

TEST_F(GameRootTest, TheReportEndsWithTheGameBlockAndTheFpsLine) {
    ASSERT_EQ(Init(2, true), GameRoot::kInitOk);
    root->GetSystemData().SetUseVSyncWait(true);
    const std::string game = root->BuildGameInfo();
    // The GameVersion line carries a build stamp (month, space-padded day, year, time), replaced
    // with DATE TIME so the text can match a fixed file.
    std::string normalised = std::regex_replace(
        game, std::regex("GameVersion\t\t\t[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n"),
        "GameVersion\t\t\tDATE TIME\r\n");
    // Found through DW_SOURCE_DIR, as the working folder is the temporary one.
    const std::string golden = ReadFile(std::string(DW_SOURCE_DIR) + "/tests/game/shell/root/gameinfo-golden.txt");
    ASSERT_FALSE(golden.empty());
    SystemData& settings = root->GetSystemData();
    // Fixed settings so the settings part of the report matches the golden file.
    settings.SetUseHardwareTnL(true);
    settings.SetUseMultiBuffering(false);
    settings.SetUseVSyncWait(true);
    settings.SetUseFrameSkip(false);
    settings.SetUse16BitTextuer(true);
    settings.SetUseSpriteOffset(false);
    normalised = std::regex_replace(
        root->BuildGameInfo(),
        std::regex("GameVersion\t\t\t[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n"),
        "GameVersion\t\t\tDATE TIME\r\n");
    EXPECT_EQ(normalised, golden);

    root->WriteSystemInfo("SystemInfo.txt");
    root.reset();
    const std::string report = ReadFile("SystemInfo.txt");
    const std::size_t fps = report.rfind("FPS ");
    ASSERT_NE(fps, std::string::npos);
    // Nothing follows the last "FPS " entry, not even a newline.
    EXPECT_EQ(report.substr(fps).find('\n'), std::string::npos);
    // The game block starts after a CRLF, on its own line.
    EXPECT_NE(report.find("\r\nGameInfo ----"), std::string::npos);
}

// A scene whose destructor still uses the services: the root must release it before them.
class ServiceUsingScene : public SceneBase {
public:
    int Init() override { return 0; }
    void Execute() override {}
    // Each call reaches a different service of the root, so a root that freed any service before
    // its scenes would have this destructor touch freed memory.
    ~ServiceUsingScene() override {
        root->GetBgm().Stop();
        root->GetSoundEffects().Play(0, false);
        root->GetParameters().SetInt64("Test::Gone", root->GetGameState().GetDayNumber());
        root->GetCursor().PopShape();
        root->GetFrameTimer().Reset();
    }
};

TEST_F(GameRootTest, ShutdownReleasesScenesBeforeTheServices) {
    GameRootOptions options;
    options.writeSystemInfo = false;
    root = std::make_unique<GameRoot>(options);
    root->GetSystemData().SetDefaults();
    root->GetSystemData().SetScreenMode(2);
    root->GetSceneFactory().Register<ServiceUsingScene>(12);
    ASSERT_EQ(root->Start(priority::kGameRoot, true), GameRoot::kInitOk);
    // Three passes, with pending task changes applied before each, so the root runs before it is
    // destroyed.
    for (int i = 0; i < 3; ++i) {
        tasks.Get().ApplyPending();
        tasks.Get().RunPass();
    }
    root.reset(); // clean under the address sanitizer
}

} // namespace
