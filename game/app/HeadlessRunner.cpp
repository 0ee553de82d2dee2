/*
 * Drives the game without a display or sound card, so that runs can be repeated and compared.
 * Start swaps in its own devices, input, clock, event source, local time and message-box handler,
 * and the destructor restores the previous ones. Each RunFrame waits for the time-progress worker,
 * runs one game turn, pumps the audio mixer and records scene changes. RunUntil and RunScript loop
 * over frames, and RunScript also feeds scheduled input events and screenshots by frame number.
 * Checksum, StateChecksum and Report hash and print the scene, clock, saved game and scene
 * parameters.
 */
#include "game/app/HeadlessRunner.h"

#include "engine/file/TovPackFileLoader.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "engine/sound/TovSoundDevice.h"
#include "engine/task/TovTaskManager.h"
#include "engine/util/TovRandom.h"
#include "game/app/SceneTable.h"
#include "game/shell/FrameClock.h"
#include "game/shell/GameApp.h"
#include "game/shell/GameRoot.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"
#include "platform/audio/Device.h"
#include "platform/gfx/Adapter.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/NullDevice.h"
#include "platform/input/InputState.h"
#include "platform/os/EventSource.h"
#include "platform/os/MessageBox.h"
#include "platform/os/MessageQueue.h"
#include "platform/os/Time.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

// Moves only when the frame timer waits, so every frame lasts exactly as long as the schedule says.
class HeadlessFrameClock final : public FrameClock {
public:
    // Time starts at 1000 ms and moves only by the amounts slept; e.g. two 16 ms sleeps make NowMs
    // return 1032.
    std::uint64_t NowMs() override { return mNow; }
    void Sleep(std::uint32_t ms) override { mNow += ms; }
    void Yield() override {}

private:
    std::uint64_t mNow = 1000;
};

// The events queued for the coming frame; never blocks.
class HeadlessEventSource final : public platform::os::EventSource {
public:
    void Push(platform::os::InputEvent event) { mQueue.push_back(std::move(event)); }
    // Events come out in the order they were pushed.
    bool Poll(platform::os::InputEvent& out) override {
        if (mQueue.empty())
            return false;
        out = std::move(mQueue.front());
        mQueue.pop_front();
        return true;
    }
    // The timeout is ignored: Wait returns at once with a queued event, or false when none is
    // queued.
    bool Wait(platform::os::InputEvent& out, std::uint32_t) override { return Poll(out); }

private:
    std::deque<platform::os::InputEvent> mQueue;
};

// The devices, input and task manager of one run, installed over the program's own for its length.
struct HeadlessWorld {
    TovTaskManager::Scoped tasks;
    TovDirect3D d3d;
    TovGraphicsDevice graphics;
    TovSoundDevice sound;
    TovPackFileLoader packs;
    platform::input::InputState input;
    // The instances installed before the run, put back by the destructor.
    TovDirect3D* previousD3D = nullptr;
    TovGraphicsDevice* previousGraphics = nullptr;
    TovSoundDevice* previousSound = nullptr;
    TovPackFileLoader* previousPacks = nullptr;
};

namespace {

using platform::os::InputEvent;

// A fixed moment, so that saves written during a run carry the same time in every run.
platform::os::LocalTime FixedLocalTime() {
    platform::os::LocalTime time;
    time.year = 2003;
    time.month = 7;
    time.day = 25;
    time.dayOfWeek = 5;
    time.hour = 12;
    return time;
}

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// FNV-1a: each byte is xored in, then the hash is multiplied by the prime.
void Fnv(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= kFnvPrime;
    }
}

// Hashes the value as four little-endian bytes, so the result does not depend on the host's byte
// order.
void FnvInt(std::uint64_t& hash, std::int32_t value) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    Fnv(hash, bytes, sizeof(bytes));
}

// What a save keeps: the state block image, then the registry's file image.
void FnvSavedGame(std::uint64_t& hash, GameState& state) {
    const std::vector<std::uint8_t> block = state.GetStateBlock().WriteImage();
    Fnv(hash, block.data(), block.size());
    if (const MapObjectRegistry* registry = state.GetRegistry()) {
        const std::vector<unsigned char> image = registry->Serialize();
        Fnv(hash, image.data(), image.size());
    }
}

