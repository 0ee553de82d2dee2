/*
 * Runs the game in progress: new games, slot loads and saves, the start of each day, world frames,
 * moves between places, mails, and the story decisions handed to a replaceable rules object.
 * NewGame and LoadGame build a fresh map-object registry and pass it to ReplaceRegistry, which
 * first drops every pointer into the old one. StartDay copies the registry's objects into the day
 * list, lets the story place them, begins each object's day and rebuilds the 20 places from that
 * list. Tick and AdvanceTime run StepWorld and turn exits, the day's end and positions into scene
 * requests. Most entries call ClaimWorld first, so that no time-progress worker steps the world
 * meanwhile.
 */
#include "game/world/GameState.h"

#include "engine/file/TovFileName.h"
#include "engine/file/TovFileRead.h"
#include "engine/file/TovSafeWrite.h"
#include "engine/log/TovLog.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/PlacedObjectTable.h"
#include "game/world/RTChara.h"
#include "game/world/SceneRequest.h"
#include "game/world/SlotSeal.h"
#include "game/world/StoryRoutines.h"
#include "game/world/StoryRules.h"
#include "game/world/SystemData.h"
#include "game/world/TimeProgress.h"
#include "game/world/characters/RTChara000.h"
#include "platform/fs/File.h"

#include <cstdio>
#include <filesystem>

namespace {

// Read again on every NewGame and LoadGame, so the values follow the file as it stands at that
// moment.
constexpr const char* kConfigFile = "game_config.txt";
// IsNightMode is true only when the day-mode param equals one of these values.
constexpr int kNightModes[] = {1, 2, 4};
constexpr int kDayModeParam = 400;
// Members of role group 2: the prop that counts them follows each join.
constexpr int kRoleGroup2[] = {10, 11, 23, 27, 29, 31, 32, 33, 34, 37};
// Set to 1 by ResetForNewGame when the system data shows the recollection entry below unlocked.
constexpr int kRecollectionPlayParam = 110;
constexpr int kLastRecollectionEntry = 28;

// Direction in which the hero arrives in a place (0 -x, 1 -y, 2 +x, 3 +y).
// clang-format off
constexpr int kArrivalDirection[GameState::kPlaceCount] = {
    0, 3, 1, 1, 1, 1, 3, 3, 0, 0,
    1, 3, 2, 3, 3, 3, 0, 0, 0, 3,
};
// clang-format on

// Game files by their loose names ("data/..."), as the safe writer names them.
bool RemoveGameFile(const std::string& name) {
    // Short-circuits: nothing is removed when the name cannot be resolved, and false is returned
    // for either failure.
    std::string host;
    return TovFileName::ResolveForWrite(name, host) == TovFileName::kOk && platform::fs::RemoveFile(host.c_str());
}

// Renames `from` over `to` and flushes their folder.
bool ReplaceGameFile(const std::string& from, const std::string& to) {
    // Either name failing to resolve, or the rename failing, returns false before anything is
    // moved.
    std::string fromHost, toHost;
    if (TovFileName::ResolveForWrite(from, fromHost) != TovFileName::kOk ||
        TovFileName::ResolveForWrite(to, toHost) != TovFileName::kOk ||
        !platform::fs::RenameReplace(fromHost.c_str(), toHost.c_str()))
        return false;
    // A failed flush is only logged and true is still returned, because the rename has already put
    // the file in place.
    if (!platform::fs::SyncFolder(std::filesystem::path(toHost).parent_path().c_str()))
        TovLog::Printf("%s written, but flushing its folder failed", to.c_str());
    return true;
}

} // namespace

// The places array always holds kPlaceCount entries, and the rules and routines start as the
// defaults, so the forwarding methods below can dereference them without a check.
GameState::GameState()
    : mPlaces(make_smart_array<Place>(kPlaceCount)), mRules(make_smart<DefaultStoryRules>()),
      mRoutines(make_smart<DefaultStoryRoutines>()) {
    // The worker thread runs TimeProgressWorker with this object as its user data.
    mWorker.Set(this, &TimeProgressWorker);
}

