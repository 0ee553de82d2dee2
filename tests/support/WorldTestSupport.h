#pragma once
// Shared by the world, scene-result and worker tests: a scratch folder made the current folder with a small
// "game_config.txt" and 20 generated place maps, access to the game state's day objects and time-progress
// worker, story rules with settable answers, and a day object that counts its frames.

#include "game/world/RTChara.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/StoryRules.h"
#include "game/world/TimeProgress.h"
#include "tests/support/WorldFixtureFiles.h"
#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

class GameStateTestAccess {
public:
    static std::vector<RTChara*>& DayObjects(GameState& game) { return game.mDayObjects; }
    static bool AbortRequested(const GameState& game) { return game.mAbortWorker.load(std::memory_order_acquire); }
    // The progress the running worker writes (set before its thread started).
    static TimeProgress* WorkerProgress(const GameState& game) { return game.mWorkerProgress; }
    // Puts a registry of the test's own in place of the game's (the day objects are gathered again by
    // the next StartDay).
    static void ReplaceRegistry(GameState& game, smart_ptr<MapObjectRegistry> registry) {
        game.ReplaceRegistry(std::move(registry));
    }
};

namespace worldtest {

// Every place map: kMapWidth x kMapHeight open floor, entry (start) tile (3, 3), one exit cell with its exit
// point at (kExitX, kExitY) and a wall at (kWallX, kWallY).
constexpr int kMapWidth = 20;
constexpr int kMapHeight = 44;
constexpr int kEntryX = 3;
constexpr int kEntryY = 3;
constexpr int kExitX = 6;
constexpr int kExitY = 42;
constexpr int kWallX = 10;
constexpr int kWallY = 10;

// Travel time between two different places, and from a place to itself.
constexpr int kTravel = 600;
constexpr int kTravelSame = 60;

inline MapImage PlaceMap(int width = kMapWidth, int height = kMapHeight) {
    MapImage map = MapImage::Open(width, height);
    map.startX = kEntryX;
    map.startY = kEntryY;
    map.At(kExitX, kExitY).exit = 1;
    map.exits.push_back({kExitX, kExitY});
    map.At(kWallX, kWallY).flags = 1;
    return map;
}

inline std::string ConfigText() {
    return testsupport::TravelConfig([](int i, int j) { return i == j ? kTravelSame : kTravel; });
}

// A fresh folder under the current one, made the current folder for the test's life, holding the data
// of a small world.
class WorldFolder {
public:
    explicit WorldFolder(int mapWidth = kMapWidth, int mapHeight = kMapHeight) : mFolder("world") {
        std::ofstream("game_config.txt") << ConfigText();
        const MapImage map = PlaceMap(mapWidth, mapHeight);
        std::string error;
        for (int i = 0; i < GameState::kPlaceCount; ++i) {
            char file[16];
            std::snprintf(file, sizeof file, "m%02d.map", i);
            EXPECT_TRUE(map.WriteBinaryFile(file, error)) << error;
        }
    }
    WorldFolder(const WorldFolder&) = delete;
    WorldFolder& operator=(const WorldFolder&) = delete;

private:
    testsupport::ScratchFolder mFolder;
};

// Story rules whose event answers a test sets; the rest as the neutral rules. ApplyAdvResult charges
// `advCost` frames and may choose its own next scene first.
class ScriptedRules : public DefaultStoryRules {
public:
    void ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) override {
        applied.push_back(adv);
        game.ReturnToRTScene(store);
        if (nextAdv >= 0) {
            store.SetInt64("GameRoutine::NextScene", 1);
            store.SetInt64("GameRoutine::ADVFileNo", nextAdv);
        }
        game.GetStateBlock().IncrementFlag(adv);
        game.ChargeAdvTime(advCost, store);
    }
    int SelectDayStartEvent(GameState&) override { return dayStartEvent; }
    int SelectDayEndEvent(GameState&) override {
        ++dayEndAsked;
        return dayEndEvent;
    }
    int SelectPositionEvent(GameState&) override { return positionEvent; }
    void SetCompanionCountProp(GameState& game) override {
        // Recorded with the companions already joined, to show the call comes before the flag is set.
        companionPropCalls.push_back(game.GetStateBlock().CountCompanions());
    }
    int GetInteractionEvent(GameState&, int id) override {
        const auto it = interactionEvents.find(id);
        return it != interactionEvents.end() ? it->second : -1;
    }

    std::vector<int> applied;
    int advCost = 0;
    int nextAdv = -1;
    int dayStartEvent = 1200;
    int dayEndEvent = -1;
    int dayEndAsked = 0;
    int positionEvent = -1;
    std::vector<int> companionPropCalls;
    std::map<int, int> interactionEvents;
};

// A day object that does nothing but count the frames it was run (and call a hook each frame).
class CountingChara : public RTChara {
public:
    explicit CountingChara(int id = 500) { mState.id = id; }
    void BeginDay(int dayIndex) override { lastBeginDay = dayIndex; }
    void Think() override {
        ++frames;
        if (onFrame) {
            onFrame(frames.load() - 1);
        }
    }

    std::atomic<int> frames{0};
    int lastBeginDay = -1;
    std::function<void(int frame)> onFrame;
};

} // namespace worldtest
