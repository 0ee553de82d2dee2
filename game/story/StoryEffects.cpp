/*
 * Implements each StoryEffects member as a trace line (formatted only when a sink is set) followed
 * by a call into GameState, its StateBlock, a registry map object, StoryRoutines, SystemData or
 * the scene parameter store. Map-object effects fetch their object through Object, which logs and
 * yields null when the registry or the object is missing, so that effect is skipped rather than
 * failing. Scene effects only write keys into the parameter store, so a later one overwrites an
 * earlier one. The running cost mCost starts at the constructor's value and only CostEx replaces
 * it, so its place among the effects decides what later notifications pass. Accompany always
 * releases the current companion before recording the new one.
 */
#include "game/story/StoryEffects.h"

#include "engine/log/TovLog.h"
#include "game/story/DayModes.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/MinigameKeys.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/SystemData.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Written 0 by StoryLevel and 1 by ChallengeLevel, before the level is returned.
constexpr int kMinigameOriginParam = 79;
constexpr int kCompanionTypeParam = 28;
// Set by ReleaseAccompany to the type being released, but only when that type is non-zero.
constexpr int kLastCompanionTypeParam = 92;
constexpr int kType36ProgressParam = 27;
constexpr int kType22ProgressParam = 43;
constexpr int kType20ProgressParams[] = {56, 57, 58};
// Index-matched with kType20ProgressParams: releasing type 20 sets param 56 to 0, 57 to 6 and 58
// to 0.
constexpr int kType20ProgressAfterRelease[] = {0, 6, 0};
constexpr int kType36CallsParam = 25;
constexpr int kFirstNightParam = 500;
// The script that Ending queues as the next ADV.
constexpr int kClosingAdv = 1499;
constexpr int kType36 = 36;
constexpr int kArrivalNotice = 131;

// Pairs a minigame scene with the store key that receives its level; Minigame scans these in
// order.
struct MinigameKey {
    int sceneId;
    ParamKey<std::int64_t> level;
};

// Only these seven scenes take a level; Minigame logs any other scene id and sets no next scene.
constexpr MinigameKey kMinigameKeys[] = {
    {SceneId::kFlyHit, MinigameKeys::kFlyHitLevel},   {SceneId::kPitching, MinigameKeys::kPitchingLevel},
    {SceneId::kUsa, MinigameKeys::kUsaLevel},         {SceneId::kLibrary, MinigameKeys::kLibLevel},
    {SceneId::kBatting, MinigameKeys::kBattingLevel}, {SceneId::kClimb, MinigameKeys::kClimbLevel},
    {SceneId::kMusi, MinigameKeys::kMusiLevel},
};

constexpr ParamKey<std::int64_t> kSelectIconNum{"ADVScene::SelectIconNum"};
using MinigameKeys::kMazeGameTime;
using MinigameKeys::kMazeMapFileName;

// Indexed by the underlying value of StoryRoutine, so the order must follow the enum's declaration
// order; a routine appended to the enum without a name here traces and logs as "unknown routine".
constexpr const char* kRoutineNames[] = {
    "RTChara002::PlaceAt19",         "RTChara007::QueueErrand",      "RTChara020::StopAccompanying",
    "RTChara021::StopAccompanying",  "RTChara022::StopAccompanying", "RTChara022::PlaceAt17",
    "RTChara182::PlaceAt17",         "RTChara025::PlaceAt10",        "RTChara025::PlaceAt11",
    "RTChara036::StartAccompanying", "RTChara036::ReturnToPlace19",  "RTChara323::SetDayPlace",
    "RTChara323::SetDayMotion",      "RTChara341::MoveToPlace9",     "RTChara341::Remove",
    "RTChara422::QueueMail",         "RTChara465::SetPhase1",        "RTChara465::ClearPhase",
};