GameState::~GameState() {
    // The worker is stopped first, so that no thread steps the world while it is torn down.
    StopTimeProgress();
    mPendingRequest.Release();
    mDayObjects.clear();
    mPlaceChanges.clear();
    if (mPlaces) {
        for (int i = 0; i < kPlaceCount; ++i) {
            // The places hold pointers to registry objects; they are emptied here, before the
            // members are destroyed.
            mPlaces[i].ClearObjects();
        }
    }
}

void GameState::SetSystemData(smart_ptr<SystemData> systemData) {
    mSystemData = std::move(systemData);
}

void GameState::SetStoryRules(smart_ptr<StoryRules> rules) {
    // Null falls back to the default rules, so mRules is never null after this.
    mRules = rules ? std::move(rules) : smart_ptr<StoryRules>(make_smart<DefaultStoryRules>());
}

void GameState::SetStoryRoutines(smart_ptr<StoryRoutines> routines) {
    mRoutines = routines ? std::move(routines) : smart_ptr<StoryRoutines>(make_smart<DefaultStoryRoutines>());
}

void GameState::SetGameLoaded(bool loaded) {
    // Without system data the flag is dropped.
    if (mSystemData) {
        mSystemData->SetGameLoaded(loaded);
    }
}

// --- Life and saves -----------------------------------------------------------------------------------

void GameState::ReplaceRegistry(smart_ptr<MapObjectRegistry> registry) {
    // Everything below points into the objects of the registry being replaced.
    mPendingRequest.Release();
    mPlaceChanges.clear();
    mDayObjects.clear();
    for (int i = 0; i < kPlaceCount; ++i) {
        mPlaces[i].ClearObjects();
    }
    // Assigned only after the request, the change list, the day list and the places no longer
    // point into the old objects.
    mRegistry = std::move(registry);
}

void GameState::NewGame(int level, std::string_view firstName, std::string_view lastName) {
    // Order matters: the configuration and state come first, then the registry. StartDay needs the
    // registry, because it copies the registry's objects into the day list.
    ClaimWorld("NewGame");
    (void)mConfig.LoadGameConfig(kConfigFile);
    ResetForNewGame(level, firstName, lastName);
    smart_ptr<MapObjectRegistry> registry(new MapObjectRegistry(this));
    (void)registry->CreateDefaultObjects();
    (void)CheckPlacedStartTiles(*registry);
    ReplaceRegistry(std::move(registry));
    // Maps load after the registry is replaced, and CheckPlacedRecords then sees the new objects
    // in their places.
    LoadAllPlaceMaps();
    (void)CheckPlacedRecords(*this);
    StartDay(0);
    mClock.Start(GameClock::kDayFrames, GameClock::kDayStartHour, true);
}

void GameState::ResetForNewGame(int level, std::string_view firstName, std::string_view lastName) {
    // Clearing first means nothing of a previous game survives except what the system data decides
    // below.
    mState.Clear();
    mState.SetGameLevel(level);
    mState.SetHeroNames(firstName, lastName);
    if (mSystemData && mSystemData->IsRecollectionUnlocked(kLastRecollectionEntry)) {
        mState.SetParam(kRecollectionPlayParam, 1);
    }
    for (int i = 0; i < kPlaceCount; ++i) {
        // Place i starts on map i; LoadAllPlaceMaps records the same pairs again when it loads
        // them.
        mState.SetPlaceMap(i, i);
    }
    // Places 11 and 14 start with the open value 0.
    mState.ChangePlaceOpen(11, 0);
    mState.ChangePlaceOpen(14, 0);
}

