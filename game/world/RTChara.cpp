#include "game/world/RTChara.h"

#include "engine/log/TovLog.h"
#include "game/world/actions/MoveActions.h"
#include "game/world/actions/StateSetterActions.h"
#include "game/world/actions/WaitActions.h"

#include <utility>

RTChara::~RTChara() {
    mActions.clear();
}

std::string RTChara::SpriteFile() {
    return std::string();
}

int RTChara::TalkEvent() {
    return -1;
}

void RTChara::OnMessage(int /*message*/, int /*argument*/) {}

bool RTChara::Poll() {
    return false;
}

void RTChara::OnAdvFinished() {}

// --- The queue ---------------------------------------------------------------------------------------

void RTChara::RunActions() {
    while (mRunning != nullptr) {
        CharaAction* const front = mRunning;
        const CharaAction::Status status = front->GetStatus();
        if (status == CharaAction::kRunning) {
            // An update that drops the queue leaves its own action in mDropped, so that it is not destroyed
            // under its own call; cheaper than holding a counted pointer to it every frame.
            const bool outer = !mUpdating;
            mUpdating = true;
            front->Update();
            mUpdating = !outer;
            const bool replaced = mRunning != front; // the new queue waits for the next frame
            const bool running = front->IsRunning();
            if (outer && !mDropped.empty()) {
                mDropped.clear();
            }
            if (replaced || running) {
                break;
            }
            continue; // a finished or failed action is handled in the same frame
        }
        if (status == CharaAction::kDone) {
            mActions.pop_front(); // released before its successor starts
            FollowQueueFront();
            if (mRunning == nullptr) {
                break;
            }
            // Held here so that a start that replaces the queue does not destroy the action under it.
            const smart_ptr<CharaAction> next = mActions.front();
            next->Start();
            continue;
        }
        // Failed: stand still where the character is, and let Think decide again this frame.
        if (mState.motion != 0) {
            mState.motion = 0;
            mState.dirty = true;
        }
        ClearActions();
        break;
    }
    Think();
}

void RTChara::ClearActions() {
    DropActions();
    FinishMove();
}

void RTChara::DropActions() {
    // Moved out first: releasing an action must not see a half-cleared queue.
    ActionQueue dropped;
    dropped.swap(mActions);
    mRunning = nullptr;
    if (mUpdating && !dropped.empty()) {
        // The front may be the action whose Update is running: kept until it returns.
        mDropped.splice(mDropped.end(), dropped, dropped.begin());
    }
    dropped.clear();
}

void RTChara::FollowQueueFront() {
    mRunning = mActions.empty() ? nullptr : mActions.front().Get();
}

bool RTChara::PushAction(smart_ptr<CharaAction> action) {
    if (!action) {
        TovLog::Printf("RTChara::PushAction: chara %d: no action given; nothing queued", GetId());
        return false;
    }
    if (mActions.empty()) {
        action->Start();
    }
    mActions.push_back(std::move(action));
    FollowQueueFront();
    return true;
}

// --- Queued operations -------------------------------------------------------------------------------

void RTChara::FinishMove() {
    PushAction(make_smart<FinishStepAction>(mState));
}

void RTChara::WalkStraight(int coordinate, int motion, bool alongX) {
    PushAction(make_smart<WalkStraightAction>(*this, coordinate, motion,
                                              alongX ? WalkStraightAction::kAxisX : WalkStraightAction::kAxisY));
}

void RTChara::PoseWait(int frames, int motion, int direction) {
    PushAction(make_smart<PoseWaitAction>(mState, frames, motion, direction));
}

void RTChara::Wait(int frames) {
    if (frames == 0) {
        return;
    }
    PushAction(make_smart<WaitAction>(frames));
}

void RTChara::SetSpeed(int framesPerTile) {
    PushAction(make_smart<SetSpeedAction>(mState, framesPerTile));
}

void RTChara::SetMotion(int motion) {
    PushAction(make_smart<SetMotionAction>(mState, motion));
}

void RTChara::SetDirection(int direction) {
    PushAction(make_smart<SetDirectionAction>(mState, direction));
}

void RTChara::SetIcon(int icon) {
    PushAction(make_smart<SetIconAction>(mState, icon));
}

void RTChara::SetStep(int step) {
    PushAction(make_smart<SetStepAction>(mState, step));
}

void RTChara::SetTile(int tileX, int tileY) {
    PushAction(make_smart<SetTileAction>(mState, tileX, tileY));
}

void RTChara::SetActive(bool active) {
    PushAction(make_smart<SetActiveAction>(mState, active));
}

void RTChara::SetHitRect(const CharacterState::Rect& rect) {
    PushAction(make_smart<SetHitRectAction>(mState, rect));
}

void RTChara::ResetHitRect() {
    PushAction(make_smart<ResetHitRectAction>(mState));
}

void RTChara::SetIconOffset(int x, int y) {
    PushAction(make_smart<SetIconOffsetAction>(mState, x, y));
}

void RTChara::ResetIconOffset() {
    PushAction(make_smart<ResetIconOffsetAction>(mState));
}