const char* RoutineNameOf(StoryRoutine routine) {
    const auto index = static_cast<std::size_t>(routine);
    // The bounds check keeps a cast from an out-of-range value (as ApplyEffect's kRoutine can
    // produce) from reading past the table.
    return index < std::size(kRoutineNames) ? kRoutineNames[index] : "unknown routine";
}

} // namespace

// Keeps references to the world and store and the trace pointer without owning them; all must
// outlive the object.
StoryEffects::StoryEffects(GameState& game, SceneParameterStore& store, int adv, int cost, const TraceSink* trace)
    : mGame(game), mStore(store), mAdv(adv), mCost(cost), mTrace(trace) {}

void StoryEffects::Trace(const char* format, ...) const {
    // Both a null pointer and an empty std::function skip the formatting entirely.
    if (mTrace == nullptr || !*mTrace) {
        return;
    }
    // vsnprintf truncates to 255 characters plus the terminator, so an overlong trace line is cut,
    // never overflowed.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    (*mTrace)(line);
}

// A missing registry is treated like a missing object; the log names the script, or says "daily
// placement" when the effects follow no script.
RTChara* StoryEffects::Object(int id, const char* what) const {
    MapObjectRegistry* registry = mGame.GetRegistry();
    RTChara* object = registry != nullptr ? registry->Find(id) : nullptr;
    if (object == nullptr && mAdv == kDailyPlacement) {
        TovLog::Printf("Story rules: daily placement: %s: no map object %d; skipped", what, id);
    } else if (object == nullptr) {
        TovLog::Printf("Story rules: ADV %d: %s: no map object %d; skipped", mAdv, what, id);
    }
    return object;
}

// --- Conditions ---------------------------------------------------------------------------------------

int StoryEffects::Value(int k) const {
    return mGame.GetStateBlock().GetParam(k);
}

bool StoryEffects::Played(int n) const {
    return mGame.GetStateBlock().TestFlag(n);
}

int StoryEffects::Count(int n) const {
    return mGame.GetStateBlock().GetFlagValue(n);
}

bool StoryEffects::Companion(int t) const {
    return mGame.GetStateBlock().IsCompanion(t);
}

bool StoryEffects::GroupComplete(int group, int part) const {
    return mGame.GetStateBlock().IsGroupComplete(group, part);
}

bool StoryEffects::Holds(int item) const {
    return mGame.GetStateBlock().HasItem(item);
}

bool StoryEffects::Handed(int item) const {
    // Reads the number of icons picked, 0 when the key is absent, then checks keys SelectIconNo0
    // up to one below that count; with a count of 2 only SelectIconNo0 and SelectIconNo1 are read.
    const int count = mStore.Get(kSelectIconNum, 0);
    for (int j = 0; j < count; ++j) {
        char key[48];
        std::snprintf(key, sizeof key, "ADVScene::SelectIconNo%d", j);
        // A missing entry never matches, whatever the item.
        std::int64_t value = 0;
        if (mStore.GetInt64(key, value) == SceneParameterStore::kFound && value == item) {
            return true;
        }
    }
    return false;
}

bool StoryEffects::IsStep4Of030() const {
    // Goes through Object, so a missing object 30 logs a line and counts as not at step 4.
    RTChara* object = Object(30, "RTChara030::IsStep4");
    return object != nullptr && mGame.GetStoryRoutines().IsStep4Of030(*object);
}

// --- Story state --------------------------------------------------------------------------------------

void StoryEffects::SetValue(int k, int v) {
    Trace("value %d := %d", k, v);
    mGame.GetStateBlock().SetParam(k, v);
}

void StoryEffects::AddValue(int k) {
    Trace("value %d += 1", k);
    StateBlock& state = mGame.GetStateBlock();
    // Read, add one and write back, so a param never set starts from whatever GetParam returns for
    // it.
    state.SetParam(k, state.GetParam(k) + 1);
}

void StoryEffects::SetDayIndex(int day) {
    Trace("day index := %d", day);
    mGame.GetStateBlock().SetDayIndex(day);
}