GameState::LoadResult GameState::ReadSlot(int slot, StateBlock& state, smart_ptr<MapObjectRegistry>& registry,
                                          GameState* owner) {
    // The caller's block may be a copy of the running state; clearing it keeps running values out
    // of what the slot loads.
    state.Clear();
    const StateBlock::LoadOutcome stateOutcome = state.LoadSlot(slot);
    // Both of these outcomes concern the map-object file, so both report kLoadObjectsFailed; any
    // other outcome that did not load is a state failure.
    if (stateOutcome == StateBlock::LoadOutcome::UnmatchedPair) {
        TovLog::Printf("GameState: slot %d: the map objects are not the state's; the slot does not load", slot);
        return kLoadObjectsFailed;
    }
    if (stateOutcome == StateBlock::LoadOutcome::ObjectsUnreadable) {
        TovLog::Printf("GameState: slot %d: the map objects cannot be read; the slot does not load", slot);
        return kLoadObjectsFailed;
    }
    if (!StateBlock::IsLoaded(stateOutcome)) {
        TovLog::Printf("GameState: slot %d: the saved state did not load", slot);
        return kLoadStateFailed;
    }
    // A save stopped after its commit left the map objects staged beside their file.
    std::string objectsName = state.ObjectsFileName(slot);
    // When the objects that carry the state's serial are found only under the staged name, that
    // staged file is the one read.
    if (SlotSeal::FindObjects(objectsName, state.GetSerial()) == SlotSeal::Objects::Staged)
        objectsName = SlotSeal::StagedName(objectsName);
    // A fresh registry is created for each read; on failure the caller discards it, and the
    // running game's registry is never touched. The owner is null for CanLoadGame.
    registry.Reset(new MapObjectRegistry(owner));
    const MapObjectRegistry::LoadResult objects = registry->LoadFile(objectsName);
    // A file that loads but holds no hero is refused like a damaged one.
    if (objects != MapObjectRegistry::kLoadOk || registry->GetHero() == nullptr) {
        TovLog::Printf("GameState: slot %d: the map objects did not load (%d)", slot, static_cast<int>(objects));
        return kLoadObjectsFailed;
    }
    return kLoadOk;
}

GameState::LoadResult GameState::LoadGame(int slot) {
    ClaimWorld("LoadGame");
    // Configuration and state are loaded into copies, so a slot that fails leaves the running game
    // exactly as it was.
    GameConfig config = mConfig;
    (void)config.LoadGameConfig(kConfigFile);

    StateBlock state = mState;
    smart_ptr<MapObjectRegistry> registry;
    if (const LoadResult read = ReadSlot(slot, state, registry, this); read != kLoadOk) {
        TovLog::Printf("GameState::LoadGame: slot %d did not load; the running game stays", slot);
        return read;
    }

    // Committed only after both files have loaded and the hero was found.
    mConfig = std::move(config);
    mState = std::move(state);
    ReplaceRegistry(std::move(registry));
    // Mails and new companions belong to the previous game; mMailsTaken is reset together with the
    // mail list so that the two stay in step.
    mMails.clear();
    mMailsTaken = 0;
    mNewCompanions.clear();
    // The saved map numbers are not used: every place gets its day map again.
    LoadAllPlaceMaps();
    mClock.Start(GameClock::kDayFrames, GameClock::kDayStartHour, true);
    return kLoadOk;
}

bool GameState::CanLoadGame(int slot, const std::string& folder) {
    // The block reads from the given folder; both the block and the registry are discarded on
    // return.
    StateBlock state(folder);
    smart_ptr<MapObjectRegistry> registry;
    return ReadSlot(slot, state, registry, nullptr) == kLoadOk;
}

