/*
 * Builds and runs the shell: Init seeds the random generator, then creates the window, the
 * devices, the pack archives, the frame timer and the input, sound and transition tasks before
 * starting the game routine; Shutdown takes them down scenes first, then workers, then the pack
 * index. Window messages reach the root through RootHandler objects that call its On* members.
 * Player and window-manager mode changes go through SetScreenMode, which restyles the window, asks
 * the device for the mode, lets AfterModeChange reconnect the pointer mapping and choose pacing
 * again, and resets the frame timer. mReady marks a finished Init.
 */
#include "game/shell/GameRoot.h"

#include "engine/file/TovFileWrite.h"
#include "engine/file/TovPackFileLoader.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "engine/log/TovSystemInfo.h"
#include "engine/os/TovMessageHandler.h"
#include "engine/sound/TovOggVorbisDecoder.h"
#include "engine/sound/TovSoundDecoderFactory.h"
#include "engine/sound/TovSoundDevice.h"
#include "engine/sound/TovWaveDecoder.h"
#include "engine/util/TovRandom.h"
#include "game/shell/GamePackFiles.h"
#include "game/shell/PriorityLadder.h"
#include "game/shell/ProgramIcon.h"
#include "game/world/StoryRules.h"
#include "game/world/characters/BehaviourStoryRoutines.h"
#include "platform/fs/File.h"
#include "platform/gfx/Device.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Time.h"
#include "platform/os/Window.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace msg = platform::os::Message;

namespace {

// Shift-JIS texts of the root's message boxes.
constexpr const char* kNoDirectXText =
    "DirectX8.1\x82\xaa\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5b\x83\x8b\x82\xb3"
    "\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1"; // がインストールされていません
constexpr const char* kGraphicsFailedCaption = "Direct3D\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8"
                                               "\x94\x73"; // Direct3Dの初期化に失敗
constexpr const char* kSoundFailedCaption = "DirectSound\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8"
                                            "\x94\x73"; // DirectSoundの初期化に失敗
constexpr const char* kQuitQuestion = "\x83\x51\x81\x5b\x83\x80\x82\xf0\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7"
                                      "\x82\xa9";                        // ゲームを終了しますか
constexpr const char* kQuitCaption = "\x8f\x49\x97\xb9\x8a\x6d\x94\x46"; // 終了確認

constexpr const char* kSystemSounds[] = {"se001.wav", "se002.wav", "se003.wav", "se004.wav"};
// RegisterPackFiles appends this to the comma-separated names of the missing required archives.
constexpr const char* kPackMissingText =
    "\x82\xaa\x8c\xa9\x82\xc2\x82\xa9\x82\xe7\x82\xc8\x82\xa2\x82\xa9\x81\x41\x89\xf3"
    "\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81\x42"; // が見つからないか、壊れています。
constexpr const char* kPackMissingCaption = "\x83\x51\x81\x5b\x83\x80\x82\xf0\x8b\x4e\x93\xae\x82\xc5\x82\xab\x82\xdc"
                                            "\x82\xb9\x82\xf1"; // ゲームを起動できません

// Turns an AddPackFile result into the phrase used in the log and on stderr; any other non-OK code
// reads as damaged.
const char* PackProblem(int addResult) {
    switch (addResult) {
    case TovPackFileLoader::kAddCannotOpen:
        return "is missing or cannot be opened";
    case TovPackFileLoader::kAddNotPack:
        return "is not a pack archive";
    case TovPackFileLoader::kAddIncomplete:
        return "lacks files the game needs";
    default:
        return "is damaged";
    }
}

// The audio format goes to the sound device's Create; kRefreshRate goes to the graphics device's
// Create.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr unsigned kRefreshRate = 60;

// A message handler that calls one member of the root.
class RootHandler : public TovMessageHandler {
public:
    using Member = int (*)(GameRoot& root, std::uintptr_t wParam);
    // Holds the root by reference, so the root must outlive the window's handlers;
    // RegisterHandlers passes captureless lambdas, which convert to Member.
    RootHandler(GameRoot& root, Member member) : mRoot(root), mMember(member) {}
    // The window, message and lParam are ignored; only wParam reaches the member, whose result
    // goes back to the window layer.
    int Handle(TovWindowHandle, unsigned, std::uintptr_t wParam, std::intptr_t) override {
        return mMember(mRoot, wParam);
    }

private:
    GameRoot& mRoot;
    Member mMember;
};

// Whether the device's present waits for the vertical sync (the swap interval the backend chooses).
bool PresentWaitsForVSync(const platform::gfx::PresentParameters& params) {
    // Windowed, only the copy-with-vsync swap effect waits; full screen, only a presentation
    // interval of one.
    if (params.windowed)
        return params.swapEffect == platform::gfx::SwapEffect::CopyVSync;
    return params.fullScreenPresentationInterval == platform::gfx::present::IntervalOne;
}

const char* YesNo(bool on) {
    return on ? "YES" : "NO";
}

} // namespace