void StoryEffects::Join(int t) {
    Trace("join %d", t);
    mGame.AddCompanion(t);
}

void StoryEffects::AddItem(int item) {
    Trace("+item %d", item);
    mGame.GetStateBlock().AddItem(item);
}

void StoryEffects::RemoveItem(int item) {
    Trace("-item %d", item);
    mGame.GetStateBlock().RemoveItem(item);
}

void StoryEffects::OpenPlace(int place) {
    Trace("place %d +1", place);
    // ChangePlaceOpen takes 0 here to open and 1 in ClosePlace to close, matching the "+1" and
    // "-1" trace lines.
    mGame.GetStateBlock().ChangePlaceOpen(place, 0);
}

void StoryEffects::ClosePlace(int place) {
    Trace("place %d -1", place);
    mGame.GetStateBlock().ChangePlaceOpen(place, 1);
}

void StoryEffects::SetPartner(int code) {
    Trace("partner := %d", code);
    mGame.GetStateBlock().SetPartner(code);
}

void StoryEffects::ClearPartner() {
    Trace("clear partner");
    mGame.GetStateBlock().ClearPartner();
}

// --- Map objects --------------------------------------------------------------------------------------

void StoryEffects::Notify(int id) {
    // Passes the script number and the cost as it stands now, so a CostEx earlier in the same rule
    // changes what this notification carries.
    Trace("notify %d arg %d", id, mCost);
    if (RTChara* object = Object(id, "notify")) {
        object->OnMessage(mAdv, mCost);
    }
}

void StoryEffects::NotifyCode(int id, int code, int argument) {
    Trace("notify %d code %d arg %d", id, code, argument);
    if (RTChara* object = Object(id, "notify")) {
        // Sends the caller's code instead of the script number, and an explicit argument instead
        // of the cost.
        object->OnMessage(code, argument);
    }
}

void StoryEffects::NotifyAll(std::initializer_list<int> ids) {
    // Each id is looked up on its own, so one missing object is logged and skipped without
    // stopping the rest.
    for (const int id : ids) {
        Notify(id);
    }
}

void StoryEffects::NotifyAllCode(std::initializer_list<int> ids, int code) {
    // Every object gets the same code with argument 0.
    for (const int id : ids) {
        NotifyCode(id, code, 0);
    }
}

void StoryEffects::Move(int id, int place, bool toEntry) {
    Trace("move %d -> %d %s", id, place, toEntry ? "entry" : "no entry");
    if (RTChara* object = Object(id, "move")) {
        mGame.MoveToPlace(object, place, toEntry);
    }
}

void StoryEffects::Tile(int id, int tileX, int tileY) {
    Trace("tile %d (%d, %d)", id, tileX, tileY);
    if (RTChara* object = Object(id, "tile")) {
        object->GetState().SetTile(tileX, tileY);
    }
}

void StoryEffects::Pose(int id, int motion, int direction) {
    Trace("pose %d motion %d direction %d", id, motion, direction);
    if (RTChara* object = Object(id, "pose")) {
        object->GetState().SetPose(motion, direction, false);
    }
}

void StoryEffects::Icon(int id, int icon) {
    Trace("icon %d := %d", id, icon);
    if (RTChara* object = Object(id, "icon")) {
        object->GetState().icon = icon;
    }
}

void StoryEffects::Clickable(int id, bool on) {
    Trace("clickable %d := %d", id, on ? 1 : 0);
    if (RTChara* object = Object(id, "clickable")) {
        object->GetState().pointable = on ? 1 : 0;
    }
}

void StoryEffects::Marked(int id, bool on) {
    Trace("marked %d := %d", id, on ? 1 : 0);
    if (RTChara* object = Object(id, "marked")) {
        object->GetState().active = on ? 1 : 0;
    }
}

