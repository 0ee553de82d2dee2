#pragma once
// GameStoryRules: the story's own rules behind the game state's StoryRules seam. Holds the after-script step
// (ReturnToRTScene, the rule of the script, the play counter, milestones, partner, time charge, item 43,
// OnAdvFinished), the checks that run after every script, the day's opening, closing and position events, the
// events of talking to or touching a map object and the daily placement. Install with
// GameStoryRules::Install(game). The event questions only read (apart from the one-time skip of the day end
// and the play flag of the festival day) and are asked on whichever thread advances the world.

#include "game/story/StoryEffects.h"
#include "game/world/StoryRules.h"

#include <array>
#include <atomic>

class RTChara;

class GameStoryRules : public DefaultStoryRules {
public:
    // Puts a fresh set of these rules into the game state; returns it for tests that set a trace.
    static GameStoryRules& Install(GameState& game);

    // Each effect of the after-script step writes one line to the sink while it is set.
    void SetTrace(StoryEffects::TraceSink sink) { mTrace = std::move(sink); }

    void ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) override;
    void SetCompanionCountProp(GameState& game) override;
    void CheckMilestones(GameState& game) override;

    void StartNextDay(GameState& game, SceneParameterStore& store) override;
    int SelectDayStartEvent(GameState& game) override;
    int SelectDayEndEvent(GameState& game) override;
    int SelectPositionEvent(GameState& game) override;
    void PlaceCharactersForDay(GameState& game) override;
    int GetInteractionEvent(GameState& game, int id) override;
    bool IsLateProgress(GameState& game) override;
    int SelectChainTalkEvent(GameState& game) override;

    // The three rule handlers: each applies the rule of the script (if any) and returns the cost in frames.
    static int ApplyAdvResultLow(StoryEffects& fx);
    static int ApplyAdvResultMid(StoryEffects& fx);
    static int ApplyAdvResultHigh(StoryEffects& fx);
    // The handler of a script number, as the step chooses it.
    static int ApplyRuleOf(StoryEffects& fx);
    void SelectPartner(GameState& game);
    // Charges the script's time: at once up to 9000 frames, else through the time-progress scene, which then
    // leads to the next scene chosen so far; a rule that ends the day itself lets the rest of the day pass.
    static void ChargeTime(GameState& game, int cost, SceneParameterStore& store);

private:
    // Ids below this get their missing-object line once; the map asks the event questions every frame.
    static constexpr int kLoggedIdCount = 1024;

    // The map object a read-only rule looks at, or null with one log line per id naming `what`.
    RTChara* Lookup(const GameState& game, int id, const char* what) const;

    StoryEffects::TraceSink mTrace;
    mutable std::array<std::atomic<bool>, kLoggedIdCount> mMissingLogged{};
};
