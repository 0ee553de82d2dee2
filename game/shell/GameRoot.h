#pragma once
// GameRoot: the one object that owns the running game: the main window, the scene router and every shared
// service a scene uses (parameter store, settings record, frame timer, screen filter, cursor, keyboard,
// game state, sound effects, music, voices, transition, mixer), and the devices' start-up. The program
// entry creates it and starts it as the first task; Init brings the game up and the destructor takes it
// down: scenes first, then the music and time-progress workers, then the services. Scenes keep `root`
// and reach the services through the accessors below. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/os/TovWindow.h"
#include "engine/sound/TovMixer.h"
#include "engine/sprite/TovSheetKeeper.h"
#include "engine/task/TovSingleTask.h"
#include "game/shell/FrameTimer.h"
#include "game/shell/GameRoutine.h"
#include "game/shell/KeyboardState.h"
#include "game/shell/MouseCursor.h"
#include "game/shell/SceneFactoryTable.h"
#include "game/shell/ScreenFilter.h"
#include "game/shell/ScreenTransition.h"
#include "game/shell/sound/BgmPlayer.h"
#include "game/shell/sound/SoundEffectTable.h"
#include "game/shell/sound/VoicePlayer.h"
#include "game/world/GameState.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SystemData.h"

#include <cstdint>
#include <optional>
#include <string>

class FrameClock;
class StoryRules;

// How a root is run: the real program takes the defaults; the headless runner and tests choose a fake
// clock, stepped music, the world's time progress run inline and a fixed seed.
struct GameRootOptions {
    // Null: the system clock.
    FrameClock* clock = nullptr;
    // Empty: present through the graphics device.
    FrameTimer::PresentFunction present;
    BgmPlayer::Threading bgmThreading = BgmPlayer::Threading::kWorkerThread;
    // The time-progress scene advances the world on the main thread instead of the worker.
    bool timeProgressInline = false;
    // Seed of the random generator; none: the system's tick count.
    std::optional<std::uint32_t> seed;
    // Skip the "SystemInfo.txt" report and its FPS line (runs that must not write beside the data).
    bool writeSystemInfo = true;
};

class GameRoot : public TovSingleTask {
public:
    // Init's results.
    static constexpr int kInitOk = 0;
    static constexpr int kInitGraphicsFailed = 1;
    static constexpr int kInitSoundFailed = 2;
    static constexpr int kInitPackMissing = 3; // "event.dat" or "std.dat" is missing or refused
    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 480;
    static constexpr unsigned kSoundEffectSlots = 30;
    // Window style of window mode: caption, system menu, minimise and maximise boxes, no sizing border.
    static constexpr std::uint32_t kWindowedStyle = 0x00CB0000;
    static constexpr std::uint32_t kPopupStyle = 0x80000000;
    static constexpr const char* kWindowClassName = "TovWindowClass";
    static constexpr const char* kSystemInfoFile = "SystemInfo.txt";

    explicit GameRoot(GameRootOptions options = {});
    ~GameRoot() override;
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Shares the settings record with the program entry (called before Start); null keeps the root's own.
    void Attach(smart_ptr<SystemData> systemData);
    // Brings the game up; kInitOk, or kInitGraphicsFailed, kInitSoundFailed or kInitPackMissing (after their
    // message box).
    int Init() override;
    // The root's own task has no work.
    void Execute() override {}

    // Switches among full screen 16-bit (0), full screen 32-bit (1) and window (2); store writes the mode
    // to the settings record. The same mode as now changes and stores nothing.
    void SetScreenMode(int mode, bool store);
    // Volumes, voice categories, master line and screen mode from the settings record.
    void ApplySettings();
    // The system report: engine blocks, then the game's own block.
    void WriteSystemInfo(const std::string& fileName);
    // The game block of the report ("GameInfo" heading up to the screen-mode line), CR LF line ends.
    std::string BuildGameInfo() const;
    // Asks the main window to close, as its close button does (the title's quit choice).
    void RequestClose();
    // Installs the story rules into the game state (null: the neutral rules).
    void SetStoryRules(smart_ptr<StoryRules> rules);

