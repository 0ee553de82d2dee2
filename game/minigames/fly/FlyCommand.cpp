/*
 * Moves a FlyMotion frame by frame for the queued commands; each Execute either steps or marks the
 * command done.
 */
#include "game/minigames/fly/FlyCommand.h"

#include "engine/util/TovCollision.h"

#include <climits>

bool FlyMotion::IsInside() const {
    return IsPointInRect(x, y, 0.0f, 0.0f, 640.0f, 480.0f);
}

void FlyMoveToCommand::Start() {
    motion->heading = std::atan2(motion->x - tx, motion->y - ty) + kFlyPi / 2.0f;
    const float dx = tx - motion->x;
    const float dy = ty - motion->y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A fly that cannot move (speed 0 or less) only turns; a huge distance must not overflow the count.
    frames = 0;
    if (motion->speed > 0.0f) {
        const float count = distance / motion->speed;
        frames = count >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(count);
    }
    done = frames == 0;
}

void FlyMoveToCommand::Execute() {
    if (frames == 0) {
        done = true;
        return;
    }
    // A command of n frames takes n + 1 Execute calls, and the last one only marks it done.
    --frames;
    motion->Step();
}

void FlyWanderCommand::Execute() {
    if (frames == 0) {
        done = true;
        return;
    }
    motion->Step();
    // Outside the screen it turns by half a turn, so the next step heads back.
    motion->heading += motion->IsInside() ? turn : kFlyPi;
    --frames;
}

void FlyFallCommand::Execute() {
    if (motion->y >= kFloor) {
        done = true;
        return;
    }
    // v runs -15, -13, ..., -1, so the fly rises for eight frames, then drops faster each frame.
    motion->y += v;
    v += 2.0f;
}

void FlyLeaveCommand::Start() {
    motion->heading = std::atan2(320.0f - motion->x, 240.0f - motion->y) + kFlyPi / 2.0f;
}

void FlyLeaveCommand::Execute() {
    motion->Step();
    done = !motion->IsInside();
}

void FlyStraightCommand::Execute() {
    if (frames == 0) {
        done = true;
        return;
    }
    motion->Step();
    --frames;
}

void FlyWaitCommand::Execute() {
    if (frames == 0) {
        done = true;
        return;
    }
    --frames;
}
