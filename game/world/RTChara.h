#pragma once
// The behaviour base of every map object: it owns the object's saved CharacterState and a first-in,
// first-out queue of CharaActions that RunActions plays out frame by frame, then asks the behaviour's
// Think. Objects are made only by the map-object registry's factory, which also sets the owner and the
// id. Used on the thread that advances the world; the queue has no lock.

#include "engine/core/smart_ptr.h"
#include "game/world/CharaAction.h"
#include "game/world/CharacterState.h"

#include <cstddef>
#include <list>
#include <string>

class GameState;
class Place;

class RTChara {
public:
    using ActionQueue = std::list<smart_ptr<CharaAction>>;

    RTChara() = default;
    virtual ~RTChara();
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

    // --- The queue -----------------------------------------------------------------------------------
    // The frame step: plays the queue (several instant actions may complete in one frame; a failed
    // action stops the character and clears the queue), then calls Think, also with an empty queue.
    void RunActions();
    // Drops every queued action without starting or finishing it, then queues FinishMove so that a
    // character stopped inside a tile step still ends on a tile centre.
    void ClearActions();
    // Starts the action when the queue is empty, then appends it. False (nothing queued) for null.
    bool PushAction(smart_ptr<CharaAction> action);
    // Drops every queued action without starting or finishing it, and queues nothing.
    void DropActions();
    bool HasActions() const { return !mActions.empty(); }
    std::size_t GetActionCount() const { return mActions.size(); }
    const ActionQueue& GetActions() const { return mActions; }

    // --- Queued operations (each takes effect when its turn in the queue comes) ----------------------
    void FinishMove();
    // Walks by path search to the tile; a blocked, unreachable or own target ends the walk at once.
    void WalkTo(int tileX, int tileY, int motion);
    // Walks up next to the other character (following it as it moves), then turns toward it.
    void Approach(RTChara* other, int motion);
    // Walks tile by tile along x (alongX) or y until that tile coordinate is reached.
    void WalkStraight(int coordinate, int motion, bool alongX);
    // Walks to the nearest exit (only when on a place now), then transfers with the travel time.
    void GoToPlace(int place, int motion);
    void TransferToPlace(int place);
    void PoseWait(int frames, int motion, int direction);
    // Nothing is queued for 0 frames.
    void Wait(int frames);
    void SetSpeed(int framesPerTile);
    void SetMotion(int motion);
    void SetDirection(int direction);
    void SetIcon(int icon);
    void SetStep(int step);
    void SetTile(int tileX, int tileY);
    void SetActive(bool active);
    void SetHitRect(const CharacterState::Rect& rect);
    void ResetHitRect();
    void SetIconOffset(int x, int y);
    void ResetIconOffset();
    // Posts a phone mail (Shift-JIS text) stamped with the clock's time when its turn comes.
    void PostMessage(const std::string& text);
    void SetParam(int index, int value);
    void ClearPartner();
    // Act on the object of that type; nothing is queued when the registry has none.
    void SetMotionOf(int type, int motion);
    void SetIconOf(int type, int icon);

    // Immediate: no icon from now on.
    void ClearIcon() { mState.icon = 0; }
    // The place of the character's place number; null without a world or outside 0..19.
    Place* GetPlace() const;
    // ADV 917 not played, or ADV 919 played.
    bool IsOutsideEvent917() const;
    // ADV 809 played and ADV 815 not played.
    bool IsInsideEvent809() const;

    CharacterState& GetState() { return mState; }
    const CharacterState& GetState() const { return mState; }
    int GetId() const { return mState.id; }

    GameState* GetOwner() const { return mOwner; }
    void SetOwner(GameState* owner) { mOwner = owner; }

protected:
    CharacterState mState;
    GameState* mOwner = nullptr; // the world; not owned

private:
    // The owner, or null with a log line naming the operation.
    GameState* WorldFor(const char* what) const;
    // The registry's object of that type; null without one.
    RTChara* FindOther(int type) const;
    // Points mRunning at the queue's front again after the queue changed.
    void FollowQueueFront();

    ActionQueue mActions; // front = the running action
    // The queue's front without the list and counted pointer between: the frame step reads it for every
    // object of the day, many times a frame while time runs fast.
    CharaAction* mRunning = nullptr;
    bool mUpdating = false; // inside the running action's Update
    ActionQueue mDropped;   // a queue front dropped during that Update; released once it returns
};
