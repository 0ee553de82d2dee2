/*
 * Runs Move and Draw through two tasks set up by Start, each calling back into this object.
 */
#include "engine/task/TovGameObject.h"

TovGameObject::~TovGameObject() {
    // Takes both tasks out before the members go; the tasks' own destructors then find them
    // unregistered and return at once.
    UnregisterTasks();
}

int TovGameObject::Start(std::uint32_t movePriority, std::uint32_t drawPriority, bool registerNow) {
    mMoveTask.Setup(movePriority, this, &TovGameObject::RunMove, registerNow);
    mDrawTask.Setup(drawPriority, this, &TovGameObject::RunDraw, registerNow);
    return Init();
}

void TovGameObject::UnregisterTasks() {
    mMoveTask.Unregister();
    mDrawTask.Unregister();
}

void TovGameObject::RegisterTasks() {
    mMoveTask.Register();
    mDrawTask.Register();
}
