/*
 * Applies the hand-written story rules for ADV numbers up to 499 through a StoryEffects.
 * LowRuleCode tries three switch blocks in turn. Each block returns true for every number it
 * knows, even when its test fails and nothing is done, so the || chain stops at the block that
 * owns the number; false means no block knows it. Most cases test a handed item, a stored value or
 * an earlier play before acting. ADV 294 and 295 have their own functions, and object 322's day
 * place is written byte by byte rather than through a routine.
 */
#include "game/story/RuleBooks.h"
#include "game/story/RuleCode.h"

#include "engine/log/TovLog.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/RTChara.h"
#include "game/world/SceneParameterStore.h"
#include "game/world/SceneRequest.h"

#include <algorithm>

// The rules of ADV 1-499 that test the state, the handed items or the clock before they act.

namespace {

// Upper bound for the attempt counter that Rule295 keeps in value 17.
constexpr int kMaxMazeAttempts = 2;
constexpr ParamKey<std::int64_t> kNextPlace{"PlaceSelectScene::NextPlace"};

// ADV 26 moves the three classmates' daily place to 14. Object 322 keeps that place where RTChara323 keeps it
// for its own type: in the first word (little-endian) of its extra bytes.
void SetDayPlaceWordOf322(StoryEffects& fx, int place) {
    constexpr int kId = 322;
    fx.Trace("%d: day place word := %d", kId, place);
    // A null object leaves the bytes unwritten; the Trace above has run either way.
    RTChara* object = fx.Object(kId, "day place word");
    if (object == nullptr) {
        return;
    }
    std::vector<unsigned char>& extra = object->GetState().extra;
    // With fewer than four extra bytes the loop below would write out of range, so the step is
    // logged and skipped, and the rest of ADV 26 still runs.
    if (extra.size() < 4) {
        TovLog::Printf("Story rules: ADV %d: object %d keeps %zu extra bytes, fewer than the day place needs; "
                       "skipped",
                       fx.Adv(), kId, extra.size());
        return;
    }
    // The place is made unsigned so the shifts act on plain bits; place 14 is stored as the bytes
    // 14, 0, 0, 0 in that order.
    const auto value = static_cast<std::uint32_t>(place);
    for (int i = 0; i < 4; ++i) {
        extra[static_cast<std::size_t>(i)] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    }
}

// ADV 294: the hero leaves for the place chosen on the place-select screen. Arriving there after 17:00 without
// companion 25 means the evening scene instead of the walk.
void Rule294(StoryEffects& fx) {
    // Value 18 is set on both paths below.
    fx.SetValue(18, 1);
    GameState& game = fx.Game();
    // Destination read from the scene parameter store under kNextPlace, with 1 passed as the
    // second argument.
    const int target = fx.Store().Get(kNextPlace, 1);
    const RTChara* hero = game.GetHero();
    // Without a hero, the travel time is measured from place 0.
    const int from = hero != nullptr ? hero->GetState().place : 0;
    const int travel = game.GetConfig().GetTravelTime(from, target);
    const int now = game.GetClock().GetFrame();
    // The hero is late only when the arrival frame passes 17:00; arriving exactly on the 17:00
    // frame, or with companion 25 along, still means the walk. ADV 710 replaces 709 once 707 has
    // been played.
    if (!fx.Companion(25) && StoryEffects::ClockFrameOf(17, 0) < now + travel) {
        fx.NextAdv(fx.Played(707) ? 710 : 709);
    } else {
        fx.Move(StoryEffects::kHeroId, 10, true);
    }
}

// ADV 295: the maze of the music room. Without the key the attempt only counts (at most two); the second and
// every later attempt tell object 35.
void Rule295(StoryEffects& fx) {
    // Value 15 == 1 is the key case: the attempt count in value 17 picks the maze and is not
    // advanced.
    if (fx.Value(15) == 1) {
        fx.CostEx(15);
        fx.Maze(fx.Value(17));
        return;
    }
    fx.CostEx(14);
    // The count goes 0 -> 1 -> 2 and then stays at 2, so the test below fires on the second
    // attempt and on every later one.
    const int attempts = std::min(fx.Value(17) + 1, kMaxMazeAttempts);
    fx.SetValue(17, attempts);
    fx.SetValue(16, 0);
    fx.NextPlaceSelectPlain();
    if (attempts == kMaxMazeAttempts) {
        fx.Notify(35);
    }
    // The check reads fx.Cost() after CostEx(14) has run; when fewer frames remain, NextMap is
    // called after the place select queued above.
    if (fx.Game().GetClock().GetFramesLeft() < fx.Cost()) {
        fx.NextMap();
    }
}

bool Rules1To199(StoryEffects& fx) {
    switch (fx.Adv()) {
    case 12:
        if (fx.Handed(5)) {
            fx.Tile(450, 15, 31);
            fx.Tile(451, 15, 49);
            fx.SetValue(1, 1);
            fx.RemoveItem(5);
        }
        return true;
    // ADV 24 and 25 each end the day only once the other has also been played, so whichever comes
    // second ends it.
    case 24:
        if (fx.Played(25)) {
            fx.NextDayEnd();
        }
        return true;
    case 25:
        if (fx.Played(24)) {
            fx.NextDayEnd();
        }
        return true;
    case 26:
        // Objects 323 and 324 get place 14 through the routine, and 322 through the direct byte
        // write below.
        fx.Routine(StoryRoutine::kSetDayPlaceOf323, 323, 14);
        fx.Routine(StoryRoutine::kSetDayPlaceOf323, 324, 14);
        SetDayPlaceWordOf322(fx, 14);
        fx.Join(2);
        fx.Routine(StoryRoutine::kPlaceAt19Of002, 2);
        fx.NextResult();
        return true;
    case 30:
        if (fx.Handed(6)) {
            fx.Move(502, 11, true);
            fx.Tile(502, 2, 32);
        }
        return true;
    case 33:
        if (fx.Handed(7)) {
            fx.RemoveItem(7);
            fx.Join(35);
            fx.Notify(35);
            fx.Notify(21);
        }
        return true;
    case 109:
        // Item 43 is added only when it is not already held.
        if (!fx.Holds(43)) {
            fx.AddItem(43);
        }
        return true;
    case 158:
        if (fx.Handed(22)) {
            fx.CostEx(4);
            fx.Notify(0);
            fx.Notify(3);
            fx.Join(3);
            fx.RemoveItem(22);
        } else {
            fx.CostEx(5);
        }
        return true;
    case 165:
        if (fx.Handed(8)) {
            fx.RemoveItem(8);
            fx.SetValue(3, 2);
            fx.Minigame(SceneId::kPitching, fx.StoryLevel());
        }
        return true;
    case 177:
        if (fx.Handed(9)) {
            fx.CostEx(6);
            fx.Notify(5);
            fx.Notify(279);
            fx.RemoveItem(9);
            fx.SetValue(103, 1);
            fx.SetValue(4, 2);
        } else {
            fx.CostEx(7);
        }
        return true;
    case 187:
        fx.SetValue(5, 1);
        fx.SetValue(7, fx.Value(0) + 1);
        return true;
    case 195:
        if (fx.Handed(10)) {
            fx.CostEx(8);
            fx.Icon(282, 1);
            fx.Icon(283, 1);
            fx.RemoveItem(10);
            fx.Notify(7);
            fx.Join(7);
            fx.SetValue(6, 0);
        } else {
            fx.CostEx(9);
            // fx.Cost() is read after CostEx(9) has run, so it passes the cost of the else branch.
            fx.Routine(StoryRoutine::kQueueErrandOf007, 7, fx.Cost());
        }
        return true;
    default:
        return false;
    }
}

bool Rules200To299(StoryEffects& fx) {
    switch (fx.Adv()) {
    case 215:
        if (fx.Handed(11)) {
            fx.CostEx(10);
            fx.RemoveItem(11);
            fx.Notify(10);
            fx.Join(10);
        } else {
            fx.CostEx(11);
        }
        return true;
    case 224:
        // Either item will do; with both, only item 12 is given up.
        if (fx.Handed(12)) {
            fx.RemoveItem(12);
        } else if (fx.Handed(13)) {
            fx.RemoveItem(13);
        } else {
            return true;
        }
        fx.Notify(12);
        fx.Join(12);
        return true;
    case 230:
    case 234:
        // Both ADV numbers test the same pair: values 12 and 11 must both be 1.
        if (fx.Value(12) == 1 && fx.Value(11) == 1) {
            fx.Notify(24);
            fx.Join(24);
        }
        return true;
    case 261:
        if (fx.Handed(15)) {
            fx.SetValue(14, 1);
            fx.Minigame(SceneId::kFlyHit, fx.StoryLevel());
        }
        return true;
    case 269:
        if (fx.Handed(16)) {
            fx.Minigame(SceneId::kUsa, fx.StoryLevel());
        }
        return true;
    case 277:
        if (fx.Handed(17)) {
            fx.SetValue(100, 1);
            fx.RemoveItem(17);
        }
        return true;
    case 289:
        if (fx.Handed(43)) {
            fx.RemoveItem(43);
            fx.Notify(38);
            fx.ClosePlace(5);
            fx.Join(38);
        }
        return true;
    case 291:
    case 292:
    case 293:
        // ADV 291, 292 and 293 run mazes 0, 1 and 2.
        fx.Maze(fx.Adv() - 291);
        return true;
    case 294:
        Rule294(fx);
        return true;
    case 295:
        Rule295(fx);
        return true;
    default:
        return false;
    }
}

bool Rules300To499(StoryEffects& fx) {
    switch (fx.Adv()) {
    case 312:
        if (fx.Handed(16)) {
            fx.Minigame(SceneId::kMusi, fx.StoryLevel());
        }
        return true;
    case 313:
        if (fx.Handed(18)) {
            fx.RemoveItem(18);
            fx.SetValue(29, 1);
            fx.Move(StoryEffects::kHeroId, 3, true);
        } else {
            fx.NextPlaceSelectPlain();
        }
        return true;
    case 318:
        // Value 80 == 1 comes before any handed item: item 21 is swapped for 18 with no handing
        // test.
        if (fx.Value(80) == 1) {
            fx.RemoveItem(21);
            fx.AddItem(18);
            fx.NextMap();
            fx.CostEx(16);
        } else if (fx.Handed(16)) {
            fx.Minigame(SceneId::kMusi, fx.StoryLevel());
        } else {
            fx.CostEx(17);
        }
        return true;
    case 335:
        for (int item : {19, 20, 21}) {
            if (fx.Handed(item)) {
                fx.RemoveItem(item);
            }
        }
        // Tests values 20, 21 and 22, not the items removed above; any one of them at 2 is enough.
        if (fx.Value(20) == 2 || fx.Value(21) == 2 || fx.Value(22) == 2) {
            fx.PictureSeen(EventCg::kA008a, "a008a.dgf");
            fx.Notify(8);
            fx.Join(8);
        }
        return true;
    default:
        return false;
    }
}

} // namespace

// Returns false when no block knows fx.Adv().
bool LowRuleCode(StoryEffects& fx) {
    return Rules1To199(fx) || Rules200To299(fx) || Rules300To499(fx);
}