void StoryEffects::Routine(StoryRoutine routine, int id, int argument) {
    // The name is resolved first so that both the trace and a missing-object log name the routine
    // rather than the object.
    const char* name = RoutineNameOf(routine);
    Trace("%d: %s arg %d", id, name, argument);
    RTChara* object = Object(id, name);
    if (object == nullptr) {
        return;
    }
    StoryRoutines& routines = mGame.GetStoryRoutines();
    // Only the routines that take one receive `argument`; the rest ignore it. A value matching no
    // case does nothing after the lookup.
    switch (routine) {
    case StoryRoutine::kPlaceAt19Of002:
        routines.PlaceAt19Of002(*object);
        break;
    case StoryRoutine::kQueueErrandOf007:
        routines.QueueErrandOf007(*object, argument);
        break;
    case StoryRoutine::kStopAccompanyingOf020:
        routines.StopAccompanyingOf020(*object);
        break;
    case StoryRoutine::kStopAccompanyingOf021:
        routines.StopAccompanyingOf021(*object);
        break;
    case StoryRoutine::kStopAccompanyingOf022:
        routines.StopAccompanyingOf022(*object);
        break;
    case StoryRoutine::kPlaceAt17Of022:
        routines.PlaceAt17Of022(*object);
        break;
    case StoryRoutine::kPlaceAt17Of182:
        routines.PlaceAt17Of182(*object);
        break;
    case StoryRoutine::kPlaceAt10Of025:
        routines.PlaceAt10Of025(*object);
        break;
    case StoryRoutine::kPlaceAt11Of025:
        routines.PlaceAt11Of025(*object);
        break;
    case StoryRoutine::kStartAccompanyingOf036:
        routines.StartAccompanyingOf036(*object);
        break;
    case StoryRoutine::kReturnToPlace19Of036:
        routines.ReturnToPlace19Of036(*object, argument);
        break;
    case StoryRoutine::kSetDayPlaceOf323:
        routines.SetDayPlaceOf323(*object, argument);
        break;
    case StoryRoutine::kSetDayMotionOf323:
        routines.SetDayMotionOf323(*object, argument);
        break;
    case StoryRoutine::kMoveToPlace9Of341:
        routines.MoveToPlace9Of341(*object);
        break;
    case StoryRoutine::kRemoveOf341:
        routines.RemoveOf341(*object);
        break;
    case StoryRoutine::kQueueMailOf422:
        routines.QueueMailOf422(*object, argument);
        break;
    case StoryRoutine::kSetPhase1Of465:
        routines.SetPhase1Of465(*object);
        break;
    case StoryRoutine::kClearPhaseOf465:
        routines.ClearPhaseOf465(*object);
        break;
    }
}

// --- Accompanying and the first night -----------------------------------------------------------------

void StoryEffects::ReleaseAccompany() {
    Trace("release accompany");
    // Example: with type 36 accompanying, object 36 gets the 022 stop routine, param 92 becomes 36
    // and param 28 becomes 0.
    const int type = Value(kCompanionTypeParam);
    if (type == 20) {
        Routine(StoryRoutine::kStopAccompanyingOf020, 20);
        for (std::size_t i = 0; i < std::size(kType20ProgressParams); ++i) {
            SetValue(kType20ProgressParams[i], kType20ProgressAfterRelease[i]);
        }
    } else if (type == 21) {
        Routine(StoryRoutine::kStopAccompanyingOf021, 21);
    } else if (type == 22 || type == kType36) {
        // Types 22 and 36 share the stop routine of 022, run on the object whose id equals the
        // type.
        Routine(StoryRoutine::kStopAccompanyingOf022, type);
    }
    // Releasing when nobody accompanies leaves the previously recorded last type untouched.
    if (type != 0) {
        SetValue(kLastCompanionTypeParam, type);
    }
    SetValue(kCompanionTypeParam, 0);
}

