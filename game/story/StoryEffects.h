#pragma once
// StoryEffects: the vocabulary every after-script rule is written in, one member per effect. One object serves
// one finished script n: it holds the world, the parameter store, n and the running time cost (the cost a
// notification passes is the cost at the time of the notification). Every effect can report itself as one line
// to an optional trace sink, which tests read. An object a rule names that the registry lacks is skipped with a
// log line. Main thread only, between the end of a script and the creation of the next scene.

#include "game/world/StoryRoutines.h"

#include <functional>
#include <initializer_list>
#include <string_view>

class GameState;
class RTChara;
class SceneParameterStore;

// The named routines of single behaviour classes (see StoryRoutines), as the rules name them.
enum class StoryRoutine : int {
    kPlaceAt19Of002,
    kQueueErrandOf007, // argument: frames to wait
    kStopAccompanyingOf020,
    kStopAccompanyingOf021,
    kStopAccompanyingOf022,
    kPlaceAt17Of022,
    kPlaceAt17Of182,
    kPlaceAt10Of025,
    kPlaceAt11Of025,
    kStartAccompanyingOf036,
    kReturnToPlace19Of036, // argument: frames to wait
    kSetDayPlaceOf323,     // argument: place
    kSetDayMotionOf323,    // argument: motion
    kMoveToPlace9Of341,
    kRemoveOf341,
    kQueueMailOf422, // argument: mail 1..4
    kSetPhase1Of465,
    kClearPhaseOf465,
};

class StoryEffects {
public:
    using TraceSink = std::function<void(std::string_view line)>;

    static constexpr int kHeroId = 0;
    // The script number of the effects of the morning's placement, which follow no script.
    static constexpr int kDailyPlacement = -1;
    // Game minutes to frames.
    static constexpr int GameMinutesToFrames(int minutes) { return minutes * 300; }
    // The clock frame of a time of day (14:00 is frame 0).
    static constexpr int ClockFrameOf(int hour, int minute) { return minute % 60 * 300 + hour * 18000 - 252000; }

    // `trace` may be null; it must outlive the object.
    StoryEffects(GameState& game, SceneParameterStore& store, int adv, int cost, const TraceSink* trace = nullptr);

    GameState& Game() const { return mGame; }
    SceneParameterStore& Store() const { return mStore; }
    int Adv() const { return mAdv; }
    int Cost() const { return mCost; }
    // The rule chose the map music itself (ChooseMapMusic): it stands whatever the later effects do.
    bool MapMusicChosen() const { return mMapMusicChosen; }
    // The object of that id, or null with a log line naming `what`.
    RTChara* Object(int id, const char* what) const;

    // --- Conditions (read only, not traced) --------------------------------------------------------------
    int Value(int k) const;
    bool Played(int n) const;
    int Count(int n) const;
    bool Companion(int t) const;
    bool GroupComplete(int group, int part) const;
    bool Holds(int item) const;
    // Whether the player handed item `item` over in the script's item window.
    bool Handed(int item) const;
    bool IsStep4Of030() const;

    // --- Story state -------------------------------------------------------------------------------------
    void SetValue(int k, int v);
    void AddValue(int k);
    void SetDayIndex(int day);
    void Join(int t);
    void AddItem(int item);
    void RemoveItem(int item);
    void OpenPlace(int place);
    void ClosePlace(int place);
    void SetPartner(int code);
    void ClearPartner();

    // --- Map objects -------------------------------------------------------------------------------------
    // OnMessage(n, cost) of the object.
    void Notify(int id);
    // OnMessage(code, argument) of the object: the sequence codes of the night and afternoon routines.
    void NotifyCode(int id, int code, int argument);
    // Notify, NotifyCode (argument 0) of each object in turn.
    void NotifyAll(std::initializer_list<int> ids);
    void NotifyAllCode(std::initializer_list<int> ids, int code);
    void Move(int id, int place, bool toEntry);
    void Tile(int id, int tileX, int tileY);
    void Pose(int id, int motion, int direction);
    void Icon(int id, int icon);
    void Clickable(int id, bool on);
    void Marked(int id, bool on);
    void Routine(StoryRoutine routine, int id, int argument = 0);

    // --- Accompanying and the first night ----------------------------------------------------------------
    void Accompany(int type);
    void ReleaseAccompany();
    void Join36();
    void ArmFirstNight(int flag);

    // --- Unlocks -----------------------------------------------------------------------------------------
    // `index` is the picture's number in the event-picture table, `name` its file name (for the trace).
    void PictureSeen(int index, std::string_view name);
    // Unlocked with the hero's present names, so that a replay starts with them.
    void Recollection(int entry);
    void RecollectionWithoutNames(int entry);
    void BonusUnlock();
    void RegularPlay(bool on);

    // --- Time and the next scene -------------------------------------------------------------------------
    void CostEx(int k);
    void NextMap();
    // Next: the map, with the music of the hero's place now; the reactions of the effects that follow do
    // not change it.
    void ChooseMapMusic();
    void NextAdv(int adv);
    void NextResult();
    void NextDayEnd();
    void NextPlaceSelect();
    void NextPlaceSelectPlain();
    void NextTitle();
    void NextDaruma();
    // The level key of the minigame scene := level, next scene := the scene. Scene ids 4-9 and 13.
    void Minigame(int sceneId, int level);
    void Maze(int k);
    // Value 79 := 0; the level index of the game level.
    int StoryLevel();
    // Value 79 := 1; one step harder than the story level.
    int ChallengeLevel();
    void Ending();

    // --- Night and special-afternoon modes (DayModes) ----------------------------------------------------
    void BeginMode(int mode);
    void EndNight(int mode, bool solved);

    // Writes a line to the trace sink (printf-style; nothing is formatted without a sink).
    void Trace(const char* format, ...) const __attribute__((format(printf, 2, 3)));

private:
    void SetNextScene(int sceneId);

    GameState& mGame;
    SceneParameterStore& mStore;
    int mAdv;
    int mCost;
    const TraceSink* mTrace;
    bool mMapMusicChosen = false;
};