// The frame timer takes the options' clock and present callback; the SystemData made here is used
// until Attach replaces it.
GameRoot::GameRoot(GameRootOptions options)
    : mOptions(std::move(options)), mSystemData(new SystemData()), mFrameTimer(mOptions.clock, mOptions.present),
      mBgm(nullptr, mOptions.bgmThreading) {
    mRoutine.SetRoot(this);
    mGameState.SetSystemData(mSystemData);
    mGameState.SetStoryRoutines(smart_ptr<StoryRoutines>(new BehaviourStoryRoutines()));
    mGameState.SetTimeProgressInline(mOptions.timeProgressInline);
}

// Shutdown guards itself with mShutDown, so after an explicit Shutdown this call does nothing.
GameRoot::~GameRoot() {
    Shutdown();
}

void GameRoot::Shutdown() {
    if (mShutDown)
        return;
    mShutDown = true;
    // Scenes go first: their destructors may still stop music, play a sound or save.
    mRoutine.ReleaseScenes();
    mCharacterSheets.Clear();
    // Then the workers, so that none of them reads a pack index or a world that is going away.
    mBgm.Shutdown();
    mGameState.StopTimeProgress();
    // Only after a finished Init, since before it the frame timer was not set up; the line is
    // appended to the file WriteSystemInfo created.
    if (mReady && mOptions.writeSystemInfo) {
        if (std::FILE* file = std::fopen(kSystemInfoFile, "a")) {
            std::fprintf(file, "FPS %f", mFrameTimer.GetFps());
            std::fclose(file);
        }
    }
    // Without a finished Init there is nothing to drop: a failing RegisterPackFiles already
    // removed its archives, and Init has no early return after it succeeds.
    if (mReady)
        TovPackFileLoader::GetInstance().RemoveAll();
}

void GameRoot::Attach(smart_ptr<SystemData> systemData) {
    // A null pointer keeps the SystemData made by the constructor.
    if (systemData.IsNull())
        return;
    // The game state is pointed at the same object, so both read one set of settings.
    mSystemData = systemData;
    mGameState.SetSystemData(mSystemData);
}

void GameRoot::SetStoryRules(smart_ptr<StoryRules> rules) {
    mGameState.SetStoryRules(std::move(rules));
}

std::string GameRoot::FormatTitle(int dataVersion) {
    char text[64];
    // The version is in thousandths: 1050 becomes 1.05 and 1234 becomes 1.23; the 64-byte buffer
    // truncates anything longer.
    std::snprintf(text, sizeof(text), "Duskwillows Ver. %.2f", dataVersion * 0.001);
    return text;
}

