/*
 * Runs a fly's frame: the sprite animates, the front queued command runs, and finished commands
 * give way to the next. A living fly's Idle then queues more. Every movement helper wraps one
 * command and hands it to PushCommand, which applies it at once on an empty queue. OnHit and Leave
 * therefore clear the queue first so that their first commands act immediately. The idles and the
 * edge entry draw from TovRandom, so the count and order of their draws shape every later fly.
 */
#include "game/minigames/fly/FlyBase.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

namespace {

// Six per-frame turns, three each way and none of them zero, so a wander never flies straight.
constexpr float kWanderTurns[6] = {-0.10471976f, -0.087266463f, -0.06981317f, 0.06981317f, 0.087266463f, 0.10471976f};

// n must not be 0; the result is a whole number in [0, n).
float RandomBelow(std::uint32_t n) {
    return static_cast<float>(TovRandom::Next() % n);
}

} // namespace

void FlyBase::LoadSprite(int animation) {
    static_cast<void>(sprite.Load(kSheet));
    sprite.SetAnimation(animation);
}

void FlyBase::Move() {
    sprite.Update();
    if (!queue.empty()) {
        // Only the front command executes this frame. A next command that Start already finishes,
        // such as a setter, is dropped in the same loop, so a chain of setters costs no frame. A
        // moving command started here first runs next frame.
        queue.front()->Execute();
        while (queue.front()->done) {
            queue.pop_front();
            if (queue.empty())
                break;
            queue.front()->Start();
        }
    }
    // Idle comes after the queue, so a fly whose status a command just changed gets no idle this
    // frame.
    if (motion.status == FlyMotion::kAlive)
        Idle();
}

void FlyBase::Draw() {
    CellDraw::DrawRotated(sprite.GetCurrentSurface(), motion.x, motion.y, motion.heading - kFlyPi / 2.0f);
}

bool FlyBase::OnHit(int, int) {
    // With the queue cleared, SetHittable applies at once. Fall waits in the queue, and
    // SetStatus(kFallen) behind it applies only when the fall has ended.
    ClearQueue();
    SetHittable(false);
    Fall();
    SetStatus(FlyMotion::kFallen);
    return true;
}

void FlyBase::Leave() {
    ClearQueue();
    FlyOff();
    SetStatus(FlyMotion::kGone);
}

void FlyBase::PushCommand(std::shared_ptr<FlyCommand> command) {
    if (!queue.empty()) {
        queue.push_back(std::move(command));
        return;
    }
    command->Start();
    if (!command->done)
        queue.push_back(std::move(command));
}

void FlyBase::MoveTo(float tx, float ty) {
    PushCommand(std::make_shared<FlyMoveToCommand>(&motion, tx, ty));
}

void FlyBase::Wander(int frames, float turn) {
    PushCommand(std::make_shared<FlyWanderCommand>(&motion, turn, frames));
}

void FlyBase::Fall() {
    PushCommand(std::make_shared<FlyFallCommand>(&motion));
}

void FlyBase::FlyOff() {
    PushCommand(std::make_shared<FlyLeaveCommand>(&motion));
}

void FlyBase::FlyStraight(int frames) {
    PushCommand(std::make_shared<FlyStraightCommand>(&motion, frames));
}

void FlyBase::Wait(int frames) {
    PushCommand(std::make_shared<FlyWaitCommand>(frames));
}

void FlyBase::SetStatus(int value) {
    PushCommand(std::make_shared<FlySetStatusCommand>(&motion, value));
}

void FlyBase::SetSpeed(float value) {
    PushCommand(std::make_shared<FlySetSpeedCommand>(&motion, value));
}

void FlyBase::SetAngle(float value) {
    PushCommand(std::make_shared<FlySetAngleCommand>(&motion, value));
}

void FlyBase::SetHittable(bool value) {
    PushCommand(std::make_shared<FlySetHittableCommand>(&motion, value));
}

void FlyBase::WanderIdle() {
    if (!queue.empty())
        return;
    // The turn index is drawn first, then a length of 5 to 14 frames. For example, draws of 4 and
    // 23 give kWanderTurns[4] for 8 frames.
    const std::uint32_t i = TovRandom::Next() % 6u;
    const int frames = static_cast<int>(TovRandom::Next() % 10u) + 5;
    Wander(frames, kWanderTurns[i]);
}

void FlyBase::RoamIdle() {
    if (queue.empty())
        MoveToRandom();
}

void FlyBase::MoveToRandom() {
    const float x = RandomBelow(640);
    const float y = RandomBelow(480);
    MoveTo(x, y);
}

void FlyBase::EnterFromEdge() {
    switch (TovRandom::Next() & 3u) {
    case 0:
        motion.x = -50.0f;
        motion.y = RandomBelow(480);
        break;
    case 1:
        motion.y = -50.0f;
        motion.x = RandomBelow(640);
        break;
    case 2:
        motion.x = 690.0f;
        motion.y = RandomBelow(480);
        break;
    default:
        motion.y = 530.0f;
        motion.x = RandomBelow(640);
        break;
    }
}