GameState::SaveResult GameState::SaveGame(int slot) {
    ClaimWorld("SaveGame");
    if (!StateBlock::IsValidSlot(slot)) {
        TovLog::Printf("GameState::SaveGame: slot %d is not a save slot; nothing written", slot);
        return kSaveBadSlot;
    }
    if (!mRegistry) {
        TovLog::Printf("GameState::SaveGame: no game in progress; nothing written");
        return kSaveNoGame;
    }
    // The same serial is sealed into both files, which is how ReadSlot and the next save match a
    // state file to its objects.
    const std::uint64_t serial = SlotSeal::NewSerial();
    TovSafeWriter stateWriter;
    // The state is prepared through this writer and replaces the slot's file only at Commit. The
    // failure paths before that call Abort, while a stop by the fault hook leaves the writer as a
    // kill would.
    if (mState.WriteSlot(stateWriter, slot, serial) != StateBlock::SaveResult::Ok) {
        TovLog::Printf("GameState::SaveGame: slot %d: the state could not be written; nothing replaced", slot);
        return kSaveWriteFailed;
    }
    const std::string objectsName = MapObjectRegistry::SlotFileName(slot);
    const std::string stagedName = SlotSeal::StagedName(objectsName);
    // Kept so that a last step that fails can put the slot's old state file back.
    const std::string stateName = mState.SlotFileName(slot);
    TovFileRead oldState;
    // False when the slot has no earlier save or its file cannot be read; the undo at the end then
    // removes the new state file instead of restoring one.
    const bool hadOldState = oldState.Load(stateName.c_str()) == TovFileRead::kOk;
    // A save stopped after its commit left the objects its state file names staged: they go in place before
    // this save stages its own over them, or a stop before this save's commit would leave a state file that
    // names neither map-object file.
    if (hadOldState) {
        const auto serial = SlotSeal::Read(std::span<const std::uint8_t>(oldState.GetData(), oldState.GetSize()));
        // Only a staged objects file that carries the old state's serial is moved into place.
        if (serial && SlotSeal::FindObjects(objectsName, serial) == SlotSeal::Objects::Staged &&
            !ReplaceGameFile(stagedName, objectsName)) {
            TovLog::Printf("GameState::SaveGame: %s of a stopped save could not be put in place; nothing replaced",
                           stagedName.c_str());
            stateWriter.Abort();
            return kSaveWriteFailed;
        }
    }
    std::vector<unsigned char> objects = mRegistry->Serialize();
    // The serial is appended after the serialized objects.
    SlotSeal::Append(objects, serial);
    // Written under the staged name, so the slot's current objects file stays untouched until the
    // state has been committed.
    if (TovWriteFileSafely(stagedName.c_str(), objects.data(), objects.size()) != TovSafeWriter::kOk) {
        TovLog::Printf("GameState::SaveGame: %s could not be written; nothing replaced", stagedName.c_str());
        stateWriter.Abort();
        return kSaveWriteFailed;
    }
    if (mSaveFaultHook && mSaveFaultHook(SavePoint::ObjectsStaged))
        return kSaveStopped;
    // If the commit fails, the old state and objects files both remain; only this save's staged
    // file is removed.
    if (stateWriter.Commit() != TovSafeWriter::kOk) {
        TovLog::Printf("GameState::SaveGame: slot %d: the state file could not be replaced; nothing replaced", slot);
        static_cast<void>(RemoveGameFile(stagedName));
        return kSaveWriteFailed;
    }
    if (mSaveFaultHook && mSaveFaultHook(SavePoint::StateReplaced))
        return kSaveStopped;
    // On success the new state and its objects are both in place under their usual names.
    if (ReplaceGameFile(stagedName, objectsName))
        return kSaveOk;
    // The commit is taken back: the old state file (or none) again, then the staged objects go. Should that
    // fail too, the slot still loads whole, from the staged objects its state file names.
    const bool undone = hadOldState ? TovWriteFileSafely(stateName.c_str(), oldState.GetData(), oldState.GetSize()) ==
                                          TovSafeWriter::kOk
                                    : RemoveGameFile(stateName);
    // The new state file still names the staged objects by their serial, so ReadSlot loads the
    // slot from them; this is why kSaveOk is reported.
    if (!undone) {
        TovLog::Printf("GameState::SaveGame: %s could not be replaced; the slot loads from %s", objectsName.c_str(),
                       stagedName.c_str());
        return kSaveOk;
    }
    // The old state is back, so the staged objects of this save are no longer named by anything;
    // the result of removing them is ignored.
    static_cast<void>(RemoveGameFile(stagedName));
    TovLog::Printf("GameState::SaveGame: %s could not be replaced; the slot's old save was put back",
                   objectsName.c_str());
    return kSaveWriteFailed;
}

void GameState::LoadAllPlaceMaps() {
    for (int i = 0; i < kPlaceCount; ++i) {
        // Place i always gets map i here; LoadGame relies on this and does not use the saved map
        // numbers.
        LoadPlaceMap(i, i);
    }
}

void GameState::LoadPlaceMap(int place, int map) {
    Place* target = GetPlace(place);
    if (target == nullptr) {
        TovLog::Printf("GameState::LoadPlaceMap: place %d outside 0..%d", place, kPlaceCount - 1);
        return;
    }
    char name[32];
    // For example, map 7 gives "m07.map", and map 123 gives "m123.map", which still fits in the
    // buffer.
    std::snprintf(name, sizeof name, "m%02d.map", map);
    if (target->LoadMap(name) != 0) {
        TovLog::Printf("GameState::LoadPlaceMap: %s did not load into place %d", name, place);
    }
    // The map number is recorded even when the load failed and was only logged.
    mState.SetPlaceMap(place, map);
}