    // --- What scenes use ----------------------------------------------------------------------------
    GameRoutine& GetRoutine() { return mRoutine; }
    SceneParameterStore& GetParameters() { return mParameters; }
    SystemData& GetSystemData() { return *mSystemData; }
    const smart_ptr<SystemData>& GetSystemDataPointer() const { return mSystemData; }
    FrameTimer& GetFrameTimer() { return mFrameTimer; }
    ScreenFilter& GetScreenFilter() { return mScreenFilter; }
    MouseCursor& GetCursor() { return mCursor; }
    KeyboardState& GetKeyboard() { return mKeyboard; }
    GameState& GetGameState() { return mGameState; }
    SoundEffectTable& GetSoundEffects() { return mSoundEffects; }
    BgmPlayer& GetBgm() { return mBgm; }
    VoicePlayer& GetVoices() { return mVoices; }
    ScreenTransition& GetTransition() { return mTransition; }
    TovMixer& GetMixer() { return mMixer; }
    TovWindow& GetWindow() { return mWindow; }
    SceneFactoryTable& GetSceneFactory() { return mSceneFactory; }
    // The character sheets of the last maps, kept for the next map entries.
    TovSheetKeeper& GetCharacterSheets() { return mCharacterSheets; }
    const GameRootOptions& GetOptions() const { return mOptions; }

    // The window has the window-mode style: its close button asks first. The title clears it before it
    // closes the window itself (the player has confirmed there already).
    bool IsWindowed() const { return mWindowed; }
    void SetWindowed(bool windowed) { mWindowed = windowed; }
    // The main loop runs frames only while active.
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    bool IsMinimised() const { return mMinimised; }
    bool IsReady() const { return mReady; }
    // Set when a screen-mode change left no device: the main loop ends the program.
    bool HasFatalError() const { return mFatalError; }

    // --- Window messages (non-zero lets the default processing run) ---------------------------------
    int OnNcLButtonDblClk(std::uintptr_t wParam);
    int OnSysCommand(std::uintptr_t wParam);
    int OnClose();
    // wParam 1: the window manager made the window full screen; 0: it took it out.
    int OnFullScreenChanged(std::uintptr_t wParam);
    int OnPaint();
    int OnActivateApp(std::uintptr_t wParam);
    int PassThrough() { return 1; }

    // The window title for a data version ("Duskwillows Ver. 1.11" for 1110).
    static std::string FormatTitle(int dataVersion);

private:
    void RegisterHandlers();
    void CreateMainWindow();
    // Registers the three packs, logging each one missing or refused by name; false (after the message box)
    // when one the game cannot start without is among them.
    bool RegisterPackFiles();
    void ConnectDevices();
    void ChooseFramePacing();
    void AfterModeChange(int result);
    void CentreWindow(std::uint32_t style);
    // Full screen at 32 bits, else 16, as the display offers (stored).
    void GoFullScreen();
    void Shutdown();

    GameRootOptions mOptions;
    // Members in the order of the game's own table; the destructor releases scenes and workers first.
    TovWindow mWindow;
    SceneFactoryTable mSceneFactory;
    GameRoutine mRoutine;
    SceneParameterStore mParameters;
    smart_ptr<SystemData> mSystemData;
    FrameTimer mFrameTimer;
    ScreenFilter mScreenFilter;
    MouseCursor mCursor;
    KeyboardState mKeyboard;
    GameState mGameState;
    SoundEffectTable mSoundEffects{kSoundEffectSlots};
    BgmPlayer mBgm;
    VoicePlayer mVoices;
    ScreenTransition mTransition;
    TovMixer mMixer;
    // A character sheet is about 3 MB: six hold the hero and the companions met most often. Twelve read
    // fewer sheets again, but took a whole OpenGL game over 200 MB.
    static constexpr std::size_t kKeptCharacterSheets = 6;
    TovSheetKeeper mCharacterSheets{kKeptCharacterSheets};
    bool mWindowed = false;
    bool mActive = false;
    bool mMinimised = false;
    bool mReady = false;
    bool mFatalError = false;
    bool mShutDown = false;
};
