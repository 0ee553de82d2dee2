#pragma once
// A story world for the rule tests: a fresh new game on generated day maps (m00-m19, 20 x 44) and night maps
// (m20-m39, 24 x 44), with the story's own rules installed, a settings record in the scratch folder, and every
// map object replaced by a recording behaviour that writes its OnMessage, Poll and OnAdvFinished calls into one
// journal (Poll and TalkEvent answer from tables). The named behaviour routines are recorded into the same
// journal, and the rules' trace into its own list.

#include "game/story/GameStoryRules.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"
#include "game/world/StoryRoutines.h"
#include "game/world/SystemData.h"
#include "game/world/characters/RTChara000.h"
#include "tests/support/WorldTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace storytest {

constexpr int kNightMapWidth = 24;

struct StoryJournal {
    std::vector<std::string> lines;
    std::map<int, bool> pollAnswers;
    std::map<int, int> talkEvents;
    // Called from inside the recorded calls, for tests that look at the world at that moment.
    std::function<void(int id, int message, int argument)> onMessage;
    std::function<void(int id)> onAdvFinished;

    void Add(const std::string& line) { lines.push_back(line); }
    // The lines that start with `prefix`, in order.
    std::vector<std::string> With(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) {
                out.push_back(line);
            }
        }
        return out;
    }
    // The position of the first line equal to `line`, or -1.
    int IndexOf(std::string_view line) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// The recorded calls of a behaviour, shared by the plain objects and the hero.
template <class Base> class Recording : public Base {
public:
    explicit Recording(StoryJournal& journal) : mJournal(journal) {}
    void BeginDay(int dayIndex) override { Base::BeginDay(dayIndex); }
    void Think() override {}
    int TalkEvent() override {
        const auto it = mJournal.talkEvents.find(this->GetId());
        return it != mJournal.talkEvents.end() ? it->second : -1;
    }
    void OnMessage(int message, int argument) override {
        mJournal.Add("OnMessage " + std::to_string(this->GetId()) + " " + std::to_string(message) + " " +
                     std::to_string(argument));
        if (mJournal.onMessage) {
            mJournal.onMessage(this->GetId(), message, argument);
        }
    }
    bool Poll() override {
        mJournal.Add("Poll " + std::to_string(this->GetId()));
        const auto it = mJournal.pollAnswers.find(this->GetId());
        return it != mJournal.pollAnswers.end() && it->second;
    }
    void OnAdvFinished() override {
        mJournal.Add("OnAdvFinished " + std::to_string(this->GetId()));
        if (mJournal.onAdvFinished) {
            mJournal.onAdvFinished(this->GetId());
        }
    }

private:
    StoryJournal& mJournal;
};

class PlainBehaviour : public RTChara {
public:
    void BeginDay(int) override {}
    void Think() override {}
};

using RecordingChara = Recording<PlainBehaviour>;
using RecordingHero = Recording<RTChara000>;

// Writes "<routine> <object id>[ <argument>]" for every routine call.
class RecordingRoutines : public StoryRoutines {
public:
    explicit RecordingRoutines(StoryJournal& journal) : mJournal(journal) {}

    void PlaceAt19Of002(RTChara& o) override { Add("RTChara002::PlaceAt19", o); }
    void QueueErrandOf007(RTChara& o, int wait) override { Add("RTChara007::QueueErrand", o, wait); }
    void StopAccompanyingOf020(RTChara& o) override { Add("RTChara020::StopAccompanying", o); }
    void StopAccompanyingOf021(RTChara& o) override { Add("RTChara021::StopAccompanying", o); }
    void StopAccompanyingOf022(RTChara& o) override { Add("RTChara022::StopAccompanying", o); }
    void PlaceAt17Of022(RTChara& o) override { Add("RTChara022::PlaceAt17", o); }
    void PlaceAt17Of182(RTChara& o) override { Add("RTChara182::PlaceAt17", o); }
    void PlaceAt10Of025(RTChara& o) override { Add("RTChara025::PlaceAt10", o); }
    void PlaceAt11Of025(RTChara& o) override { Add("RTChara025::PlaceAt11", o); }
    bool IsStep4Of030(RTChara& o) override {
        Add("RTChara030::IsStep4", o);
        return o.GetState().step == 4;
    }
    void StartAccompanyingOf036(RTChara& o) override { Add("RTChara036::StartAccompanying", o); }
    void ReturnToPlace19Of036(RTChara& o, int wait) override { Add("RTChara036::ReturnToPlace19", o, wait); }
    void SetDayPlaceOf323(RTChara& o, int place) override { Add("RTChara323::SetDayPlace", o, place); }
    void SetDayMotionOf323(RTChara& o, int motion) override { Add("RTChara323::SetDayMotion", o, motion); }
    void MoveToPlace9Of341(RTChara& o) override { Add("RTChara341::MoveToPlace9", o); }
    void RemoveOf341(RTChara& o) override { Add("RTChara341::Remove", o); }
    void QueueMailOf422(RTChara& o, int mail) override { Add("RTChara422::QueueMail", o, mail); }
    void SetPhase1Of465(RTChara& o) override { Add("RTChara465::SetPhase1", o); }
    void ClearPhaseOf465(RTChara& o) override { Add("RTChara465::ClearPhase", o); }

private:
    void Add(const char* name, const RTChara& o) { mJournal.Add(std::string(name) + " " + std::to_string(o.GetId())); }
    void Add(const char* name, const RTChara& o, int argument) {
        mJournal.Add(std::string(name) + " " + std::to_string(o.GetId()) + " " + std::to_string(argument));
    }
    StoryJournal& mJournal;
};