// --- The day ------------------------------------------------------------------------------------------

void GameState::StartDay(int dayIndex) {
    ClaimWorld("StartDay");
    // For example, day 6 becomes 7 and day 13 becomes 14. A negative index is never skipped,
    // because its remainder in C++ is not 6.
    if (dayIndex % 7 == 6) {
        ++dayIndex; // that day of each week is skipped
    }
    // A new day empties the mail list below, so the count of mails handed out restarts with it.
    mMailsTaken = 0;
    mState.SetDayIndex(dayIndex);
    // Called after the index is set and before placement, as the header requires for re-seeding.
    if (mDayStartListener) {
        mDayStartListener(dayIndex);
    }
    mClock.Start(GameClock::kDayFrames, GameClock::kDayStartHour, true);

    mPlaceChanges.clear();
    mMails.clear();
    mNewCompanions.clear();
    mDayObjects.clear();
    mPendingRequest.Release();

    if (mRegistry) {
        // The day list follows the registry's order, which is also the order of StepWorld and
        // RebuildPlaces.
        for (const smart_ptr<RTChara>& object : mRegistry->GetObjects()) {
            mDayObjects.push_back(object.Get());
        }
    }
    // The places are rebuilt below. The story's placement moves objects before that, and must not search
    // yesterday's sets, which may still hold objects that have been replaced since.
    for (int i = 0; i < kPlaceCount; ++i) {
        mPlaces[i].ClearObjects();
    }
    PlaceCharactersForDay();
    // Set only around the BeginDay loop, so that place writes made there are filed by the
    // RebuildPlaces call at the end.
    mStartingDay = true;
    for (RTChara* object : mDayObjects) {
        object->ClearActions();
        object->BeginDay(dayIndex);
        CharacterState& state = object->GetState();
        // The tile comes from the pixel position in 16-pixel steps; for example, x 40 and y 33
        // give tile 2, 2.
        state.SetTile(state.x / 16, state.y / 16);
    }
    mStartingDay = false;
    RebuildPlaces();
}

void GameState::SetDayObjects(std::vector<RTChara*> objects) {
    // The places keep their old sets until RebuildPlaces is called.
    mDayObjects = std::move(objects);
}

void GameState::RebuildPlaces() {
    for (int i = 0; i < kPlaceCount; ++i) {
        mPlaces[i].ClearObjects();
    }
    // Objects are added in day-list order; one with an invalid place number is logged and stays on
    // no map.
    for (RTChara* object : mDayObjects) {
        Place* place = GetPlace(object->GetState().place);
        if (place == nullptr) {
            TovLog::Printf("GameState: object %d has place %d outside 0..%d; left off the maps", object->GetId(),
                           object->GetState().place, kPlaceCount - 1);
            continue;
        }
        place->AddObject(object);
    }
}

// --- Per frame and time -------------------------------------------------------------------------------

void GameState::StepWorld() {
    // Actions run in day-list order, and the clock advances once per frame only after all of them.
    for (RTChara* object : mDayObjects) {
        object->RunActions();
    }
    mClock.Tick();
}

void GameState::AdvanceTime(int frames, SceneParameterStore& store) {
    ClaimWorld("AdvanceTime");
    // A negative count does nothing, not even the day-end check below.
    if (frames < 0) {
        return;
    }
    const int left = mClock.GetFramesLeft();
    // Clamped to the frames left in the day; for example, 500 frames asked with 300 left runs 300,
    // and the clock is then up.
    const int n = frames < left ? frames : left;
    for (int i = 0; i < n; ++i) {
        StepWorld();
    }
    // Only when the next scene is still the real-time map; a scene already chosen is not
    // overridden by the day-end event.
    if (mClock.IsTimeUp() && store.Get(RoutineKey::kNextScene, 0) == SceneId::kRealTime && SelectDayEndEvent() != -1) {
        // Asked a second time: the first answer may have used up a one-time skip, the second is the event.
        SetNextAdv(SelectDayEndEvent(), store);
    }
}

