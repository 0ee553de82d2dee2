/*
 * Runs the step that follows each finished script. It returns to the real-time scene and builds a
 * StoryEffects whose starting cost is the script's configured time in frames. It applies the rule
 * from the low, mid or high book by ADV number, then updates the state in a fixed order: play
 * counter, milestones, partner, time charge and the item-43 param. Last, it tells every day object
 * that the script is over. Lookup, CheckMilestones, SelectPartner and SetCompanionCountProp find
 * map objects through the registry and log rather than fail when one is missing.
 */
#include "game/story/GameStoryRules.h"

#include "engine/core/smart_ptr.h"
#include "engine/log/TovLog.h"
#include "game/story/RuleBooks.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/RTChara.h"
#include "game/world/SceneRequest.h"

#include <vector>

namespace {

// Param 106 mirrors whether item 43 is held; ApplyAdvResult rewrites it after every script, so it
// is 1 exactly when the item is in hand at that moment.
constexpr int kHeldItem43Param = 106;
constexpr int kItem43 = 43;

constexpr int kMailSender = 422;
// The props 440 to 449 stand one per joined member of role group 2: with 3 joined, prop 443 is the
// next to get motion 39.
constexpr int kCompanionCountProps = 440;
constexpr int kCompanionCountPropCount = 10;
constexpr int kCompanionCountMotion = 39;

// One story milestone: the test of the state, the param that records it as reached, and the mail
// number queued through object 422.
struct Milestone {
    bool (*reached)(const StateBlock& state);
    int param;
    int mail;
};

// CheckMilestones walks these in order; each fires at most once, because its param is set to 1 the
// first time its test holds.
constexpr Milestone kMilestones[] = {
    {[](const StateBlock& s) { return s.IsGroupComplete(0, 0); }, 8, 1},
    {[](const StateBlock& s) { return s.IsGroupComplete(0, 1); }, 9, 2},
    {[](const StateBlock& s) { return s.IsCompanion(10) && s.IsCompanion(24) && s.IsCompanion(37); }, 10, 3},
    {[](const StateBlock& s) { return s.IsGroupComplete(3, 2); }, 107, 4},
};
constexpr int kGroup0CompleteParam = 41;
constexpr int kAllGroupsCompleteParam = 112;

// A map object asked whether it takes the partner role, and the partner code stored when it does.
struct PartnerCandidate {
    int id;
    int code;
};
// The order decides ties: if objects 21 and 28 both answer yes, 21 is asked first and code 4 is
// stored.
constexpr PartnerCandidate kPartnerCandidates[] = {{20, 5}, {21, 4}, {22, 2}, {25, 1}, {28, 3}, {36, 6}};

// These two scripts lie in the 500 range but go to the low book.
constexpr int kLowExtraAdvs[] = {516, 517};

} // namespace

// The returned reference points at the object the game state now owns, so it stays usable only
// while the game keeps these rules.
GameStoryRules& GameStoryRules::Install(GameState& game) {
    smart_ptr<GameStoryRules> rules = make_smart<GameStoryRules>();
    GameStoryRules& installed = *rules;
    game.SetStoryRules(std::move(rules));
    return installed;
}

// ApplyRule's own result is dropped; the cost is whatever fx holds once the rule has run.
int GameStoryRules::ApplyAdvResultLow(StoryEffects& fx) {
    (void)ApplyRule(LowRules(), fx);
    return fx.Cost();
}

int GameStoryRules::ApplyAdvResultMid(StoryEffects& fx) {
    (void)ApplyRule(MidRules(), fx);
    return fx.Cost();
}

int GameStoryRules::ApplyAdvResultHigh(StoryEffects& fx) {
    (void)ApplyRule(HighRules(), fx);
    return fx.Cost();
}

// Examples: 499 and 516 go to the low book, 500 and 999 to the mid book, and 1000 and above to the
// high book.
int GameStoryRules::ApplyRuleOf(StoryEffects& fx) {
    const int adv = fx.Adv();
    if (adv < 500 || adv == kLowExtraAdvs[0] || adv == kLowExtraAdvs[1]) {
        return ApplyAdvResultLow(fx);
    }
    if (adv < 1000) {
        return ApplyAdvResultMid(fx);
    }
    return ApplyAdvResultHigh(fx);
}