// "game_config.txt": the small world's travel times, the minutes of ADV 0-1499 (0 unless given) and of the 500
// alternative costs (0 unless given).
inline std::string StoryConfigText(const std::map<int, int>& advMinutes, const std::map<int, int>& exMinutes) {
    std::string text = worldtest::ConfigText();
    const auto list = [](const char* key, int count, const std::map<int, int>& values) {
        std::string line = key;
        for (int i = 0; i < count; ++i) {
            const auto it = values.find(i);
            line += ' ' + std::to_string(it != values.end() ? it->second : 0);
        }
        return line + "\n";
    };
    text += list("#RT_ADVProgressTime", 1500, advMinutes);
    text += list("#RT_ADVProgressTimeEX", 500, exMinutes);
    return text;
}

class StoryWorld {
public:
    explicit StoryWorld(const std::map<int, int>& advMinutes = {}, const std::map<int, int>& exMinutes = {}) {
        std::ofstream("game_config.txt") << StoryConfigText(advMinutes, exMinutes);
        const MapImage night = worldtest::PlaceMap(kNightMapWidth, worldtest::kMapHeight);
        std::string error;
        for (int i = GameState::kPlaceCount; i < 2 * GameState::kPlaceCount; ++i) {
            char file[16];
            std::snprintf(file, sizeof file, "m%02d.map", i);
            EXPECT_TRUE(night.WriteBinaryFile(file, error)) << error;
        }
        game.SetSystemData(make_smart<SystemData>("data"));
        game.GetSystemData()->SetGameLoaded(true);
        rules = &GameStoryRules::Install(game);
        rules->SetTrace([this](std::string_view line) { trace.emplace_back(line); });
        smart_ptr<RecordingRoutines> recorder = make_smart<RecordingRoutines>(journal);
        game.SetStoryRoutines(std::move(recorder));
        game.NewGame(0, "Yamada", "Taro");
        ReplaceObjects();
        game.StartDay(0);
        journal.lines.clear();
        trace.clear();
    }

    // Every object of the registry becomes a recording one (state kept); the day must start again afterwards.
    void ReplaceObjects() {
        std::vector<int> ids;
        for (const smart_ptr<RTChara>& object : game.GetRegistry()->GetObjects()) {
            ids.push_back(object->GetId());
        }
        for (int id : ids) {
            smart_ptr<RTChara> replacement;
            if (id == 0) {
                replacement = make_smart<RecordingHero>(journal);
            } else {
                replacement = make_smart<RecordingChara>(journal);
            }
            EXPECT_TRUE(game.GetRegistry()->ReplaceObject(std::move(replacement), id));
        }
    }

    // A registry that lacks these objects, as a damaged map-object file would leave it; the day starts again.
    void DropObjects(std::initializer_list<int> dropped) {
        std::vector<unsigned char> bytes;
        std::vector<unsigned char> record;
        for (const smart_ptr<RTChara>& object : game.GetRegistry()->GetObjects()) {
            if (std::find(dropped.begin(), dropped.end(), object->GetId()) == dropped.end()) {
                object->GetState().Serialize(record);
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
        }
        ASSERT_EQ(game.GetRegistry()->LoadFromBytes(bytes.data(), bytes.size(), "damaged"), MapObjectRegistry::kLoadOk);
        ReplaceObjects();
        game.StartDay(0);
        journal.lines.clear();
    }

    RTChara& Object(int id) {
        RTChara* object = game.GetRegistry()->Find(id);
        EXPECT_NE(object, nullptr) << "no map object " << id;
        return *object;
    }

    void Apply(int adv) { game.ApplyAdvResult(adv, store); }
    int Next() const { return store.Get(RoutineKey::kNextScene, -100); }
    int Value(int k) const { return game.GetStateBlock().GetParam(k); }
    void SetValue(int k, int v) { game.GetStateBlock().SetParam(k, v); }
    // Items the script's item window reports as handed over.
    void HandOver(std::initializer_list<int> items) {
        store.Set(ParamKey<std::int64_t>{"ADVScene::SelectIconNum"}, static_cast<std::int64_t>(items.size()));
        int j = 0;
        for (int item : items) {
            store.SetInt64("ADVScene::SelectIconNo" + std::to_string(j++), item);
        }
    }

private:
    worldtest::WorldFolder mFolder;

public:
    // Before the game: the recording objects and the rules' trace point into these.
    StoryJournal journal;
    std::vector<std::string> trace;
    GameState game;
    SceneParameterStore store;
    GameStoryRules* rules = nullptr;
};

// The items the item window reports as handed over, in this order.
inline void HandOverList(StoryWorld& world, const std::vector<int>& items) {
    world.store.SetInt64("ADVScene::SelectIconNum", static_cast<std::int64_t>(items.size()));
    for (std::size_t j = 0; j < items.size(); ++j) {
        world.store.SetInt64("ADVScene::SelectIconNo" + std::to_string(j), items[j]);
    }
}

// The items the hero holds, sorted.
inline std::vector<int> HeldItems(const StoryWorld& world) {
    std::vector<int> items;
    world.game.GetStateBlock().GetHeldItems(items);
    std::sort(items.begin(), items.end());
    return items;
}

} // namespace storytest
