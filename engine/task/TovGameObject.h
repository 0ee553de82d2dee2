#pragma once
// An object with a move task and a draw task in the one priority map; only their priorities separate
// moving from drawing. Both tasks leave the manager when the object is destroyed. Main thread only.

#include "engine/task/TovTask.h"

#include <cstdint>

class TovGameObject {
public:
    TovGameObject() = default;
    TovGameObject(const TovGameObject&) = delete;
    TovGameObject& operator=(const TovGameObject&) = delete;
    virtual ~TovGameObject();

    // Sets up the move task, then the draw task (each registered when asked); returns Init().
    virtual int Start(std::uint32_t movePriority, std::uint32_t drawPriority, bool registerNow);
    virtual int Init() { return 0; }
    virtual void Move() = 0;
    virtual void Draw() = 0;

    // Stops moving and drawing at once.
    void UnregisterTasks();
    // Moves and draws again from the next ApplyPending.
    void RegisterTasks();

    TovTask<TovGameObject>& GetMoveTask() { return mMoveTask; }
    TovTask<TovGameObject>& GetDrawTask() { return mDrawTask; }

private:
    void RunMove() { Move(); }
    void RunDraw() { Draw(); }

    TovTask<TovGameObject> mMoveTask;
    TovTask<TovGameObject> mDrawTask;
};