void StoryEffects::Accompany(int type) {
    Trace("accompany %d", type);
    // Releasing first runs the old companion's stop routine and records it as the last type; the
    // new type is written last because the release has just zeroed it. Example: Accompany(36)
    // while 20 accompanies stops 20, sets params 56-58 to 0, 6, 0, param 92 to 20, param 28 to 0,
    // starts 36, sets param 27 to 1 and param 28 to 36.
    ReleaseAccompany();
    // Types 20 and 22 have no start routine of their own: they follow the hero through their own behaviour.
    if (type == 22) {
        SetValue(kType22ProgressParam, 0);
    } else if (type == kType36) {
        Routine(StoryRoutine::kStartAccompanyingOf036, kType36);
        SetValue(kType36ProgressParam, 1);
    }
    SetValue(kCompanionTypeParam, type);
}

void StoryEffects::Join36() {
    Trace("join 36 (arrival)");
    // Only when param 25 is exactly 1 does 36 start accompanying; otherwise it is sent back to
    // place 19 after waiting the current cost in frames. Both branches then join 36 and notify
    // object 131.
    if (Value(kType36CallsParam) == 1) {
        Accompany(kType36);
    } else {
        Routine(StoryRoutine::kReturnToPlace19Of036, kType36, mCost);
    }
    Join(kType36);
    NotifyCode(kArrivalNotice, -1, 0);
}

void StoryEffects::ArmFirstNight(int flag) {
    Trace("arm first night %d", flag);
    // A non-zero flag does nothing at all.
    if (flag != 0) {
        return;
    }
    // Example: param 500 at 0 becomes 1; at 1, or any other non-zero value, it becomes 3.
    SetValue(kFirstNightParam, Value(kFirstNightParam) != 0 ? 3 : 1);
}

// --- Unlocks ------------------------------------------------------------------------------------------

void StoryEffects::PictureSeen(int index, std::string_view name) {
    // A string_view need not be null-terminated, so its length is passed with %.*s.
    Trace("picture %.*s seen", static_cast<int>(name.size()), name.data());
    // Without SystemData the unlock is skipped with no log line; the other unlocks below behave
    // the same way.
    if (SystemData* system = mGame.GetSystemData()) {
        system->SetCgSeen(index);
    }
}

void StoryEffects::Recollection(int entry) {
    Trace("recollection %d", entry);
    if (SystemData* system = mGame.GetSystemData()) {
        const StateBlock& state = mGame.GetStateBlock();
        // The names are read at unlock time, so a later rename does not change this entry.
        system->UnlockRecollection(entry, state.GetFirstNameText(), state.GetLastNameText());
    }
}

void StoryEffects::RecollectionWithoutNames(int entry) {
    Trace("recollection %d without names", entry);
    if (SystemData* system = mGame.GetSystemData()) {
        system->UnlockRecollection(entry, "", "");
    }
}

void StoryEffects::BonusUnlock() {
    Trace("bonus unlock");
    if (SystemData* system = mGame.GetSystemData()) {
        system->UnlockBonusAdv();
    }
}

void StoryEffects::RegularPlay(bool on) {
    Trace("regular play := %d", on ? 1 : 0);
    if (SystemData* system = mGame.GetSystemData()) {
        system->SetGameLoaded(on);
    }
}

// --- Time and the next scene --------------------------------------------------------------------------

void StoryEffects::CostEx(int k) {
    // Converts the EX time k from game minutes at 300 frames each; an EX time of 10 minutes gives
    // a cost of 3000. Traced after the change so the line shows the new value.
    mCost = GameMinutesToFrames(mGame.GetConfig().GetAdvProgressTimeEx(k));
    Trace("cost := EX %d (%d)", k, mCost);
}

void StoryEffects::SetNextScene(int sceneId) {
    // Not traced itself; every caller traces its own line. A later call overwrites the scene an
    // earlier one chose.
    mStore.Set(RoutineKey::kNextScene, sceneId);
}

void StoryEffects::NextMap() {
    Trace("next map");
    mGame.ReturnToRTScene(mStore);
}

