#pragma once
// The game in progress: saved block, configuration, clock, the 20 places, the registry of every map object,
// the day's objects, mails and the pending request for the next scene. One per program, owned by the game
// root. Main thread only, except that the time-progress worker advances the world (day objects, clock,
// places, mails) on its own thread; while it runs the main thread leaves the world alone until it has seen
// 100 percent. Behaviours call MoveToPlace, PostMail, RequestAdv and the story operations from whichever
// thread is advancing the world.

#include "engine/core/smart_ptr.h"
#include "engine/os/WorkerThread.h"
#include "game/world/GameClock.h"
#include "game/world/GameConfig.h"
#include "game/world/MailRecord.h"
#include "game/world/StateBlock.h"

#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class MapObjectRegistry;
class Place;
class RTChara;
class RTChara000;
class SceneParameterStore;
class SceneRequest;
class StoryRoutines;
class StoryRules;
class SystemData;
class TimeProgress;

class GameState {
public:
    static constexpr int kPlaceCount = 20;
    static constexpr int kHeroId = 0;
    // Scripts that cost more game time than this are charged through the time-progress scene.
    static constexpr int kMaxDirectAdvCost = 9000;

    struct PlaceChange {
        static constexpr int kEntered = 0;
        static constexpr int kLeft = 1;
        RTChara* object; // not owned
        int kind;
        bool operator==(const PlaceChange&) const = default;
    };

    enum LoadResult : int {
        kLoadOk = 0,
        kLoadStateFailed = 1,   // the flag file is missing, short or refused
        kLoadObjectsFailed = 2, // the map-object file is missing or damaged, or has no hero
    };
    enum SaveResult : int {
        kSaveOk = 0,
        kSaveBadSlot = 1,
        kSaveNoGame = 2,      // no map objects to save
        kSaveWriteFailed = 3, // nothing replaced, or the old state file put back
        kSaveStopped = 4,     // the fault hook stopped it where a kill would have
    };
    // Where a save may be stopped by the fault hook: after the map objects are staged, and after the state
    // file, the commit, replaced its old version (between the save's two replacements).
    enum class SavePoint { ObjectsStaged, StateReplaced };
    // True stops the save at that point with nothing cleaned up, as a kill there would.
    using SaveFaultHook = std::function<bool(SavePoint)>;

    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // --- Life and saves ------------------------------------------------------------------------------
    void NewGame(int level, std::string_view firstName, std::string_view lastName);
    void ResetForNewGame(int level, std::string_view firstName, std::string_view lastName);
    // Loads both slot files into fresh objects; the running game is replaced only when both loaded and the
    // objects hold a hero. No day is started: the caller starts the next one.
    [[nodiscard]] LoadResult LoadGame(int slot);
    // Whether LoadGame would take the slot now (the same reads and checks) from `folder`; nothing is kept.
    static bool CanLoadGame(int slot, const std::string& folder = StateBlock::kSaveFolder);
    // Writes both slot files sealed with one new serial (SlotSeal): the map objects are staged beside their
    // file, the state file replaces its old version (the commit), then the staged objects replace theirs. A
    // stop anywhere leaves a slot that loads whole, old or new; a last rename that fails puts the old state
    // file back (kSaveWriteFailed).
    [[nodiscard]] SaveResult SaveGame(int slot);
    void SetSaveFaultHook(SaveFaultHook hook) { mSaveFaultHook = std::move(hook); }
    void LoadAllPlaceMaps();
    void LoadPlaceMap(int place, int map);

    // --- The day -------------------------------------------------------------------------------------
    void StartDay(int dayIndex);
    int GetDayNumber() const { return mState.GetDayIndex() + 1; }
    // Called by StartDay once the new day index is set and before the day's placement and objects draw a
    // random number, on the thread that starts the day (a headless run re-seeds its generator here).
    void SetDayStartListener(std::function<void(int dayIndex)> listener) { mDayStartListener = std::move(listener); }
    // True while StartDay runs the objects' BeginDay: their direct place writes are filed afterwards.
    bool IsStartingDay() const { return mStartingDay; }