int GameRoot::Init() {
    // A seed from the options makes runs repeatable; otherwise the tick count seeds.
    TovRandom::Seed(mOptions.seed ? *mOptions.seed : platform::os::TickCount());
    std::error_code ignored;
    // Any failure only lands in the ignored error code, so nothing is thrown.
    std::filesystem::create_directory("data", ignored);
    RegisterHandlers();
    CreateMainWindow();

    SystemData& settings = *mSystemData;
    // The start-up dialog lists the display modes; without it (no display, headless runs) the device still
    // needs the full-screen formats.
    if (TovDirect3D::Get().Modes().empty())
        static_cast<void>(TovDirect3D::Get().EnumerateModes());
    // Without a window the device gets a null native handle; the last argument is the inverse of
    // the 16-bit texture setting, and any non-zero result is a failure.
    if (TovGraphicsDevice::Get().Create(mWindow.GetHandle() != nullptr ? mWindow.GetHandle()->NativeHandle() : nullptr,
                                        kClientWidth, kClientHeight, kRefreshRate, settings.GetUseHardwareTnL(),
                                        settings.GetUseMultiBuffering(), settings.GetUseVSyncWait(),
                                        settings.GetScreenMode(), !settings.GetUse16BitTextuer()) != 0) {
        static_cast<void>(platform::os::ShowMessageBox(mWindow.GetHandle(), kNoDirectXText, kGraphicsFailedCaption,
                                                       platform::os::MessageBoxButtons::Ok));
        return kInitGraphicsFailed;
    }
    // The pointer mapping reads the device, so it is connected only once Create succeeded.
    ConnectDevices();
    // Without a sound card the device plays into the audio layer's silent output and the game goes on;
    // this box is left for an audio layer that cannot start at all.
    if (TovSoundDevice::Instance().Create(mWindow.GetHandle(), kChannels, kSampleRate, kBitsPerSample) != 0) {
        static_cast<void>(platform::os::ShowMessageBox(mWindow.GetHandle(), kNoDirectXText, kSoundFailedCaption,
                                                       platform::os::MessageBoxButtons::Ok));
        return kInitSoundFailed;
    }
    // Written only now because it appends the caps of both devices.
    if (mOptions.writeSystemInfo)
        WriteSystemInfo(kSystemInfoFile);
    // A failure returns before mReady is set, so Shutdown neither writes the FPS line nor removes
    // archives.
    if (!RegisterPackFiles())
        return kInitPackMissing;

    // Setup also resets the schedule; pacing then follows the settings and the device's present
    // parameters.
    mFrameTimer.Setup(FrameTimer::kDefaultFps, priority::kFrameUpdateStart, priority::kFrameSkipCheck,
                      priority::kPresent);
    ChooseFramePacing();
    mScreenFilter.Setup(priority::kFilterBegin, priority::kFilterEnd);
    mCursor.SetWindow(&mWindow, TovRect{0, 0, kClientWidth, kClientHeight});
    static_cast<void>(mCursor.Start(priority::kMouseMove, priority::kMouseDraw, true));
    static_cast<void>(mKeyboard.Start(priority::kKeyboard, true));

    // The decoders and the global factory are in place before the voice, music and effect players
    // start.
    smart_ptr<TovSoundDecoderFactory> factory(new TovSoundDecoderFactory());
    factory->Register(smart_ptr<TovSoundDecoder>(new TovWaveDecoder()), "WAVE");
    factory->Register(smart_ptr<TovSoundDecoder>(new TovOggVorbisDecoder()), "OGG");
    TovSoundDecoderFactory::Global() = factory;

    static_cast<void>(mVoices.Start(priority::kSound, true));
    static_cast<void>(mBgm.Start(priority::kSound, true));
    static_cast<void>(mSoundEffects.Start(priority::kSound, true));
    static_cast<void>(mMixer.Open());
    static_cast<void>(mTransition.Start(priority::kTransitionMove, priority::kTransitionDraw, true));
    mTransition.SetSpriteOffset(settings.GetUseSpriteOffset());
    // Re-points the game state at the root's settings if it now refers to another object.
    if (mGameState.GetSystemData() != mSystemData.Get())
        mGameState.SetSystemData(mSystemData);
    // Its SetScreenMode call returns at once when the device already runs in the stored mode.
    ApplySettings();

    const bool muted = !settings.GetSoundOn();
    mBgm.SetMuted(muted);
    mVoices.SetMuted(muted);
    mSoundEffects.SetMuted(muted);
    // Each system sound loads into the slot equal to its index in kSystemSounds.
    for (unsigned id = 0; id < std::size(kSystemSounds); ++id)
        static_cast<void>(mSoundEffects.Load(id, kSystemSounds[id], false));

    mRoutine.SetRoot(this);
    static_cast<void>(mRoutine.Start(priority::kGameRoutine, true));
    // From here on painting, activation, and Shutdown's FPS line and archive removal take effect.
    mReady = true;
    mActive = true;
    return kInitOk;
}

