#pragma once
// The harness of the behaviour tests: a real GameState in a scratch folder of its own, on 20 generated
// open 80x80 maps (wall border, entry (6, 39), one exit at (1, 39)), with a "game_config.txt" whose travel
// time differs for every pair of places, a full registry (a new game) or a partial one (the hero and the
// listed ids, set up from the placed-object table), a counting random source, frame helpers, state
// setters and a check of the world's invariants. The engine log goes to the folder and can be read.

#include "engine/log/TovLog.h"
#include "engine/util/TovRandom.h"
#include "game/world/CharacterState.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/PlacedObjectTable.h"
#include "game/world/RTChara.h"
#include "game/world/actions/MoveActions.h"
#include "game/world/actions/PathWalkActions.h"
#include "game/world/characters/RTCharaKit.h"
#include "tests/support/WorldFixtureFiles.h"
#include "tests/support/WorldTestSupport.h"
#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace behaviourtest {

constexpr int kMapSize = 80;
constexpr int kEntryX = 6;
constexpr int kEntryY = 39;
constexpr int kExitX = 1;
constexpr int kExitY = 39;
constexpr int kMaxQueue = 200;
constexpr int kMaxStraightWalk = 100;

// Travel time between places i and j (either order): different for every pair.
constexpr int TravelTime(int i, int j) {
    const int high = i > j ? i : j;
    const int low = i > j ? j : i;
    return 100 + 20 * high + low;
}

// An 80x80 open map with a wall border, the entry tile (6, 39) and an exit at (1, 39).
inline MapImage OpenMap() {
    MapImage map = MapImage::Open(kMapSize, kMapSize);
    for (int i = 0; i < kMapSize; ++i) {
        map.At(i, 0).flags = 1;
        map.At(i, kMapSize - 1).flags = 1;
        map.At(0, i).flags = 1;
        map.At(kMapSize - 1, i).flags = 1;
    }
    map.startX = kEntryX;
    map.startY = kEntryY;
    map.At(kExitX, kExitY).exit = 1;
    map.exits.push_back({kExitX, kExitY});
    return map;
}

// The behaviours' random source: the given values in a loop, or MT19937 from a seed; counts the draws.
class CountingRandom : public TovRandomSource {
public:
    explicit CountingRandom(std::uint32_t seed = TovMersenneTwister::kDefaultSeed) { mTwister.Seed(seed); }
    explicit CountingRandom(std::vector<std::uint32_t> values) : mValues(std::move(values)) {}
    void Seed(std::uint32_t seed) override {
        mTwister.Seed(seed);
        mNext = 0;
    }
    std::uint32_t Next() override {
        ++mDrawn;
        if (mValues.empty()) {
            return mTwister.Next();
        }
        const std::uint32_t value = mValues[mNext];
        mNext = (mNext + 1) % mValues.size();
        return value;
    }
    // Replaces the script (an empty one goes back to the twister) and restarts it.
    void Script(std::vector<std::uint32_t> values) {
        mValues = std::move(values);
        mNext = 0;
    }
    std::size_t Drawn() const { return mDrawn; }

private:
    TovMersenneTwister mTwister;
    std::vector<std::uint32_t> mValues;
    std::size_t mNext = 0;
    std::size_t mDrawn = 0;
};

// A rectangle of tiles, bounds included, in which an object's random walks must end.
struct Area {
    int place;
    int x0;
    int y0;
    int x1;
    int y1;
    bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

class BehaviourWorld {
public:
    // A new game with every object (the full registry).
    BehaviourWorld() : BehaviourWorld(std::nullopt) {}
    // A new game whose registry holds only the hero and the listed ids; placed ids are set up from
    // their records, then day 0 starts.
    explicit BehaviourWorld(std::initializer_list<int> ids) : BehaviourWorld(std::vector<int>(ids)) {}
    explicit BehaviourWorld(std::optional<std::vector<int>> ids) : mFolder("behaviour"), mRandomScope(mRandom) {
        mOldLog = TovLog::GetFileName();
        TovLog::SetFileName("log.txt", true);
        std::ofstream("game_config.txt") << testsupport::TravelConfig(TravelTime);
        const MapImage map = OpenMap();
        std::string error;
        EXPECT_TRUE(map.WriteBinaryFile("m00.map", error)) << error;
        // The other places share the one file (a world is set up many times per test program).
        for (int i = 1; i < GameState::kPlaceCount; ++i) {
            char file[16];
            std::snprintf(file, sizeof file, "m%02d.map", i);
            std::error_code linkError;
            std::filesystem::create_hard_link("m00.map", file, linkError);
            if (linkError) {
                EXPECT_TRUE(map.WriteBinaryFile(file, error)) << error;
            }
        }
        mGame.NewGame(0, "", "");
        if (ids) {
            UsePartialRegistry(*ids);
        }
    }
    ~BehaviourWorld() { TovLog::SetFileName(mOldLog.c_str(), false); }
    BehaviourWorld(const BehaviourWorld&) = delete;
    BehaviourWorld& operator=(const BehaviourWorld&) = delete;