// Printable ASCII stays as it is; every other byte, including Shift-JIS bytes and newlines,
// becomes \xHH, so each parameter stays on one report line.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof(code), "\\x%02X", c);
            out += code;
        }
    }
    return out;
}

} // namespace

HeadlessRunner::HeadlessRunner(HeadlessOptions options)
    : mOptions(std::move(options)), mClock(std::make_unique<HeadlessFrameClock>()),
      mEvents(std::make_unique<HeadlessEventSource>()) {}

HeadlessRunner::~HeadlessRunner() {
    // The app shuts down before the devices it uses are uninstalled; then each global is restored
    // in the reverse order of Start.
    if (mApp) {
        mApp->Shutdown();
        mApp.reset();
    }
    if (mStarted) {
        platform::os::SetEventSource(nullptr);
        platform::os::ClearMessageQueue();
        platform::os::SetMessageBoxHandler({});
        platform::os::SetLocalTimeSource({});
        platform::input::SetCurrentInput(nullptr);
        TovPackFileLoader::SetInstance(mWorld->previousPacks);
        TovSoundDevice::Install(mWorld->previousSound);
        TovGraphicsDevice::Install(mWorld->previousGraphics);
        TovDirect3D::Install(mWorld->previousD3D);
        mWorld.reset();
    }
    // Empty when Start never changed folder or could not enter the data folder.
    if (!mPreviousFolder.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(mPreviousFolder, ignored);
    }
}

bool HeadlessRunner::Start() {
    // A runner starts at most once.
    if (mStarted)
        return false;
    if (!mOptions.dataDir.empty()) {
        std::error_code error;
        // The previous folder is saved before switching; on failure it is cleared so the
        // destructor does not change folder.
        mPreviousFolder = std::filesystem::current_path(error).string();
        std::filesystem::current_path(mOptions.dataDir, error);
        if (error) {
            std::fprintf(stderr, "dwrun: cannot enter the data folder \"%s\"\n", mOptions.dataDir.c_str());
            mPreviousFolder.clear();
            mRootFailed = true;
            return false;
        }
    }
    // No real display or sound card: the offscreen and dummy drivers, unless the caller chose others.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TovLog::OpenLogFile(mOptions.logFile.c_str());

    mWorld = std::make_unique<HeadlessWorld>();
    // Set before the installs so that the destructor restores the globals even when a later step
    // of Start fails.
    mStarted = true;
    mWorld->previousD3D = TovDirect3D::Install(&mWorld->d3d);
    mWorld->previousGraphics = TovGraphicsDevice::Install(&mWorld->graphics);
    mWorld->previousSound = TovSoundDevice::Install(&mWorld->sound);
    mWorld->previousPacks = TovPackFileLoader::SetInstance(&mWorld->packs);
    platform::input::SetCurrentInput(&mWorld->input);
    // Without GL the graphics use the null adapter, whose device RunFrame stops recording every
    // frame.
    if (!mOptions.gl) {
        mWorld->d3d.SetAdapterFactory(
            [] { return platform::gfx::CreateAdapter(platform::gfx::Backend::Null, platform::gfx::AdapterOptions{}); });
    }
    mWorld->sound.UseBackend(platform::audio::Backend::Pumped);
    platform::os::ClearMessageQueue();
    platform::os::SetEventSource(mEvents.get());
    platform::os::SetLocalTimeSource(FixedLocalTime);
    platform::os::SetMessageBoxHandler([this](const platform::os::MessageBoxRequest& request) {
        mBoxes.push_back(request.captionSjis + ": " + request.textSjis);
        // Each box is logged with caption and text and takes the next queued answer; with none
        // queued, it answers No or Cancel.
        const bool yes = !mAnswers.empty() && mAnswers.front();
        if (!mAnswers.empty())
            mAnswers.pop_front();
        using platform::os::MessageBoxAnswer;
        using platform::os::MessageBoxButtons;
        // Boxes with only Ok still use up a queued answer.
        switch (request.buttons) {
        case MessageBoxButtons::YesNo:
            return yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
        case MessageBoxButtons::OkCancel:
            return yes ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
        case MessageBoxButtons::Ok:
            break;
        }
        return MessageBoxAnswer::Ok;
    });

    GameRootOptions rootOptions;
    // The root gets the headless clock, a stepped BGM player, the given seed and, unless a worker
    // thread is asked for, time progress run inline.
    rootOptions.clock = mClock.get();
    rootOptions.bgmThreading = BgmPlayer::Threading::kStepped;
    rootOptions.timeProgressInline = !mOptions.workerThread;
    rootOptions.seed = mOptions.seed;
    rootOptions.writeSystemInfo = false;
    mApp = std::make_unique<GameApp>(SetUpRoot, rootOptions);

    // Default settings in a window: a run never depends on what a player stored.
    smart_ptr<SystemData> settings(new SystemData("data"));
    settings->SetDefaults();
    // An empty image keeps the defaults; an image that does not read stops the start.
    if (!mOptions.settingsImage.empty() && !settings->ReadFileImage(mOptions.settingsImage)) {
        TovLog::Printf("Headless: the settings record given is %zu bytes, not %zu; the game does not start",
                       mOptions.settingsImage.size(), SystemData::kFileSize);
        mRootFailed = true;
        return false;
    }
    settings->SetScreenMode(2);
    if (!mApp->Init(settings)) {
        mRootFailed = true;
        return false;
    }
    // The listener feeds OnDayStart, which reseeds and flags the day for AfterFrame.
    GetRoot().GetGameState().SetDayStartListener([this](int dayIndex) { OnDayStart(dayIndex); });
    return true;
}