void GameRoot::RegisterHandlers() {
    // Each registration wraps a captureless lambda that calls one On* member, and hands the
    // handler over as a unique_ptr.
    const auto handler = [this](RootHandler::Member member) { return std::make_unique<RootHandler>(*this, member); };
    mWindow.SetHandler(msg::NcLButtonDblClk,
                       handler([](GameRoot& r, std::uintptr_t w) { return r.OnNcLButtonDblClk(w); }));
    mWindow.SetHandler(msg::SysCommand, handler([](GameRoot& r, std::uintptr_t w) { return r.OnSysCommand(w); }));
    mWindow.SetHandler(msg::Close, handler([](GameRoot& r, std::uintptr_t) { return r.OnClose(); }));
    mWindow.SetHandler(msg::FullScreenChanged,
                       handler([](GameRoot& r, std::uintptr_t w) { return r.OnFullScreenChanged(w); }));
    mWindow.SetHandler(msg::Paint, handler([](GameRoot& r, std::uintptr_t) { return r.OnPaint(); }));
    mWindow.SetHandler(msg::ActivateApp, handler([](GameRoot& r, std::uintptr_t w) { return r.OnActivateApp(w); }));
    mWindow.SetHandler(msg::SetCursor, handler([](GameRoot& r, std::uintptr_t) { return r.PassThrough(); }));
    mWindow.SetHandler(msg::KeyDown, handler([](GameRoot& r, std::uintptr_t) { return r.PassThrough(); }));
}

bool GameRoot::RegisterPackFiles() {
    std::string missing;
    // Every archive is tried even after a required one failed, so the box names all missing
    // required ones at once: both required ones missing gives "event.dat, std.dat" followed by the
    // missing-pack text.
    for (const GamePackFile& pack : kGamePackFiles) {
        const int added = TovPackFileLoader::GetInstance().AddPackFile(pack.name, pack.entries);
        if (added == TovPackFileLoader::kAddOk)
            continue;
        // An optional archive that fails is only logged; the game starts without its contents.
        if (!pack.required) {
            TovLog::Printf("GameRoot: the pack archive \"%s\" %s; what it holds cannot be loaded", pack.name,
                           PackProblem(added));
            continue;
        }
        TovLog::Printf("GameRoot: the pack archive \"%s\" %s; the game cannot start", pack.name, PackProblem(added));
        std::fprintf(stderr, "Duskwillows: the pack archive \"%s\" %s; the game cannot start\n", pack.name,
                     PackProblem(added));
        // The first name goes in bare, later ones after a comma and a space.
        missing += missing.empty() ? pack.name : std::string(", ") + pack.name;
    }
    if (missing.empty())
        return true;
    static_cast<void>(platform::os::ShowMessageBox(mWindow.GetHandle(), missing + kPackMissingText, kPackMissingCaption,
                                                   platform::os::MessageBoxButtons::Ok));
    // Nothing of the game has started: the archives registered so far are dropped again.
    TovPackFileLoader::GetInstance().RemoveAll();
    return false;
}

void GameRoot::CreateMainWindow() {
    const std::string title = FormatTitle(mSystemData->GetDataVersion());
    // Screen mode 2 is the window: its outer size comes from the client size and style, centred on
    // the screen; e.g. a 1920x1080 screen and an outer 660x519 give the origin (630, 280).
    if (mSystemData->GetScreenMode() == 2) {
        int width = kClientWidth, height = kClientHeight;
        platform::os::AdjustWindowRect(kWindowedStyle, width, height);
        int screenWidth = 0, screenHeight = 0;
        platform::os::GetScreenSize(screenWidth, screenHeight);
        static_cast<void>(mWindow.Create(title.c_str(), kWindowClassName, kWindowedStyle, (screenWidth - width) / 2,
                                         (screenHeight - height) / 2, width, height));
        mWindowed = true;
    } else {
        // Modes 0 and 1, and any other value, make a popup of exactly the client size at the
        // origin.
        static_cast<void>(
            mWindow.Create(title.c_str(), kWindowClassName, kPopupStyle, 0, 0, kClientWidth, kClientHeight));
        mWindowed = false;
    }
    static_cast<void>(mWindow.Show());
    // A window whose icon cannot be set still runs; the failure is only logged.
    if (platform::os::Window* window = mWindow.GetHandle()) {
        const ProgramIconPicture icon = BuildProgramIcon();
        if (!window->SetIcon(icon.data(), icon.size(), kProgramIconSize, kProgramIconSize))
            TovLog::Write("GameRoot: the window icon could not be set");
    }
}