    GameState& Game() { return mGame; }
    StateBlock& Block() { return mGame.GetStateBlock(); }
    CountingRandom& Random() { return mRandom; }
    int Frame() const { return mGame.GetClock().GetFrame(); }

    RTChara* Object(int id) const { return mGame.GetRegistry() != nullptr ? mGame.GetRegistry()->Find(id) : nullptr; }
    // The object as its behaviour class; fails the test when it is missing or of another class.
    template <class T> T& As(int id) {
        T* object = dynamic_cast<T*>(Object(id));
        EXPECT_NE(object, nullptr) << "object " << id << " missing or of another class";
        if (object == nullptr) {
            std::abort();
        }
        return *object;
    }
    CharacterState& State(int id) { return As<RTChara>(id).GetState(); }
    int TileX(int id) { return State(id).x / 16; }
    int TileY(int id) { return State(id).y / 16; }

    // --- Time -----------------------------------------------------------------------------------------
    void StartDay(int dayIndex) { mGame.StartDay(dayIndex); }
    // n frames of the world (GameState::Tick).
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            mGame.Tick();
        }
    }
    // Ticks until the clock shows `frame` (at most to the end of the day): the next tick runs that frame.
    void RunUntil(int frame) {
        while (Frame() < frame && !mGame.GetClock().IsTimeUp()) {
            mGame.Tick();
        }
    }
    // Ticks until the object's queue is empty; the frames run, or -1 when still busy after `max`.
    int RunUntilIdle(int id, int max) {
        for (int frame = 1; frame <= max; ++frame) {
            mGame.Tick();
            if (!As<RTChara>(id).HasActions()) {
                return frame;
            }
        }
        return -1;
    }

    // --- The story --------------------------------------------------------------------------------------
    void Message(int id, int message, int argument = 0) { As<RTChara>(id).OnMessage(message, argument); }
    int Talk(int id) { return As<RTChara>(id).TalkEvent(); }
    void SetAdvPlayed(int adv, bool played = true) { Block().SetFlagValue(adv, played ? 1 : 0); }
    void SetParam(int index, int value) { (void)Block().SetParam(index, value); }
    void SetCompanion(int id, bool joined = true) { Block().SetCompanion(id, joined); }
    void SetPartner(int code) { Block().SetPartner(code); }

    // Saves to slot 1 and loads it back into fresh objects (no day is started).
    void SaveAndLoad() {
        ASSERT_EQ(mGame.SaveGame(1), GameState::kSaveOk);
        ASSERT_EQ(mGame.LoadGame(1), GameState::kLoadOk);
    }

    // --- Invariants -------------------------------------------------------------------------------------
    void DeclareArea(int id, const Area& area) { mAreas[id].push_back(area); }
    // Areas for the wandering crowd read from their kept records (classes 180, 193, 248, 272, 288, 290
    // and 266).
    void DeclareCrowdAreas();

    // Every broken invariant, one line each: an object not in exactly its own place's set, a queue longer
    // than 200, a straight walk in progress longer than 100 tiles, a walk target outside the declared area.
    std::vector<std::string> CheckInvariants() const;

    std::string LogText() const {
        std::ifstream in("log.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void UsePartialRegistry(std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        smart_ptr<MapObjectRegistry> registry(new MapObjectRegistry(&mGame));
        (void)registry->CreateMapObject(0, 0, 0, 0);
        for (int id : ids) {
            if (id == 0) {
                continue;
            }
            RTChara* object = registry->CreateMapObject(id, 0, 0, 1);
            ASSERT_NE(object, nullptr) << "no class for id " << id;
            PlacedRoutine routine{};
            std::span<const int> words;
            if (FindPlacedRecord(id, routine, words)) {
                object->GetState().active = 0;
                RunPlacedSetup(routine, *object, words);
                ApplyPlacedAdjustments(object->GetState());
            }
        }
        // The hero is found through the registry; a fresh load keeps it first.
        const std::vector<unsigned char> bytes = registry->Serialize();
        ASSERT_EQ(registry->LoadFromBytes(bytes.data(), bytes.size(), "partial registry"), MapObjectRegistry::kLoadOk);
        // Loading rebuilt the objects from their records; the set-up's queued actions are gone, as at
        // any day start.
        GameStateTestAccess::ReplaceRegistry(mGame, std::move(registry));
        mGame.StartDay(0);
    }

    testsupport::ScratchFolder mFolder;
    std::string mOldLog;
    CountingRandom mRandom;
    TovRandom::Scoped mRandomScope;
    GameState mGame;
    std::map<int, std::vector<Area>> mAreas;
    // The place-set entries of the last check (object, place), kept so that the per-frame check reuses
    // its storage.
    mutable std::vector<std::pair<const RTChara*, int>> mFiled;
};

} // namespace behaviourtest