void StoryEffects::ChooseMapMusic() {
    Trace("next map, music chosen");
    // Makes the same call as NextMap; the only difference is the flag MapMusicChosen reports.
    mGame.ReturnToRTScene(mStore);
    mMapMusicChosen = true;
}

void StoryEffects::NextAdv(int adv) {
    Trace("next adv %d", adv);
    SetNextScene(SceneId::kAdv);
    // The scene id and the script number are written as two separate keys.
    mStore.Set(RoutineKey::kAdvFileNo, adv);
}

void StoryEffects::NextResult() {
    Trace("next result");
    SetNextScene(SceneId::kResult);
}

void StoryEffects::NextDayEnd() {
    Trace("next day end");
    SetNextScene(SceneId::kTimeWait);
}

void StoryEffects::NextPlaceSelect() {
    Trace("next place select");
    SetNextScene(SceneId::kPlaceSelect);
    const RTChara* hero = mGame.GetHero();
    // Place 0 stands in when there is no hero; the night key is 1 or 0. NextPlaceSelectPlain
    // writes neither key.
    mStore.Set(RoutineKey::kHeroPosition, hero != nullptr ? hero->GetState().place : 0);
    mStore.Set(RoutineKey::kNightDay, mGame.IsNightMode() ? 1 : 0);
}

void StoryEffects::NextPlaceSelectPlain() {
    Trace("next place select (plain)");
    SetNextScene(SceneId::kPlaceSelect);
}

void StoryEffects::NextTitle() {
    Trace("next title");
    SetNextScene(SceneId::kTitle);
}

void StoryEffects::NextDaruma() {
    Trace("next daruma");
    SetNextScene(SceneId::kDaruma);
}

void StoryEffects::Minigame(int sceneId, int level) {
    Trace("minigame %d level %d", sceneId, level);
    // The first matching scene gets its level and becomes the next scene; with no match the next
    // scene stays whatever earlier effects set.
    for (const MinigameKey& key : kMinigameKeys) {
        if (key.sceneId == sceneId) {
            mStore.Set(key.level, level);
            SetNextScene(sceneId);
            return;
        }
    }
    TovLog::Printf("Story rules: ADV %d: scene %d is no minigame with a level; the map follows", mAdv, sceneId);
}

void StoryEffects::Maze(int k) {
    Trace("maze %d", k);
    // The maze record's game time and map file go into the store before the maze scene is chosen.
    const MazeRecord& maze = mGame.GetConfig().GetMazeMap(k);
    mStore.Set(kMazeGameTime, maze.gameTime);
    mStore.Set(kMazeMapFileName, maze.mapFile);
    SetNextScene(SceneId::kMaze);
}

int StoryEffects::StoryLevel() {
    // The origin param is written as a side effect before the level is read, so a rule using it
    // sees the value line traced before the minigame line.
    SetValue(kMinigameOriginParam, 0);
    return mGame.GetStateBlock().GetMinigameLevel();
}

int StoryEffects::ChallengeLevel() {
    SetValue(kMinigameOriginParam, 1);
    // Returns 1 when the state reports the easy level, otherwise 0.
    return mGame.GetStateBlock().IsEasyLevel() ? 1 : 0;
}

void StoryEffects::Ending() {
    Trace("ending");
    // Bonus unlock and leaving regular play happen before the closing script is queued.
    BonusUnlock();
    RegularPlay(false);
    NextAdv(kClosingAdv);
}

// --- Modes --------------------------------------------------------------------------------------------

void StoryEffects::BeginMode(int mode) {
    Trace("begin mode %d", mode);
    // Passes this object, so the mode's effects share the same trace, cost and store.
    DayModes::Begin(*this, mode);
}

void StoryEffects::EndNight(int mode, bool solved) {
    Trace("end night %d%s", mode, solved ? " solved" : "");
    // The solved flag only appears in the trace when set.
    DayModes::EndNight(*this, mode, solved);
}
