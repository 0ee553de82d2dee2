#pragma once
// GameStoryRules: the story's own rules behind the game state's StoryRules seam. Holds the after-script step
// (ReturnToRTScene, the rule of the script, the play counter, milestones, partner, time charge, item 43,
// OnAdvFinished) and the checks that run after every script; what the story does not decide yet keeps the
// neutral answers. Install with GameStoryRules::Install(game). Main thread only.

#include "game/story/StoryEffects.h"
#include "game/world/StoryRules.h"

class GameStoryRules : public DefaultStoryRules {
public:
    // Puts a fresh set of these rules into the game state; returns it for tests that set a trace.
    static GameStoryRules& Install(GameState& game);

    // Each effect of the after-script step writes one line to the sink while it is set.
    void SetTrace(StoryEffects::TraceSink sink) { mTrace = std::move(sink); }

    void ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) override;
    void SetCompanionCountProp(GameState& game) override;
    void CheckMilestones(GameState& game) override;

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
    StoryEffects::TraceSink mTrace;
};