// --- Objects and places -------------------------------------------------------------------------------

RTChara* GameState::GetHero() const {
    return mRegistry ? mRegistry->GetHero() : nullptr;
}

Place* GameState::GetPlace(int place) const {
    if (place < 0 || place >= kPlaceCount) {
        return nullptr;
    }
    // The array is owned through the smart pointer, so a const GameState still hands out a mutable
    // place.
    return &mPlaces[place];
}

Place* GameState::GetHeroPlace() const {
    const RTChara* hero = GetHero();
    return hero != nullptr ? GetPlace(hero->GetState().place) : nullptr;
}

int GameState::ArrivalDirection(int place) {
    // A place outside 0..19 gives direction 0.
    return place >= 0 && place < kPlaceCount ? kArrivalDirection[place] : 0;
}

void GameState::MoveToPlace(RTChara* object, int newPlace, bool toEntry) {
    ClaimWorld("MoveToPlace");
    Place* target = GetPlace(newPlace);
    if (object == nullptr || target == nullptr) {
        TovLog::Printf("GameState::MoveToPlace: object %d to place %d refused",
                       object != nullptr ? object->GetId() : -1, newPlace);
        return;
    }
    RTChara* hero = GetHero();
    const int oldPlace = object->GetState().place;
    // -1 when there is no hero, so no place change is recorded in that case.
    const int heroPlace = hero != nullptr ? hero->GetState().place : -1;

    // An old place number outside 0..19 is not removed from anything; the object is still added to
    // the target.
    if (Place* old = GetPlace(oldPlace)) {
        old->RemoveObject(object);
    }
    // Changes are recorded relative to the hero's place as it was before the move. A move within
    // the hero's place records both kLeft and kEntered, while the hero's own moves are never
    // recorded.
    if (object != hero) {
        if (oldPlace == heroPlace) {
            mPlaceChanges.push_back({object, PlaceChange::kLeft});
        }
        if (newPlace == heroPlace) {
            mPlaceChanges.push_back({object, PlaceChange::kEntered});
        }
    }
    target->AddObject(object);
    CharacterState& state = object->GetState();
    state.place = newPlace;
    if (toEntry) {
        state.SetTile(target->GetEntryX(), target->GetEntryY());
        if (object == hero) {
            const int direction = ArrivalDirection(newPlace);
            // dirty is set only when the facing really changes.
            if (direction != state.direction) {
                state.direction = direction;
                state.dirty = true;
            }
        }
    }
}

void GameState::AddCompanion(int id) {
    for (int member : kRoleGroup2) {
        if (member == id) {
            SetCompanionCountProp();
            break;
        }
    }
    // No duplicate check: adding the same id twice lists it twice among the new companions.
    mState.SetCompanion(id, true);
    mNewCompanions.push_back(id);
}

bool GameState::IsNightMode() const {
    const int mode = mState.GetParam(kDayModeParam);
    for (int night : kNightModes) {
        if (mode == night) {
            return true;
        }
    }
    return false;
}

// --- Mails --------------------------------------------------------------------------------------------

void GameState::PostMail(std::string_view text) {
    ClaimWorld("PostMail");
    MailRecord mail;
    // Stamped with the clock's hour and minute at the moment of posting.
    mClock.GetTime(mail.hour, mail.minute);
    mail.text = std::string(text);
    mMails.push_back(std::move(mail));
}

bool GameState::TakeNewMails(std::deque<MailRecord>& out) {
    ClaimWorld("TakeNewMails");
    // Starts after the mails already handed out; for example, with 5 mails and 3 taken, mails 3
    // and 4 are appended.
    for (std::size_t i = static_cast<std::size_t>(mMailsTaken); i < mMails.size(); ++i) {
        out.push_back(mMails[i]);
    }
    mMailsTaken = static_cast<int>(mMails.size());
    // Tests the whole deque, so mails the caller already held make this false even when none were
    // new.
    return out.empty();
}

// --- Story rules --------------------------------------------------------------------------------------

void GameState::ApplyAdvResult(int adv, SceneParameterStore& store) {
    // This and each method below forward to the rules object with this game; SetStoryRules keeps
    // that object non-null.
    mRules->ApplyAdvResult(*this, adv, store);
}

