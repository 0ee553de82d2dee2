#pragma once
// HeadlessRunner: the real game root run frame by frame without a person: the null graphics backend (or
// OpenGL offscreen), the pumped mixer, a clock that moves exactly as the frame timer waits (1/60 s per
// frame), music stepped on the main thread, time progress run inline (or on the game's own worker, which
// the runner lets finish before the next frame), a fixed seed and a fixed local time. Input is queued per
// frame; message boxes take queued answers. The same data, seed and input give the same run, frame for frame.
// The core of `dwrun` and of in-process game tests. Main thread only; one runner at a time (it installs the
// process-wide devices and input).

#include "game/app/HeadlessScript.h"
#include "platform/os/EventSource.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameApp;
class GameRoot;
class HeadlessEventSource;
class HeadlessFrameClock;
struct HeadlessWorld;

struct HeadlessOptions {
    std::uint32_t seed = 0;
    // The run's working folder (packs, "game_config.txt"; saves go to its "data"); empty: stay.
    std::string dataDir;
    // OpenGL on an offscreen window instead of the null backend (screenshots show the picture).
    bool gl = false;
    // Keep the mixed sound of every frame (GetAudio).
    bool captureAudio = false;
    // The engine log's file name inside the working folder.
    std::string logFile = "dwrun-log.txt";
    // A settings record's file image to start with (a fixture with unlocks); empty: the defaults. Either
    // way the game runs in a window.
    std::vector<std::uint8_t> settingsImage;
    // Re-seed the game's generator from (seed, day index) at every day start, so that a game loaded at the
    // start of a day plays on exactly as the game that saved it.
    bool reseedDaily = false;
    // Time progress on the game's own worker thread, as the program runs it, instead of inline.
    bool workerThread = false;
    // RunScript and RunUntil stop after the frame in which this day index (or a later one) started (RunScript:
    // kDone; kFrameLimit when the limit came first); -1: never.
    int untilDay = -1;
};

class HeadlessRunner {
public:
    // RunScript's outcomes (dwrun's exit codes).
    enum Outcome : int { kDone = 0, kFrameLimit = 1, kBadInput = 2, kRootFailed = 3 };
    static constexpr int kDefaultFrameLimit = 36000;
    static constexpr int kAudioRate = 22050;
    static constexpr int kAudioChannels = 2;

    using ShotHandler = std::function<void(const std::string& file, const std::vector<std::uint32_t>& argb,
                                           unsigned width, unsigned height)>;