// The device reports where it drew the picture in the drawable at its last present, so that pointer
// positions map back through the letterbox the player sees (also after the window turned full screen).
void GameRoot::ConnectDevices() {
    platform::os::Window* window = mWindow.GetHandle();
    if (window == nullptr)
        return;
    // The callback reads the device on each call, so it follows a device recreated by a mode
    // change, and answers false while there is none.
    window->SetPictureMappingSource([](platform::os::Window::PictureMapping& mapping) {
        const platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
        if (device == nullptr)
            return false;
        device->GetPictureRect(mapping.x, mapping.y, mapping.width, mapping.height);
        return true;
    });
}

void GameRoot::ChooseFramePacing() {
    // Pacing is chosen again at every mode change: fixed once, a switch from full screen without pacing to
    // a window would run unthrottled. A present that does not wait for the vertical sync cannot pace.
    const SystemData& settings = *mSystemData;
    const int mode = TovGraphicsDevice::Get().ScreenMode();
    // The frame-skip setting decides only in full screen with the vsync wait on; the window, or a
    // vsync wait turned off, forces pacing.
    bool pacing = settings.GetUseFrameSkip();
    if (mode == 2 || !settings.GetUseVSyncWait())
        pacing = true;
    const platform::gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    // A device whose present parameters do not wait for the vertical sync forces pacing too,
    // whatever the settings asked for.
    if (device != nullptr && !PresentWaitsForVSync(device->GetPresentParameters()))
        pacing = true;
    mFrameTimer.SetPacing(pacing);
}

void GameRoot::AfterModeChange(int result) {
    // Any non-zero result is fatal; zero reconnects the pointer mapping and chooses pacing for the
    // new mode.
    if (result != 0) {
        // Not even a window could be made: the player is told and the main loop ends the program.
        static_cast<void>(platform::os::ShowMessageBox(mWindow.GetHandle(), kNoDirectXText, kGraphicsFailedCaption,
                                                       platform::os::MessageBoxButtons::Ok));
        mFatalError = true;
        return;
    }
    ConnectDevices();
    ChooseFramePacing();
}

// Centres the outer window, sized for the client area under the given style as in
// CreateMainWindow, and shows it.
void GameRoot::CentreWindow(std::uint32_t style) {
    platform::os::Window* window = mWindow.GetHandle();
    if (window == nullptr)
        return;
    int width = kClientWidth, height = kClientHeight;
    platform::os::AdjustWindowRect(style, width, height);
    int screenWidth = 0, screenHeight = 0;
    platform::os::GetScreenSize(screenWidth, screenHeight);
    window->SetPlacement((screenWidth - width) / 2, (screenHeight - height) / 2, width, height);
    window->Show();
}

void GameRoot::SetScreenMode(int mode, bool store) {
    TovGraphicsDevice& device = TovGraphicsDevice::Get();
    // Asking for the current mode changes nothing, and nothing is stored even with store set.
    if (mode == device.ScreenMode())
        return;
    platform::os::Window* window = mWindow.GetHandle();
    int shown = mode;
    // Modes 0 and 1 are full screen: the window takes the popup style before the device switches.
    if (mode == 0 || mode == 1) {
        if (window != nullptr)
            window->SetStyle(kPopupStyle);
        AfterModeChange(device.ChangeScreenMode(mode, false));
        mWindowed = false;
        // The device may have fallen back to a window; then the style, placement and record follow
        // it, so a request for 1 that ends windowed stores 2.
        if (!mFatalError && device.ScreenMode() == 2) {
            // The device fell back to a window: the window and the record follow it.
            TovLog::Printf("GameRoot: screen mode %d is not available; the game runs in a window", mode);
            if (window != nullptr)
                window->SetStyle(kWindowedStyle);
            CentreWindow(kWindowedStyle);
            mWindowed = true;
            shown = 2;
        }
    } else if (mode == 2) {
        if (window != nullptr)
            window->SetStyle(kWindowedStyle);
        AfterModeChange(device.ChangeToWindowed(false));
        CentreWindow(kWindowedStyle);
        mWindowed = true;
    }
    // The switch takes long, so the timer restarts its schedule instead of running catch-up
    // passes.
    mFrameTimer.Reset();
    if (store)
        mSystemData->SetScreenMode(shown);
}