std::uint64_t HeadlessRunner::DaySeed(int dayIndex) const {
    // SplitMix64's finaliser: neighbouring days and seeds get unrelated generators.
    std::uint64_t z = (std::uint64_t(mOptions.seed) << 32 | std::uint32_t(dayIndex)) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Inside StartDay, before the day's placement and objects draw: everything the day does with the generator
// then follows from (seed, day) alone, whatever came before it.
void HeadlessRunner::OnDayStart(int dayIndex) {
    if (mOptions.reseedDaily) {
        const std::uint64_t seed = DaySeed(dayIndex);
        // The 64-bit result is folded to the generator's 32-bit seed by xoring its two halves.
        TovRandom::Seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
    }
    // AfterFrame consumes this flag once the frame's turn is over.
    mDayStarted = true;
}

GameRoot& HeadlessRunner::GetRoot() const {
    return *mApp->GetRoot();
}

bool HeadlessRunner::StartScene(int id, const std::vector<std::pair<std::string, std::string>>& sets) {
    // Fails before Start has succeeded, after a failed start, or when the scene id has no factory.
    if (!mApp || mRootFailed)
        return false;
    GameRoutine& routine = GetRoot().GetRoutine();
    if (routine.CreateScene(id).IsNull())
        return false;
    // No game is in progress: read the tuning as a new game would, for the minigames' levels.
    static_cast<void>(GetRoot().GetGameState().GetConfig().LoadGameConfig("game_config.txt"));
    routine.WriteSceneInputs(id);
    SceneParameterStore& store = GetRoot().GetParameters();
    for (const auto& [key, value] : sets) {
        // A value becomes an integer only when parsing it and formatting the number gives back the
        // same text; any other text, and an empty value, is stored as a string.
        std::int64_t number = 0;
        if (!value.empty() && SceneParameterStore::ParseInt64(value, number) &&
            SceneParameterStore::FormatInt64(number) == value)
            store.SetInt64(key, number);
        else
            store.SetString(key, value);
    }
    // The caller's values are written after the scene's own inputs, so a shared key takes the
    // caller's value.
    routine.StartMainScene(id, false);
    return true;
}

int HeadlessRunner::GetMainSceneId() const {
    if (!mApp || mApp->GetRoot() == nullptr || mRootFailed)
        return -1;
    return GetRoot().GetRoutine().GetMainId();
}

void HeadlessRunner::Move(int x, int y) {
    mEvents->Push(InputEvent::Move(x, y));
}

void HeadlessRunner::Click(int x, int y, int button) {
    // Both in this frame, as a quick tap arrives: the input holds the release until a frame saw the press.
    mEvents->Push(InputEvent::Button(true, button, x, y));
    mEvents->Push(InputEvent::Button(false, button, x, y));
}

void HeadlessRunner::Key(int virtualKey, bool down) {
    mEvents->Push(InputEvent::Key(down, virtualKey));
}

void HeadlessRunner::Text(const std::string& utf8) {
    mEvents->Push(InputEvent::Text(InputEvent::Kind::TextInput, utf8));
}

void HeadlessRunner::Close() {
    mEvents->Push(InputEvent::Window(InputEvent::Kind::CloseRequested));
}

void HeadlessRunner::Queue(const platform::os::InputEvent& event) {
    mEvents->Push(event);
}

void HeadlessRunner::AnswerNextBox(bool yes) {
    mAnswers.push_back(yes);
}

void HeadlessRunner::RunFrame() {
    // After a quit, a failure or a failed start, every further frame does nothing.
    if (!mApp || mRootFailed || mQuit)
        return;
    WaitForTimeProgress();
    // Nobody reads the null device's draw records here, and kept they grow with every frame (a day of map
    // frames came to hundreds of megabytes). Set each frame: a device made anew records again.
    if (auto* null = dynamic_cast<platform::gfx::NullDevice*>(mWorld->graphics.GetDevice()))
        null->SetRecording(false);
    // The program's own turn; an inactive game runs no pass, as the program's loop waits for a message then.
    const GameApp::Turn turn = mApp->RunTurn();
    // Quit and Stopped both save the settings as a normal end does; Stopped also marks the run
    // interrupted, which RunScript reports as reaching the frame limit.
    if (turn == GameApp::Turn::Quit || turn == GameApp::Turn::Stopped) {
        mQuit = true;
        mInterrupted = turn == GameApp::Turn::Stopped;
        // A normal end, as the program's: the record keeps what the run chose in the settings.
        if (GetRoot().GetSystemData().Save() != SystemData::SaveResult::Ok)
            TovLog::Write("HeadlessRunner: the settings could not be saved");
        return;
    }
    // A failed turn ends the run without saving the settings.
    if (turn == GameApp::Turn::Failed) {
        mQuit = true;
        return;
    }
    // Audio and the frame count advance only for turns that ran, so each audio block follows
    // exactly as many earlier ones as frames have run.
    RenderAudio();
    ++mFrame;
    const int scene = GetMainSceneId();
    // Each change of main scene is recorded once, so a scene held for many frames appears once,
    // while returning to it later adds it again.
    if (scene >= 0 && (mScenes.empty() || mScenes.back() != scene))
        mScenes.push_back(scene);
    AfterFrame();
}

// The program's time-progress scene looks at the worker once a frame and goes on once it has finished. The
// runner lets the worker finish before every frame, a schedule the program meets on a fast machine, so that
// the run does not depend on how fast the worker is.
void HeadlessRunner::WaitForTimeProgress() {
    if (!mOptions.workerThread)
        return;
    GameState& state = GetRoot().GetGameState();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(10);
    // Polls every 100 microseconds; the ten-minute limit is wall-clock time, not game time.
    while (state.IsTimeProgressRunning()) {
        if (Clock::now() > giveUp) {
            // Only a worker told to stop without being joined ends below 100; the game then sees it running.
            TovLog::Write("HeadlessRunner: the time-progress worker has not finished in 10 minutes; not waiting");
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void HeadlessRunner::AfterFrame() {
    // The hook gets the day index read after the turn; e.g. with untilDay 5, the frame that starts
    // day 5 or any later day requests the stop.
    if (mDayStarted) {
        mDayStarted = false;
        const int day = GetRoot().GetGameState().GetStateBlock().GetDayIndex();
        if (mDayStartHook)
            mDayStartHook(day);
        if (mOptions.untilDay >= 0 && day >= mOptions.untilDay)
            mStopRequested = true;
    }
    // Only the first frame showing the title scene is timed.
    if (!mFirstTitleTime && GetMainSceneId() == SceneId::kTitle)
        mFirstTitleTime = std::chrono::steady_clock::now();
}

// The mixer is pumped every frame, kept or not, so that sounds end on time and a scene waiting for one
// goes on as it would with a sound card.
void HeadlessRunner::RenderAudio() {
    // Frame n renders the samples from n*rate/60 to (n+1)*rate/60, so rounding spreads over the
    // frames; e.g. a rate of 1000 gives frames 0, 1 and 2 16, 17 and 17 samples.
    const auto end = static_cast<std::uint64_t>(mFrame + 1) * kAudioRate / 60;
    const auto begin = static_cast<std::uint64_t>(mFrame) * kAudioRate / 60;
    const auto frames = static_cast<std::uint32_t>(end - begin);
    platform::audio::Device& audio = TovSoundDevice::Instance().GetAudio();
    std::vector<std::int16_t> block(std::size_t(frames) * audio.GetOutputChannels());
    // A closed device or a failed render leaves the mixer unpumped; when capturing, silence of the
    // same length is stored instead.
    const bool rendered = audio.IsOpen() && audio.Render(block.data(), frames) == platform::audio::Result::Ok;
    if (!mOptions.captureAudio)
        return;
    if (rendered)
        mAudio.insert(mAudio.end(), block.begin(), block.end());
    else
        mAudio.insert(mAudio.end(), std::size_t(frames) * kAudioChannels, 0);
}

int HeadlessRunner::RunUntil(int maxFrames, const std::function<bool()>& done) {
    int run = 0;
    // Stops early when the run ends or stops, or when the predicate holds after a frame; the
    // result is the number of frames run, e.g. 1 when the predicate holds after the first frame.
    while (run < maxFrames && !mQuit && !mRootFailed && !mStopRequested) {
        RunFrame();
        ++run;
        if (done && done())
            break;
    }
    return run;
}

void HeadlessRunner::ApplyScriptEvent(const HeadlessEvent& event) {
    using Kind = HeadlessEvent::Kind;
    switch (event.kind) {
    case Kind::kMove:
        Move(event.x, event.y);
        break;
    case Kind::kClick:
        Click(event.x, event.y, 0);
        break;
    case Kind::kRightClick:
        Click(event.x, event.y, 1);
        break;
    case Kind::kKey:
        // Up sends only a release and Down only a press; Press sends both in the same frame.
        if (event.keyAction == HeadlessEvent::KeyAction::kUp) {
            Key(event.virtualKey, false);
        } else {
            Key(event.virtualKey, true);
            if (event.keyAction == HeadlessEvent::KeyAction::kPress)
                Key(event.virtualKey, false);
        }
        break;
    case Kind::kText:
        Text(event.text);
        break;
    case Kind::kClose:
        Close();
        break;
    case Kind::kAnswer:
        AnswerNextBox(event.yes);
        break;
    case Kind::kSet:
        // Sets are written directly and always as strings, at the frame the event falls due,
        // unlike StartScene's integer detection.
        GetRoot().GetParameters().SetString(event.text, event.value);
        break;
    case Kind::kShot:
        break; // after the frame's pass
    }
}

int HeadlessRunner::RunScript(const HeadlessScript& script, int frameLimit) {
    if (mRootFailed || !mApp)
        return kRootFailed;
    // The goal is tested after every frame; kNone never matches, so such a script runs to the
    // frame limit or to the end of the run.
    const auto satisfied = [this, &script] {
        switch (script.until.kind) {
        case HeadlessUntil::Kind::kScene:
            return GetMainSceneId() == script.until.scene;
        case HeadlessUntil::Kind::kKey: {
            std::string value;
            return GetRoot().GetParameters().GetString(script.until.key, value) == SceneParameterStore::kFound &&
                   value == script.until.value;
        }
        case HeadlessUntil::Kind::kMainFinished: {
            const SceneBase* scene = GetRoot().GetRoutine().GetMainScene();
            return scene != nullptr && scene->finished;
        }
        case HeadlessUntil::Kind::kNone:
            return false;
        }
        return false;
    };
    std::size_t next = 0;
    // The limit is compared with the runner's total frame count, so it is an absolute frame
    // number, and events whose frame has already passed all go out in the first pass.
    while (mFrame < frameLimit && !mQuit && !mStopRequested) {
        std::vector<const HeadlessEvent*> shots;
        // The loop stops at the first event not yet due, so events are expected in frame order;
        // input goes out before the turn, while shots are taken after it so that they show that
        // frame's picture.
        for (; next < script.events.size() && script.events[next].frame <= mFrame; ++next) {
            const HeadlessEvent& event = script.events[next];
            if (event.kind == HeadlessEvent::Kind::kShot)
                shots.push_back(&event);
            else
                ApplyScriptEvent(event);
        }
        if (mFrameHook)
            mFrameHook(mFrame);
        RunFrame();
        for (const HeadlessEvent* shot : shots) {
            unsigned width = 0, height = 0;
            const std::vector<std::uint32_t> pixels = Capture(width, height);
            if (mShotHandler)
                mShotHandler(shot->text, pixels, width, height);
        }
        if (satisfied())
            return kDone;
    }
    // An interrupted run counts as reaching the limit; any other quit or stop counts as done;
    // running out of frames counts as done only with no goal and no day limit.
    if (mInterrupted)
        return kFrameLimit;
    if (mQuit || mStopRequested)
        return kDone;
    return script.until.kind == HeadlessUntil::Kind::kNone && mOptions.untilDay < 0 ? kDone : kFrameLimit;
}

std::vector<std::uint32_t> HeadlessRunner::Capture(unsigned& width, unsigned& height) const {
    std::vector<std::uint32_t> pixels;
    const TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    platform::gfx::Device* device = graphics.GetDevice();
    width = graphics.Width();
    height = graphics.Height();
    // An empty vector means no picture: no device, a failed read, or a pixel count other than
    // width times height; width and height are set in every case.
    if (device == nullptr || device->ReadPixels(device->GetBackBuffer(0), pixels) != platform::gfx::Result::Ok ||
        pixels.size() != std::size_t(width) * height)
        pixels.clear();
    return pixels;
}

std::uint64_t HeadlessRunner::Checksum() const {
    std::uint64_t hash = kFnvOffset;
    // With no root, both checksums are the FNV offset basis alone.
    if (!mApp || mApp->GetRoot() == nullptr)
        return hash;
    GameRoot& root = GetRoot();
    GameState& state = root.GetGameState();
    // Hashes the scene id, the game-clock frame and the saved game, then each parameter as a
    // key=value line in the order GetAll yields them.
    FnvInt(hash, GetMainSceneId());
    FnvInt(hash, state.GetClock().GetFrame());
    FnvSavedGame(hash, state);
    for (const auto& [key, value] : root.GetParameters().GetAll()) {
        const std::string line = key + "=" + value + "\n";
        Fnv(hash, line.data(), line.size());
    }
    return hash;
}

std::uint64_t HeadlessRunner::StateChecksum() const {
    std::uint64_t hash = kFnvOffset;
    if (!mApp || mApp->GetRoot() == nullptr)
        return hash;
    FnvSavedGame(hash, GetRoot().GetGameState());
    return hash;
}

std::string HeadlessRunner::Report() const {
    char head[128];
    std::snprintf(head, sizeof(head), "frames %d\nscene %d\nchecksum %016llx\nstate %016llx\n", mFrame,
                  GetMainSceneId(), static_cast<unsigned long long>(Checksum()),
                  static_cast<unsigned long long>(StateChecksum()));
    std::string out = head;
    if (mApp && mApp->GetRoot() != nullptr) {
        // Escaping keeps keys and values that hold newlines or Shift-JIS text from breaking the
        // one-line-per-parameter format.
        for (const auto& [key, value] : GetRoot().GetParameters().GetAll())
            out += Escaped(key) + "=" + Escaped(value) + "\n";
    }
    return out;
}
