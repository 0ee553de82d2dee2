#pragma once
// The whole world at once: every object of a new game on the behaviour harness, a story state that keeps
// the classmates busy, three ways of running days (frame by frame, the time advance, the time-progress
// worker), and a snapshot of everything a day leaves behind, compared field by field so that a mismatch
// names the first object and field that differ. The plain build plays whole days; the sanitizer builds
// play a short stretch of each day.

#include "game/world/GameClock.h"
#include "game/world/MailRecord.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/StateBlock.h"
#include "game/world/TimeProgress.h"
#include "tests/support/BehaviourWorld.h"
#include "tests/support/Sanitized.h"

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace wholeworld {

#if defined(DW_SANITIZED)
constexpr int kStretch = 300;
#else
constexpr int kStretch = GameClock::kDayFrames;
#endif

// Day indexes 4 and 5, then 6, which the weekly skip turns into 7.
constexpr std::array<int, 3> kDays = {4, 5, 6};

constexpr std::array<int, 31> kClassmates = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 20, 21, 22, 23,
                                             24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};

enum class Mode { Tick, Advance, Worker };

inline const char* ModeName(Mode mode) {
    return mode == Mode::Tick ? "Tick" : mode == Mode::Advance ? "AdvanceTime" : "worker";
}

// A story state in which the classmates walk, wander, change places and post mails.
inline void SetUpStory(behaviourtest::BehaviourWorld& world) {
    for (int adv : {140, 173, 189, 136, 717}) {
        world.SetAdvPlayed(adv);
    }
    world.SetParam(5, 1);
    world.SetParam(9, 3);
    world.SetParam(27, 2);
    world.SetParam(31, 2);
    const int steps[][2] = {{2, 1}, {5, 0},   {6, 7},  {7, 1},  {20, 3}, {21, 1}, {22, 6}, {12, 0},
                            {9, 0}, {25, 19}, {26, 1}, {28, 4}, {35, 4}, {36, 5}, {24, 3}, {32, 3}};
    for (const auto& [id, step] : steps) {
        world.State(id).step = step;
    }
}

// Areas the random walks must stay in, beyond the crowd's.
inline void DeclareAreas(behaviourtest::BehaviourWorld& world) {
    world.DeclareCrowdAreas();
    world.DeclareArea(25, {2, 21, 6, 27, 34});
    world.DeclareArea(25, {13, 8, 8, 13, 27});
    world.DeclareArea(36, {19, 2, 15, 9, 18});
}

struct Field {
    const char* name;
    int value;
};

struct ObjectRecord {
    int id = 0;
    std::vector<Field> fields;
    std::vector<int> words;
};

struct Snapshot {
    std::vector<ObjectRecord> objects;
    std::vector<int> params;
    std::vector<MailRecord> mails;
    std::uint32_t nextRandom = 0;
};

// Takes the snapshot; draws one value from the world's random source (each run alike).
inline Snapshot Take(GameState& game) {
    Snapshot snap;
    for (const smart_ptr<RTChara>& held : game.GetRegistry()->GetObjects()) {
        const CharacterState& s = held->GetState();
        ObjectRecord record;
        record.id = s.id;
        record.fields = {
            {"place", s.place},
            {"x", s.x},
            {"y", s.y},
            {"motion", s.motion},
            {"direction", s.direction},
            {"speed", s.speed},
            {"icon", s.icon},
            {"step", s.step},
            {"role", s.role},
            {"classFlag", s.classFlag},
            {"active", s.active},
            {"hitRect.left", s.hitRect.left},
            {"hitRect.top", s.hitRect.top},
            {"iconOffsetX", s.iconOffsetX},
            {"iconOffsetY", s.iconOffsetY},
            {"queued actions", static_cast<int>(held->GetActionCount())},
        };
        record.words = KeptWords(s);
        snap.objects.push_back(std::move(record));
    }
    for (int i = 0; i < StateBlock::kParamCount; ++i) {
        snap.params.push_back(game.GetStateBlock().GetParam(i));
    }
    snap.mails = game.GetMails();
    snap.nextRandom = TovRandom::Next();
    return snap;
}

// The first difference, or "" when the snapshots are equal.
inline std::string FirstDifference(const Snapshot& a, const Snapshot& b) {
    if (a.objects.size() != b.objects.size()) {
        return "object count " + std::to_string(a.objects.size()) + " vs " + std::to_string(b.objects.size());
    }
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        const ObjectRecord& x = a.objects[i];
        const ObjectRecord& y = b.objects[i];
        if (x.id != y.id) {
            return "object " + std::to_string(x.id) + " vs " + std::to_string(y.id) + " at position " +
                   std::to_string(i);
        }
        for (std::size_t f = 0; f < x.fields.size(); ++f) {
            if (x.fields[f].value != y.fields[f].value) {
                return "object " + std::to_string(x.id) + " " + x.fields[f].name + ": " +
                       std::to_string(x.fields[f].value) + " vs " + std::to_string(y.fields[f].value);
            }
        }
        if (x.words != y.words) {
            return "object " + std::to_string(x.id) + " kept words";
        }
    }
    for (std::size_t i = 0; i < a.params.size(); ++i) {
        if (a.params[i] != b.params[i]) {
            return "parameter " + std::to_string(i) + ": " + std::to_string(a.params[i]) + " vs " +
                   std::to_string(b.params[i]);
        }
    }
    if (a.mails != b.mails) {
        return "mails: " + std::to_string(a.mails.size()) + " vs " + std::to_string(b.mails.size());
    }
    if (a.nextRandom != b.nextRandom) {
        return "the random generator's next value";
    }
    return "";
}

inline Snapshot Take(behaviourtest::BehaviourWorld& world) {
    return Take(world.Game());
}

// Runs `frames` frames of the day the given way.
inline void RunStretch(GameState& game, Mode mode, int frames) {
    switch (mode) {
    case Mode::Tick:
        for (int i = 0; i < frames; ++i) {
            game.Tick();
        }
        break;
    case Mode::Advance: {
        SceneParameterStore store;
        game.AdvanceTime(frames, store);
        break;
    }
    case Mode::Worker: {
        const smart_ptr<TimeProgress> progress = game.StartTimeProgress(frames);
        while (!game.FinishTimeProgress()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        break;
    }
    }
}

} // namespace wholeworld
