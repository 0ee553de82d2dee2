#pragma once
// The story rules as the game state uses them: the after-script consequences, the day's opening, closing
// and position events, the events of talking to or touching a map object and the daily placement. The game
// state forwards its story operations to one replaceable object of this interface; DefaultStoryRules
// answers with neutral values until the story's own rules are plugged in. Called on the thread that
// advances the world (the main thread, or the time-progress worker for the events the behaviours ask).

class GameState;
class SceneParameterStore;

class StoryRules {
public:
    virtual ~StoryRules() = default;

    // The whole after-script step of ADV n: writes the next scene and charges the script's game time.
    virtual void ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) = 0;
    // Starts the day after the current one and leads into its opening event.
    virtual void StartNextDay(GameState& game, SceneParameterStore& store) = 0;
    // Always a valid ADV number.
    virtual int SelectDayStartEvent(GameState& game) = 0;
    // -1 for none. May clear a one-time skip, so a second call in a row gives the same answer.
    virtual int SelectDayEndEvent(GameState& game) = 0;
    // -1 for none. Reads only.
    virtual int SelectPositionEvent(GameState& game) = 0;
    // Run by the day start after the day's objects are gathered and before their BeginDay.
    virtual void PlaceCharactersForDay(GameState& game) = 0;
    // Sets the day motion of the object that stands for the joined members of role group 2.
    virtual void SetCompanionCountProp(GameState& game) = 0;
    // The role-group milestones, after every script.
    virtual void CheckMilestones(GameState& game) = 0;
    // The ADV number talking to or touching the object of that id starts, or -1.
    virtual int GetInteractionEvent(GameState& game, int id) = 0;
    virtual bool IsLateProgress(GameState& game) = 0;
    // The chain of partner talks, or -1.
    virtual int SelectChainTalkEvent(GameState& game) = 0;
};

// Neutral rules: every script returns to the map at no cost, the day opens with one fixed script, nothing
// else has an event, and the day's placement only puts the hero at his start.
class DefaultStoryRules : public StoryRules {
public:
    static constexpr int kDayStartEvent = 1200;

    void ApplyAdvResult(GameState& game, int adv, SceneParameterStore& store) override;
    void StartNextDay(GameState& game, SceneParameterStore& store) override;
    int SelectDayStartEvent(GameState& game) override;
    int SelectDayEndEvent(GameState& game) override;
    int SelectPositionEvent(GameState& game) override;
    void PlaceCharactersForDay(GameState& game) override;
    void SetCompanionCountProp(GameState& game) override;
    void CheckMilestones(GameState& game) override;
    int GetInteractionEvent(GameState& game, int id) override;
    bool IsLateProgress(GameState& game) override;
    int SelectChainTalkEvent(GameState& game) override;
};