    explicit HeadlessRunner(HeadlessOptions options = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Installs the devices and input, creates the root with the program's scene table and runs its Init;
    // false when the root failed (its message box is recorded).
    [[nodiscard]] bool Start();

    // Replaces the main scene with scene id as the router would start it: its input keys as the router
    // writes them, then `sets` over them (a value that reads as a whole number is stored as one), then the
    // scene at the main-scene priority. False for an id without a scene.
    [[nodiscard]] bool StartScene(int id, const std::vector<std::pair<std::string, std::string>>& sets);
    // Called before every frame RunScript runs, after that frame's script events (a play policy's mouse).
    void SetFrameHook(std::function<void(int frame)> hook) { mFrameHook = std::move(hook); }
    // Called once at the end of the frame in which a new game day started (a new game, a load or the next
    // day), after the runner's own re-seed when reseedDaily; dayIndex is the game state's.
    void SetDayStartHook(std::function<void(int dayIndex)> hook) { mDayStartHook = std::move(hook); }

    // --- Input for the next frame ---------------------------------------------------------------------
    void Move(int x, int y);
    // Button 0 left, 1 right: down and up in the same frame (the input shows the press to that frame).
    void Click(int x, int y, int button = 0);
    void Key(int virtualKey, bool down);
    void Text(const std::string& utf8);
    void Close();
    // Any other event of the platform's input (focus, minimise, expose ...).
    void Queue(const platform::os::InputEvent& event);
    // The next message box gets this answer (later ones: no / cancel / OK).
    void AnswerNextBox(bool yes);

    // One frame: messages, then one task pass. Nothing once the game has quit. A quit (the window closed
    // for good) saves the settings record into the working folder's "data", as the program does.
    void RunFrame();
    // Runs frames until done() holds after a frame or maxFrames frames ran; returns the frames run.
    int RunUntil(int maxFrames, const std::function<bool()>& done);
    // Plays a script up to its end condition (or until the game quits when it has none) within
    // frameLimit frames: kDone, kFrameLimit (also when a stop was asked: SIGINT, SIGTERM) or kRootFailed.
    int RunScript(const HeadlessScript& script, int frameLimit = kDefaultFrameLimit);

    void SetShotHandler(ShotHandler handler) { mShotHandler = std::move(handler); }
    // The back buffer as A8R8G8B8 words, rows top first; empty without pixels (null backend).
    std::vector<std::uint32_t> Capture(unsigned& width, unsigned& height) const;

    int GetFrame() const { return mFrame; }
    bool HasQuit() const { return mQuit; }
    // The run ended on a stop request (SIGINT, SIGTERM), as the program would.
    bool WasInterrupted() const { return mInterrupted; }
    // The day limit (HeadlessOptions::untilDay) was reached: a run loop of its own stops here too.
    bool IsStopRequested() const { return mStopRequested; }
    GameRoot& GetRoot() const;
    // The main scene's id; -1 before the root runs.
    int GetMainSceneId() const;
    // The main scenes in the order they ran, one entry per scene change (what a run went through).
    const std::vector<int>& GetSceneHistory() const { return mScenes; }
    // 64-bit FNV-1a over the main scene id, the clock frame, the state block image, the registry file image
    // and the store lines in key order.
    std::uint64_t Checksum() const;
    // 64-bit FNV-1a over the state block image and the registry file image only: what a save keeps, without
    // the store or the mails, so that a loaded game compares with the one that saved it.
    std::uint64_t StateChecksum() const;
    // The generator's seed for day dayIndex under reseedDaily: a mix of the run's seed and the day index.
    std::uint64_t DaySeed(int dayIndex) const;
    // The wall time at the end of the first frame whose main scene was the title; none before.
    std::optional<std::chrono::steady_clock::time_point> GetFirstTitleTime() const { return mFirstTitleTime; }
    // "frames N", "scene ID", "checksum H", "state H", then the store as key=value (non-ASCII bytes as \xNN).
    std::string Report() const;
    // The message boxes shown so far as "caption: text" (Shift-JIS as it stands).
    const std::vector<std::string>& GetMessageBoxes() const { return mBoxes; }
    // Interleaved 16-bit samples at kAudioRate, when captured.
    const std::vector<std::int16_t>& GetAudio() const { return mAudio; }

private:
    void ApplyScriptEvent(const HeadlessEvent& event);
    void RenderAudio();
    void OnDayStart(int dayIndex);
    void WaitForTimeProgress();
    // After a frame: the day-start hook, the day limit and the first title frame.
    void AfterFrame();

    HeadlessOptions mOptions;
    std::string mPreviousFolder;
    std::unique_ptr<HeadlessFrameClock> mClock;
    std::unique_ptr<HeadlessWorld> mWorld;
    std::unique_ptr<HeadlessEventSource> mEvents;
    std::unique_ptr<GameApp> mApp;
    std::deque<bool> mAnswers;
    std::vector<std::string> mBoxes;
    std::vector<int> mScenes;
    std::vector<std::int16_t> mAudio;
    ShotHandler mShotHandler;
    std::function<void(int frame)> mFrameHook;
    std::function<void(int dayIndex)> mDayStartHook;
    std::optional<std::chrono::steady_clock::time_point> mFirstTitleTime;
    bool mDayStarted = false;
    bool mStopRequested = false;
    int mFrame = 0;
    bool mStarted = false;
    bool mQuit = false;
    bool mRootFailed = false;
    bool mInterrupted = false;
};