void GameRoot::ApplySettings() {
    const SystemData& settings = *mSystemData;
    mBgm.SetVolume(settings.GetBgmVolume());
    mSoundEffects.SetVolume(settings.GetSeVolume());
    mVoices.SetVolume(settings.GetVoiceVolume());
    // Voice categories 0 and 1 follow the first and second category settings.
    mVoices.SetCategoryEnabled(0, settings.GetVoiceCategory1On());
    mVoices.SetCategoryEnabled(1, settings.GetVoiceCategory2On());
    mMixer.SetVolume(TovMixer::kLineMaster, settings.GetMasterVolume());
    // Stores the mode again, or the windowed fallback when the device could not give it.
    SetScreenMode(settings.GetScreenMode(), true);
}

std::string GameRoot::BuildGameInfo() const {
    const SystemData& settings = *mSystemData;
    std::string out = "GameInfo ------------------------------------------------------------------\r\n";
    // The version line is the compile date and time of this file.
    out += std::string("GameVersion\t\t\t") + __DATE__ + " " + __TIME__ + "\r\n";
    const struct {
        const char* label;
        bool on;
    } flags[] = {
        {"UseHardwareT&L\t\t", settings.GetUseHardwareTnL()}, {"UseMultiBuffering\t", settings.GetUseMultiBuffering()},
        {"UseVSyncWait\t\t", settings.GetUseVSyncWait()},     {"UseFrameSkip\t\t", settings.GetUseFrameSkip()},
        {"Use16BitTextuer\t", settings.GetUse16BitTextuer()}, {"UseSpriteOffset\t", settings.GetUseSpriteOffset()},
    };
    // Labels carry their own tab padding; each line ends in CR LF like the rest of the system
    // info.
    for (const auto& flag : flags)
        out += std::string(flag.label) + YesNo(flag.on) + "\r\n";
    out += "DefaultScreenMode\t";
    switch (settings.GetScreenMode()) {
    case 0:
        out += "FullScreen 16BitColor";
        break;
    case 1:
        out += "FullScreen 32BitColor";
        break;
    case 2:
        out += "WindowMode";
        break;
    // An unknown screen mode leaves the value empty.
    default:
        break;
    }
    out += "\r\n";
    return out;
}

// The sections are joined with blank lines: the OS, the CPU, the graphics caps, the sound caps,
// then the game info.
void GameRoot::WriteSystemInfo(const std::string& fileName) {
    std::string text;
    AppendWindowsInfo(text);
    text += "\r\n";
    AppendCpuInfo(text);
    text += "\r\n";
    TovGraphicsDevice::Get().AppendCapsInfo(text);
    text += "\r\n";
    TovSoundDevice::Instance().AppendCapsInfo(text);
    text += "\r\n";
    text += BuildGameInfo();
    TovFileWrite file;
    // CreateAlways replaces an earlier file, which Shutdown later appends the FPS line to; a
    // failed open or write is only logged.
    if (file.Open(fileName.c_str(), TovCreationDisposition::CreateAlways) != TovFileWrite::kOk ||
        file.Write(text.data(), static_cast<std::uint32_t>(text.size())) != TovFileWrite::kOk)
        TovLog::Printf("GameRoot: \"%s\" could not be written", fileName.c_str());
    file.Close();
}

void GameRoot::RequestClose() {
    // Sending the close message runs the registered Close handler, so the same question applies.
    if (platform::os::Window* window = mWindow.GetHandle())
        static_cast<void>(window->Send(msg::Close));
}