void GameStoryRules::ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) {
    game.ReturnToRTScene(store);

    // The config gives the script's time in game minutes; it is converted to frames as the
    // starting cost.
    const int baseCost = StoryEffects::GameMinutesToFrames(game.GetConfig().GetAdvProgressTime(adv));
    StoryEffects fx(game, store, adv, baseCost, mTrace ? &mTrace : nullptr);
    const int cost = ApplyRuleOf(fx);
    // The map music follows the hero's place and the day mode as the rule left them, unless the rule chose it
    // itself before effects whose reactions may move the hero.
    if (!fx.MapMusicChosen() && store.Get(RoutineKey::kNextScene, SceneId::kRealTime) == SceneId::kRealTime) {
        // Called a second time so the music is chosen from where the rule's effects left the hero.
        game.ReturnToRTScene(store);
    }

    StateBlock& state = game.GetStateBlock();
    // Raised only after the rule has run, so anything the rule reads about this script still shows
    // the state from before this play.
    state.IncrementFlag(adv);
    CheckMilestones(game);
    SelectPartner(game);
    ChargeTime(game, cost, store);
    state.SetParam(kHeldItem43Param, state.HasItem(kItem43) ? 1 : 0);

    // A copy: a behaviour's reaction must not change the list being walked.
    const std::vector<RTChara*> objects = game.GetDayObjects();
    for (RTChara* object : objects) {
        object->OnAdvFinished();
    }
}

// Only the time-wait scene combined with a cost above kMaxDirectAdvCost takes the early exit;
// every other case charges through the game state.
void GameStoryRules::ChargeTime(GameState& game, int cost, SceneParameterStore& store) {
    if (store.Get(RoutineKey::kNextScene, SceneId::kRealTime) == SceneId::kTimeWait &&
        cost > GameState::kMaxDirectAdvCost) {
        // The rule ends the day itself: a time-progress scene that charged the cost first would only lead to
        // itself again, so the rest of the day passes at once.
        store.Set(RoutineKey::kProgressTime, -1);
        return;
    }
    game.ChargeAdvTime(cost, store);
}

void GameStoryRules::CheckMilestones(GameState& game) {
    StateBlock& state = game.GetStateBlock();
    MapObjectRegistry* registry = game.GetRegistry();
    RTChara* sender = registry != nullptr ? registry->Find(kMailSender) : nullptr;
    for (const Milestone& milestone : kMilestones) {
        if (!milestone.reached(state) || state.GetParam(milestone.param) != 0) {
            continue;
        }
        state.SetParam(milestone.param, 1);
        // The param was already set at this point, so a milestone whose mail is skipped is still
        // counted as reached, and its mail is not tried again later.
        if (sender != nullptr) {
            game.GetStoryRoutines().QueueMailOf422(*sender, milestone.mail);
        } else {
            TovLog::Printf("Story rules: no map object %d to send milestone mail %d; skipped", kMailSender,
                           milestone.mail);
        }
    }
    // Once the param is set it stays at 1; param 112, below, is written anew on every call while
    // group 3 is complete.
    if (state.GetParam(kGroup0CompleteParam) == 0 && state.IsGroupComplete(0, 2)) {
        state.SetParam(kGroup0CompleteParam, 1);
    }
    if (state.IsGroupComplete(3, 2)) {
        state.SetParam(kAllGroupsCompleteParam, 1);
    }
}

void GameStoryRules::SelectPartner(GameState& game) {
    StateBlock& state = game.GetStateBlock();
    // Once a partner exists, no candidate is asked again.
    if (state.HasPartner()) {
        return;
    }
    MapObjectRegistry* registry = game.GetRegistry();
    for (const PartnerCandidate& candidate : kPartnerCandidates) {
        RTChara* object = registry != nullptr ? registry->Find(candidate.id) : nullptr;
        if (object == nullptr) {
            TovLog::Printf("Story rules: no map object %d to ask for the partner choice; skipped", candidate.id);
            continue;
        }
        if (object->Poll()) {
            state.SetPartner(candidate.code);
            return;
        }
    }
}

RTChara* GameStoryRules::Lookup(const GameState& game, int id, const char* what) const {
    MapObjectRegistry* registry = game.GetRegistry();
    RTChara* object = registry != nullptr ? registry->Find(id) : nullptr;
    if (object != nullptr) {
        return object;
    }
    // The exchange returns the previous value, so only the first miss of an id below 1024 logs. An
    // id outside that range logs on every miss.
    const bool once = id >= 0 && id < kLoggedIdCount;
    if (!once || !mMissingLogged[static_cast<std::size_t>(id)].exchange(true, std::memory_order_relaxed)) {
        TovLog::Printf("Story rules: %s: no map object %d; its condition counts as false", what, id);
    }
    return nullptr;
}

void GameStoryRules::SetCompanionCountProp(GameState& game) {
    const int joined = game.GetStateBlock().CountGroupCompanions(2, 2);
    // A member who joins a second time would point past the ten props.
    if (joined < 0 || joined >= kCompanionCountPropCount) {
        TovLog::Printf("Story rules: %d members of role group 2 already joined; no prop left to show another", joined);
        return;
    }
    const int id = kCompanionCountProps + joined;
    MapObjectRegistry* registry = game.GetRegistry();
    RTChara* prop = registry != nullptr ? registry->Find(id) : nullptr;
    if (prop == nullptr) {
        TovLog::Printf("Story rules: no map object %d to count the joined members; skipped", id);
        return;
    }
    game.GetStoryRoutines().SetDayMotionOf323(*prop, kCompanionCountMotion);
}