void GameState::StartNextDay(SceneParameterStore& store) {
    mRules->StartNextDay(*this, store);
}

int GameState::SelectDayStartEvent() {
    return mRules->SelectDayStartEvent(*this);
}

int GameState::SelectDayEndEvent() {
    return mRules->SelectDayEndEvent(*this);
}

int GameState::SelectPositionEvent() {
    return mRules->SelectPositionEvent(*this);
}

void GameState::PlaceCharactersForDay() {
    mRules->PlaceCharactersForDay(*this);
}

void GameState::SetCompanionCountProp() {
    mRules->SetCompanionCountProp(*this);
}

void GameState::CheckMilestones() {
    mRules->CheckMilestones(*this);
}

int GameState::GetInteractionEvent(int id) {
    return mRules->GetInteractionEvent(*this, id);
}

bool GameState::IsLateProgress() {
    return mRules->IsLateProgress(*this);
}

int GameState::SelectChainTalkEvent() {
    return mRules->SelectChainTalkEvent(*this);
}

void GameState::ChargeAdvTime(int cost, SceneParameterStore& store) {
    // For example, a cost of 12000 leaves time unchanged here: the next scene chosen so far, or
    // the real-time map if none, is remembered, the time-wait scene comes first, and it is charged
    // 12000.
    if (cost <= kMaxDirectAdvCost) {
        // AdvanceTime clamps to the frames left, so a cost past the day's end stops at the limit.
        AdvanceTime(cost, store);
        store.Set(RoutineKey::kProgressTime, -1);
        return;
    }
    store.Set(RoutineKey::kProgressTimeScene, store.Get(RoutineKey::kNextScene, SceneId::kRealTime));
    store.Set(RoutineKey::kNextScene, SceneId::kTimeWait);
    store.Set(RoutineKey::kProgressTime, cost);
}

// --- The hero and the frame ---------------------------------------------------------------------------

RTChara000* GameState::GetHeroBehaviour() const {
    // Null when there is no hero or the hero is not an RTChara000.
    return dynamic_cast<RTChara000*>(GetHero());
}

void GameState::HeroTalkTo(RTChara* object) {
    ClaimWorld("HeroTalkTo");
    RTChara000* hero = GetHeroBehaviour();
    // Talking to nothing or to the hero himself is ignored.
    if (hero == nullptr || object == nullptr || object == GetHero()) {
        return;
    }
    hero->TalkTo(object);
}

bool GameState::HeroWalkTo(int tileX, int tileY) {
    ClaimWorld("HeroWalkTo");
    RTChara000* hero = GetHeroBehaviour();
    if (hero == nullptr) {
        return true;
    }
    return hero->WalkToTile(tileX, tileY);
}

void GameState::SuppressHeroExit() {
    if (RTChara000* hero = GetHeroBehaviour()) {
        // Without a hero of the behaviour class there is nothing to suppress.
        hero->SetExitSuppressed(true);
    }
}

void GameState::Tick() {
    ClaimWorld("Tick");
    // Cleared each frame, so the list holds only the changes made during this frame's world step.
    mPlaceChanges.clear();
    StepWorld();

    RTChara000* hero = GetHeroBehaviour();
    if (hero != nullptr && hero->StandsOnExit()) {
        // The hero is leaving the place; a few story states turn that into a scene of their own.
        if (!mState.TestFlag(797) && !mState.TestFlag(799) && mState.GetParam(43) >= 5) {
            RequestAdv(797);
        } else if (mState.TestFlag(809) && !mState.TestFlag(810)) {
            RequestAdv(810);
        } else if (mState.GetParam(kDayModeParam) == 6) {
            RequestAdv(822);
        } else {
            RequestPlaceSelect();
        }
        // On an exit frame neither the day-end event nor a position event is asked.
        return;
    }
    // With the day over and no day-end event the clock stays at its limit and this asks again every frame.
    const int event = mClock.IsTimeUp() ? SelectDayEndEvent() : SelectPositionEvent();
    // -1 means no event, and nothing is requested then.
    if (event != -1) {
        RequestAdv(event);
    }
}
