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
};

inline void BehaviourWorld::DeclareCrowdAreas() {
    const MapObjectRegistry* registry = mGame.GetRegistry();
    if (registry == nullptr) {
        return;
    }
    // [from, to) of a random draw, as bounds included; equal bounds give the lower one.
    auto upper = [](int from, int to) { return to > from ? to - 1 : from; };
    for (const smart_ptr<RTChara>& held : registry->GetObjects()) {
        const CharacterState& state = held->GetState();
        auto w = [&state](int i) { return KeptWord(state, i); };
        const int id = state.id;
        switch (MapObjectRegistry::ClassForId(id)) {
        case 180:
            DeclareArea(id, {w(0), w(3), w(4), upper(w(3), w(5)), upper(w(4), w(6))});
            break;
        case 192:
        case 193:
            DeclareArea(id, {18, w(3), w(4), upper(w(3), w(5)), upper(w(4), w(6))});
            break;
        case 248:
            DeclareArea(id, {8, w(0) - w(2), w(1) - w(2), w(0) + w(2), w(1) + w(2)});
            break;
        case 272:
            DeclareArea(id, {11, 16, 2, 18, 69});
            DeclareArea(id, {11, 3, 6, 23, 8});
            break;
        case 288:
        case 290:
            DeclareArea(id, {15, 2, 29, 11, 37});
            break;
        case 266:
            DeclareArea(id, {9, 2, 2, 18, 18});
            break;
        default:
            break;
        }
    }
}

inline std::vector<std::string> BehaviourWorld::CheckInvariants() const {
    std::vector<std::string> broken;
    auto report = [&broken](int id, const std::string& what) {
        broken.push_back("object " + std::to_string(id) + " at frame ?: " + what);
    };
    const MapObjectRegistry* registry = mGame.GetRegistry();
    if (registry == nullptr) {
        return broken;
    }
    // One pass over the place sets (the check runs every frame of whole-day runs): how many sets hold
    // each object, and whether its own place's set is among them.
    std::map<const RTChara*, std::pair<int, bool>> filed;
    for (int p = 0; p < GameState::kPlaceCount; ++p) {
        for (const RTChara* object : mGame.GetPlace(p)->GetObjects()) {
            auto& [sets, inOwn] = filed[object];
            ++sets;
            inOwn = inOwn || object->GetState().place == p;
        }
    }
    for (const smart_ptr<RTChara>& held : registry->GetObjects()) {
        RTChara* object = held.Get();
        const int id = object->GetId();
        const CharacterState& state = object->GetState();
        const auto found = filed.find(object);
        const int sets = found != filed.end() ? found->second.first : 0;
        const bool inOwn = found != filed.end() && found->second.second;
        if (sets != 1 || !inOwn) {
            report(id, "in " + std::to_string(sets) + " place sets, own place " + std::to_string(state.place) +
                           (inOwn ? "" : " not among them"));
        }
        if (object->GetActionCount() > kMaxQueue) {
            report(id, std::to_string(object->GetActionCount()) + " queued actions");
        }
        if (!object->HasActions()) {
            continue;
        }
        if (const auto* walk = dynamic_cast<const WalkStraightAction*>(object->GetActions().front().Get())) {
            const int own = walk->GetAxis() == WalkStraightAction::kAxisX ? state.x / 16 : state.y / 16;
            if (std::abs(walk->GetCoordinate() - own) > kMaxStraightWalk) {
                report(id,
                       "straight walk from " + std::to_string(own) + " to " + std::to_string(walk->GetCoordinate()));
            }
        }
        const auto areas = mAreas.find(id);
        if (areas == mAreas.end()) {
            continue;
        }
        for (const smart_ptr<CharaAction>& action : object->GetActions()) {
            const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get());
            if (walk == nullptr) {
                continue;
            }
            bool checked = false;
            bool inside = false;
            for (const Area& area : areas->second) {
                if (area.place == state.place) {
                    checked = true;
                    inside = inside || area.Holds(walk->GetTarget().x, walk->GetTarget().y);
                }
            }
            if (checked && !inside) {
                report(id, "walk target (" + std::to_string(walk->GetTarget().x) + ", " +
                               std::to_string(walk->GetTarget().y) + ") outside its area");
            }
        }
    }
    const std::string frame = std::to_string(Frame());
    for (std::string& line : broken) {
        line.replace(line.find('?'), 1, frame);
    }
    return broken;
}

} // namespace behaviourtest
