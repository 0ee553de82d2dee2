#pragma once
// The behaviour base of every map object: it owns the object's saved CharacterState and answers the
// world through the virtual slots below. Objects are made only by the map-object registry's factory,
// which also sets the owner and the id. Used on the thread that advances the world.

#include "game/shell/CharacterState.h"

#include <string>

class GameState;

class RTChara {
public:
    RTChara() = default;
    virtual ~RTChara() = default;
    RTChara(const RTChara&) = delete;
    RTChara& operator=(const RTChara&) = delete;

    // Slot 1: the day starts; dayIndex counts from 0. The day start snaps the position afterwards.
    virtual void BeginDay(int dayIndex) = 0;
    // Slot 2: the sprite-definition file to show; empty means the type's default file.
    virtual std::string SpriteFile();
    // Slot 3: the ADV number talking to this object starts, or -1 for nothing to say.
    virtual int TalkEvent();
    // Slot 4: a story message (as a rule the number of the ADV just played) with its argument.
    virtual void OnMessage(int message, int argument);
    // Slot 5: asked after every ADV for the partner choice.
    virtual bool Poll();
    // Slot 6: after every ADV, for every object of the day.
    virtual void OnAdvFinished();
    // Slot 7: the behaviour's own decision, once per frame after the queued actions ran.
    virtual void Think() = 0;

    CharacterState& GetState() { return mState; }
    const CharacterState& GetState() const { return mState; }
    int GetId() const { return mState.id; }

    GameState* GetOwner() const { return mOwner; }
    void SetOwner(GameState* owner) { mOwner = owner; }

protected:
    CharacterState mState;
    GameState* mOwner = nullptr; // the world; not owned
};
