#pragma once
// Instant actions that act on the world rather than on a character: the start of a talk event, a phone
// mail, a story value and the partner. Each is done at once.

#include "game/world/CharaAction.h"

#include <string>

class GameState;
class RTChara;

// Asks the story rules for the event of talking to the target and requests that ADV when there is one.
class TalkEventAction : public InstantAction {
public:
    TalkEventAction(GameState& game, RTChara& target) : mGame(game), mTarget(target) {}

protected:
    void Apply() override;

private:
    GameState& mGame;
    RTChara& mTarget;
};

// Posts a mail stamped with the clock's current time.
class PostMailAction : public InstantAction {
public:
    PostMailAction(GameState& game, std::string text) : mGame(game), mText(std::move(text)) {}

protected:
    void Apply() override;

private:
    GameState& mGame;
    std::string mText; // own copy (Shift-JIS)
};

class SetParamAction : public InstantAction {
public:
    SetParamAction(GameState& game, int index, int value) : mGame(game), mIndex(index), mValue(value) {}

protected:
    void Apply() override;

private:
    GameState& mGame;
    int mIndex;
    int mValue;
};

class ClearPartnerAction : public InstantAction {
public:
    explicit ClearPartnerAction(GameState& game) : mGame(game) {}

protected:
    void Apply() override;

private:
    GameState& mGame;
};
