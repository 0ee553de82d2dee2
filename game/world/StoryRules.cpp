/*
 * Provides the neutral story rules. After a script the game returns to the map, counts one more
 * play of that ADV and charges its time. A new day leads into one fixed opening script. Every
 * other event question answers -1 or false, and the day's placement moves only the hero.
 */
#include "game/world/StoryRules.h"

#include "engine/log/TovLog.h"
#include "game/world/RTChara.h"
#include "game/world/characters/RTChara000.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"

namespace {

// Story value 106 mirrors item 43: it is set to 1 while the item is held and to 0 otherwise, and
// it is refreshed after every script.
constexpr int kHeldItem43Param = 106;
constexpr int kItem43 = 43;

} // namespace

// The play is counted before CheckMilestones runs, so milestone checks already see this ADV as
// played. The day objects are told last, after the time is charged and value 106 is refreshed.
void DefaultStoryRules::ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) {
    game.ReturnToRTScene(store);
    StateBlock& state = game.GetStateBlock();
    state.IncrementFlag(adv);
    game.CheckMilestones();
    game.ChargeAdvTime(0, store);
    state.SetParam(kHeldItem43Param, state.HasItem(kItem43) ? 1 : 0);
    for (RTChara* object : game.GetDayObjects()) {
        object->OnAdvFinished();
    }
}

// The day index is raised before the opening event is chosen, so day 3 becomes day 4. The next
// scene is then set to ADV with the number the game selects.
void DefaultStoryRules::StartNextDay(GameState& game, SceneParameterStore& store) {
    game.StartDay(game.GetStateBlock().GetDayIndex() + 1);
    store.Set(RoutineKey::kNextScene, SceneId::kAdv);
    store.Set(RoutineKey::kAdvFileNo, game.SelectDayStartEvent());
}

int DefaultStoryRules::SelectDayStartEvent(GameState& /*game*/) {
    return kDayStartEvent;
}

int DefaultStoryRules::SelectDayEndEvent(GameState& /*game*/) {
    return -1;
}

int DefaultStoryRules::SelectPositionEvent(GameState& /*game*/) {
    return -1;
}

// A hero object that is not an RTChara000 stays where it is and is logged. No hero at all passes
// silently.
void DefaultStoryRules::PlaceCharactersForDay(GameState& game) {
    if (RTChara000* hero = game.GetHeroBehaviour()) {
        hero->PlaceAtStart();
    } else if (game.GetHero() != nullptr) {
        TovLog::Printf("DefaultStoryRules: the hero is not of the hero's class; "
                       "left where he stands");
    }
}

void DefaultStoryRules::SetCompanionCountProp(GameState& /*game*/) {}

void DefaultStoryRules::CheckMilestones(GameState& /*game*/) {}

int DefaultStoryRules::GetInteractionEvent(GameState& /*game*/, int /*id*/) {
    return -1;
}

bool DefaultStoryRules::IsLateProgress(GameState& /*game*/) {
    return false;
}

int DefaultStoryRules::SelectChainTalkEvent(GameState& /*game*/) {
    return -1;
}