int GameRoot::OnNcLButtonDblClk(std::uintptr_t wParam) {
    // Only a double-click on the caption is answered with 0; every other area gets 1.
    return wParam == platform::os::HitTest::Caption ? 0 : 1;
}

void GameRoot::GoFullScreen() {
    const TovDirect3D& d3d = TovDirect3D::Get();
    // Prefers 32-bit full screen (mode 1) when the device has a 32-bit format, else 16-bit (mode
    // 0); with neither, the mode stays.
    if (d3d.Format32() != TovDirect3D::Format::Unknown)
        SetScreenMode(1, true);
    else if (d3d.Format16() != TovDirect3D::Format::Unknown)
        SetScreenMode(0, true);
}

int GameRoot::OnSysCommand(std::uintptr_t wParam) {
    // The low four bits of a system command are used internally by the system, so they are masked
    // off before matching.
    switch (wParam & 0xFFF0u) {
    case platform::os::SysCommand::Minimize:
        // Minimising also marks the root inactive.
        mMinimised = true;
        mActive = false;
        return 1;
    case platform::os::SysCommand::Maximize:
        // Maximising switches to full screen instead and answers 0.
        GoFullScreen();
        return 0;
    case platform::os::SysCommand::Restore:
        // The restore that ends a minimise clears only that flag, leaving mActive to
        // OnActivateApp; any other restore sets it at once.
        if (mMinimised)
            mMinimised = false;
        else
            mActive = true;
        return 1;
    default:
        return 1;
    }
}

int GameRoot::OnFullScreenChanged(std::uintptr_t wParam) {
    // The window already shows what the window manager made of it: the device and the settings follow, so
    // that the player's next choice of mode, and the close's question, go by what is on the screen.
    const bool windowNow = TovGraphicsDevice::Get().ScreenMode() == 2;
    // E.g. wParam 0 while the device is full screen switches to mode 2, non-zero while windowed
    // goes full screen, and a state that already matches changes nothing.
    if (wParam == 0 && !windowNow) {
        TovLog::Write("GameRoot: the window manager took the window out of full screen; the game runs in a window");
        SetScreenMode(2, true);
    } else if (wParam != 0 && windowNow) {
        TovLog::Write("GameRoot: the window manager made the window full screen; the game runs full screen");
        GoFullScreen();
    }
    return 1;
}

int GameRoot::OnClose() {
    // Full screen closes without asking.
    if (!mWindowed)
        return 1;
    const auto answer = platform::os::ShowMessageBox(mWindow.GetHandle(), kQuitQuestion, kQuitCaption,
                                                     platform::os::MessageBoxButtons::YesNo);
    if (answer == platform::os::MessageBoxAnswer::Yes)
        return 1;
    // The modal question held the loop, so the schedule restarts instead of catching up.
    mFrameTimer.Reset();
    return 0;
}

int GameRoot::OnPaint() {
    platform::os::Window* window = mWindow.GetHandle();
    if (window == nullptr)
        return 1;
    const platform::os::Window::Rect area = window->BeginPaint();
    // Presents only for a non-empty paint area after a finished Init with a device; BeginPaint and
    // EndPaint stay paired either way.
    if (!area.IsEmpty() && mReady && TovGraphicsDevice::Get().GetDevice() != nullptr)
        TovGraphicsDevice::Get().Present();
    window->EndPaint();
    return 1;
}

int GameRoot::OnActivateApp(std::uintptr_t wParam) {
    // Activation before Init finished is ignored.
    if (!mReady)
        return 1;
    if (wParam != 0) {
        TovGraphicsDevice& device = TovGraphicsDevice::Get();
        // Regaining focus in full screen asks the device for its current mode again, with true as
        // the second argument; a window needs nothing.
        if (device.ScreenMode() != 2)
            AfterModeChange(device.ChangeScreenMode(device.ScreenMode(), true));
        mActive = true;
        // Time spent inactive is not caught up: the schedule restarts from now.
        mFrameTimer.Reset();
    } else {
        // Losing focus only clears mActive.
        mActive = false;
    }
    return 1;
}