    // --- Per frame and time --------------------------------------------------------------------------
    void Tick();
    void AdvanceTime(int frames, SceneParameterStore& store);
    bool HasPendingRequest() const { return static_cast<bool>(mPendingRequest); }
    const smart_ptr<SceneRequest>& GetPendingRequest() const { return mPendingRequest; }
    const std::vector<PlaceChange>& GetPlaceChanges() const { return mPlaceChanges; }

    // --- Objects and places --------------------------------------------------------------------------
    RTChara* GetHero() const;
    // The hero as his behaviour class; null when there is no hero or it is of another class.
    RTChara000* GetHeroBehaviour() const;
    // The place of the hero's place number; null without a hero or with a place number outside 0..19.
    Place* GetHeroPlace() const;
    // Null outside 0..19.
    Place* GetPlace(int place) const;
    // Refused (logged) for a null object or a place outside 0..19.
    void MoveToPlace(RTChara* object, int newPlace, bool toEntry);
    void HeroTalkTo(RTChara* object);
    // Whether the clicked tile is blocked (the walk is queued either way); true without a hero.
    bool HeroWalkTo(int tileX, int tileY);
    void AddCompanion(int id);
    const std::vector<int>& GetNewCompanions() const { return mNewCompanions; }
    bool IsNightMode() const;
    static int ArrivalDirection(int place);

    // --- Mails ---------------------------------------------------------------------------------------
    void PostMail(std::string_view text);
    // Appends the mails not handed out yet; true when the deque is empty afterwards.
    bool TakeNewMails(std::deque<MailRecord>& out);
    const std::vector<MailRecord>& GetMails() const { return mMails; }

    // --- Scene requests and results ------------------------------------------------------------------
    void RequestAdv(int adv);
    void RequestPlaceSelect();
    void ReturnToRTScene(SceneParameterStore& store);
    void OnSceneFinished(int sceneId, SceneParameterStore& store);
    // The map music of a place ("" for place 0 and places outside 0..19).
    static const char* PlaceMusic(int place);

    // --- Time-progress worker ------------------------------------------------------------------------
    // Stops a previous worker (abort, join), then runs `frames` frames (-1 or more than are left: the rest
    // of the day) on a new worker thread. Main thread only.
    smart_ptr<TimeProgress> StartTimeProgress(int frames);
    // True once the worker has written 100 percent; the worker is joined then. Main thread only.
    bool FinishTimeProgress();
    // Asks the worker to stop after its current frame without waiting for it. Safe from any thread.
    void RequestTimeProgressAbort() { mAbortWorker.store(true, std::memory_order_release); }
    // Asks the worker to stop and waits for it. Main thread only.
    void StopTimeProgress();
    // Whether a worker thread is attached and has not reported 100 percent. Main thread only.
    bool IsTimeProgressRunning() const;
    int GetProgressFrames() const { return mProgressFrames; }
    // Inline: StartTimeProgress runs every frame on the calling thread before it returns (headless runs,
    // where a thread would make the run depend on timing).
    void SetTimeProgressInline(bool runInline) { mTimeProgressInline = runInline; }
    // True on the time-progress worker's thread (a message box must not wait for the user there).
    static bool IsWorkerThread();

    // --- Story rules (forwarded to the rules object) -------------------------------------------------
    // Null restores the neutral rules.
    void SetStoryRules(smart_ptr<StoryRules> rules);
    StoryRules& GetStoryRules() const { return *mRules; }
    void ApplyAdvResult(int adv, SceneParameterStore& store);
    void StartNextDay(SceneParameterStore& store);
    int SelectDayStartEvent();
    int SelectDayEndEvent();
    int SelectPositionEvent();
    void PlaceCharactersForDay();
    void SetCompanionCountProp();
    void CheckMilestones();
    int GetInteractionEvent(int id);
    bool IsLateProgress();
    int SelectChainTalkEvent();
    // Null restores the routines that only log.
    void SetStoryRoutines(smart_ptr<StoryRoutines> routines);
    StoryRoutines& GetStoryRoutines() const { return *mRoutines; }
    // The time charge that ends every script: at once up to 9000 frames ("GameRoutine::ProgressTime" = -1),
    // otherwise through the time-progress scene, which then leads to the next scene chosen so far.
    void ChargeAdvTime(int cost, SceneParameterStore& store);

