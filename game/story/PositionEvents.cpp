// The scripts that start by themselves when the hero, or someone near him, stands at a particular spot.

#include "game/story/GameStoryRules.h"

#include "game/story/DayModes.h"
#include "game/world/GameState.h"
#include "game/world/RTChara.h"
#include "game/world/StoryRoutines.h"

#include <cstdlib>

namespace {

constexpr int kNone = -1;
constexpr int kTileSize = 16;
// 17:00 on the clock (frame 0 is 14:00).
constexpr int kFrame1700 = 54000;

struct Spot {
    int place;
    int x;
    int y;
};

// Where an object stands, in tiles (pixels / 16, toward zero).
Spot SpotOf(const RTChara& object) {
    const CharacterState& state = object.GetState();
    return {state.place, state.x / kTileSize, state.y / kTileSize};
}

// The same place, and there the same tile or one of its four neighbours: tiles of different places say nothing
// of how far apart two people are (someone off every map, place 0, is near nobody on a map).
bool Near(const RTChara& a, const RTChara& b) {
    const Spot p = SpotOf(a);
    const Spot q = SpotOf(b);
    return p.place == q.place && std::abs(p.x - q.x) + std::abs(p.y - q.y) <= 1;
}

bool InBox(const Spot& at, int place, int x0, int x1, int y0, int y1) {
    return at.place == place && at.x >= x0 && at.x <= x1 && at.y >= y0 && at.y <= y1;
}

} // namespace

int GameStoryRules::SelectPositionEvent(GameState& game) {
    const RTChara* hero = game.GetHero();
    if (hero == nullptr) {
        return kNone;
    }
    const StateBlock& s = game.GetStateBlock();
    const auto nearHero = [&](const RTChara* object) { return object != nullptr && Near(*object, *hero); };

    switch (s.GetParam(DayModes::kModeParam)) {
    case 0:
        break;
    case 2: {
        const RTChara* object347 = Lookup(game, 347, "position event");
        if (object347 == nullptr) {
            return kNone;
        }
        const RTChara* object20 = Lookup(game, 20, "position event");
        return nearHero(object347) || (object20 != nullptr && Near(*object347, *object20)) ? 973 : kNone;
    }
    case 6: {
        if (hero->GetState().place != 14) {
            return kNone;
        }
        const RTChara* object22 = Lookup(game, 22, "position event");
        constexpr int kWatched[] = {337, 338, 339};
        constexpr int kEvents[] = {818, 819, 820};
        for (int i = 0; i < 3; ++i) {
            const RTChara* object = Lookup(game, kWatched[i], "position event");
            if (object != nullptr && (nearHero(object) || (object22 != nullptr && Near(*object, *object22)))) {
                return kEvents[i];
            }
        }
        return kNone;
    }
    default:
        return kNone;
    }

    const Spot at = SpotOf(*hero);
    if (!s.TestFlag(52) && InBox(at, 1, 14, 37, 7, 27)) {
        return 52;
    }
    if (!s.TestFlag(171) && InBox(at, 12, 15, 15, 58, 58)) {
        return 171;
    }
    if (!s.TestFlag(211) && InBox(at, 2, 6, 6, 18, 19)) {
        return 211;
    }
    if (!s.TestFlag(261)) {
        RTChara* object30 = Lookup(game, 30, "position event");
        if (object30 != nullptr && game.GetStoryRoutines().IsStep4Of030(*object30)) {
            const Spot there = SpotOf(*object30);
            if (there.place == at.place && there.x == at.x && there.y == at.y) {
                return s.GetParam(9) == 3 && s.GetParam(45) != 2 ? 258 : 257;
            }
        }
    }
    if (!s.TestFlag(804) && s.GetPartner() == 2 && s.GetParam(44) == 2 && InBox(at, 17, 2, 9, 9, 17)) {
        return 804;
    }
    if (!s.IsCompanion(25) && at.place == 10 && game.GetClock().GetFrame() == kFrame1700) {
        return 711;
    }
    if (s.TestFlag(192)) {
        return kNone;
    }
    const RTChara* object7 = Lookup(game, 7, "position event");
    if (object7 != nullptr) {
        const Spot there = SpotOf(*object7);
        if (there.place == 15 && there.x == 9 && there.y == 29) {
            return 192;
        }
    }
    return kNone;
}
