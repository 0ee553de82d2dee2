#pragma once
// Shared by the action and hero tests: a scratch folder made the current folder (with the engine log sent
// into it), small generated place maps loaded into a game state, a character that counts its Think calls,
// and an action that counts its starts and updates.

#include "engine/log/TovLog.h"
#include "game/world/CharaAction.h"
#include "game/world/RTChara.h"
#include "game/world/GameState.h"
#include "game/world/Place.h"
#include "game/world/StoryRules.h"
#include "tests/support/WorldFixtureFiles.h"
#include "tools/lib/MapWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace actiontest {

// A fresh folder under the current one, made the current folder for the test's life; the engine log
// is written into it.
class ScratchWorld {
public:
    ScratchWorld() : mFolder("actions") {
        mOldLog = TovLog::GetFileName();
        TovLog::SetFileName("log.txt", true);
    }
    ~ScratchWorld() { TovLog::SetFileName(mOldLog.c_str(), false); }
    ScratchWorld(const ScratchWorld&) = delete;
    ScratchWorld& operator=(const ScratchWorld&) = delete;

    static std::string LogText() {
        std::ifstream in("log.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    testsupport::ScratchFolder mFolder; // left after the log is given back
    std::string mOldLog;
};

using testsupport::TravelConfig;

inline void LoadMap(GameState& game, int place, const MapImage& map) {
    const std::vector<unsigned char> bytes = map.ToBytes();
    ASSERT_EQ(game.GetPlace(place)->LoadMapData(bytes.data(), bytes.size(), "test map"), 0);
}

inline int TileX(const RTChara& chara) {
    return chara.GetState().x / 16;
}
inline int TileY(const RTChara& chara) {
    return chara.GetState().y / 16;
}
inline bool OnTileCentre(const RTChara& chara, int tileX, int tileY) {
    return chara.GetState().x == tileX * 16 + 8 && chara.GetState().y == tileY * 16 + 8;
}

// A character without a schedule that counts its Think calls and can run a hook in them.
class TestChara : public RTChara {
public:
    TestChara(GameState* owner, int id, int place, int tileX, int tileY, int speed = 10) {
        SetOwner(owner);
        mState.id = id;
        mState.place = place;
        mState.SetSpeed(speed);
        mState.SetTile(tileX, tileY);
        mState.motion = 0;
        mState.direction = 3;
        mState.dirty = false;
    }
    void BeginDay(int /*dayIndex*/) override {}
    void Think() override {
        ++thinks;
        if (onThink) {
            onThink();
        }
    }

    int thinks = 0;
    std::function<void()> onThink;
};

// Runs the character's frame n times.
inline void RunFrames(RTChara& chara, int n) {
    for (int i = 0; i < n; ++i) {
        chara.RunActions();
    }
}

// Runs frames until the queue is empty; the number of frames run, or -1 when it was not empty after max.
inline int RunUntilIdle(RTChara& chara, int max) {
    for (int frame = 1; frame <= max; ++frame) {
        chara.RunActions();
        if (!chara.HasActions()) {
            return frame;
        }
    }
    return -1;
}

// Story rules whose talk events come from a table: id -> ADV number, -1 for ids not in it.
class TalkRules : public DefaultStoryRules {
public:
    int GetInteractionEvent(GameState&, int id) override {
        const auto it = events.find(id);
        return it != events.end() ? it->second : -1;
    }
    std::map<int, int> events;
};

template <class T> bool FrontIs(const RTChara& chara) {
    return chara.HasActions() && dynamic_cast<T*>(chara.GetActions().front().Get()) != nullptr;
}

} // namespace actiontest