    // --- Accessors -----------------------------------------------------------------------------------
    StateBlock& GetStateBlock() { return mState; }
    const StateBlock& GetStateBlock() const { return mState; }
    GameConfig& GetConfig() { return mConfig; }
    const GameConfig& GetConfig() const { return mConfig; }
    GameClock& GetClock() { return mClock; }
    const GameClock& GetClock() const { return mClock; }
    MapObjectRegistry* GetRegistry() const { return mRegistry.Get(); }
    const std::vector<RTChara*>& GetDayObjects() const { return mDayObjects; }
    // Replaces the list of the day's objects (the places are not touched: see RebuildPlaces).
    void SetDayObjects(std::vector<RTChara*> objects);
    // Empties every place, then adds each object of the day to the place of its place number, in list order.
    void RebuildPlaces();
    SystemData* GetSystemData() const { return mSystemData.Get(); }
    void SetSystemData(smart_ptr<SystemData> systemData);

private:
    // Reads and checks the slot's two files as a load takes them: state and registry hold them on kLoadOk.
    static LoadResult ReadSlot(int slot, StateBlock& state, smart_ptr<MapObjectRegistry>& registry, GameState* owner);

    friend int TimeProgressWorker(void* userData);
    friend class GameStateTestAccess;

    // Empties the day's object list, the places' object sets and everything pointing at map objects, then
    // takes the new registry.
    void ReplaceRegistry(smart_ptr<MapObjectRegistry> registry);
    // One world frame: every day object's actions, then the clock.
    void StepWorld();
    // Main-thread entries call this before touching the world: a worker that has finished is joined; one
    // that still runs is a caller's fault (asserted in debug builds) and is stopped first.
    void ClaimWorld(const char* what);
    // The random source's check while a worker runs: a main-thread draw claims the world like any entry.
    static void CheckRandomAccess(void* game);
    void ReleaseRandomCheck();
    void SetGameLoaded(bool loaded);
    // Arriving back on the map on an exit tile must not count as leaving at once.
    void SuppressHeroExit();
    void RunTimeProgress(TimeProgress& progress);

    void OnTitleFinished(SceneParameterStore& store);
    void OnAdvFinished(SceneParameterStore& store);
    void OnMinigameFinished(int sceneId, SceneParameterStore& store);
    void OnPlaceSelectFinished(int clockFrame, SceneParameterStore& store);
    void OnTimeWaitFinished(SceneParameterStore& store);
    void OnKaisouFinished(SceneParameterStore& store);
    void MoveHeroAfterSelect(int place, int heroPlace, int travel, SceneParameterStore& store);
    // A result that chooses nothing: back to the map rather than the same scene again.
    void ReturnToMapAfter(const char* what, int value, SceneParameterStore& store);
    void SetNextAdv(int adv, SceneParameterStore& store);

    StateBlock mState;
    GameConfig mConfig;
    GameClock mClock;
    std::vector<PlaceChange> mPlaceChanges;
    std::vector<MailRecord> mMails;
    int mMailsTaken = 0;
    std::vector<int> mNewCompanions;
    smart_ptr<MapObjectRegistry> mRegistry;
    std::vector<RTChara*> mDayObjects;
    smart_ptr<SystemData> mSystemData;
    smart_ptr<Place> mPlaces;
    smart_ptr<SceneRequest> mPendingRequest;
    bool mStartingDay = false;
    int mProgressFrames = 0;
    smart_ptr<TimeProgress> mProgress;
    WorkerThread mWorker;
    std::atomic<bool> mAbortWorker{false};
    // The progress the running worker writes; set before the thread starts.
    TimeProgress* mWorkerProgress = nullptr;
    smart_ptr<StoryRules> mRules;
    bool mTimeProgressInline = false;
    smart_ptr<StoryRoutines> mRoutines;
    std::function<void(int dayIndex)> mDayStartListener;
    SaveFaultHook mSaveFaultHook;
};

// The time-progress worker's body (user data: the GameState).
int TimeProgressWorker(void* userData);
