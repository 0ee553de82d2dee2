#pragma once
// The small movement commands a fly runs from its queue, one at a time: Start once when the command
// reaches the front, Execute each frame while it is there; either may mark it done. Setters are done in
// Start. Main thread only.

#include "game/minigames/fly/FlyMotion.h"

class FlyCommand {
public:
    explicit FlyCommand(FlyMotion* motion = nullptr) : motion(motion) {}
    virtual ~FlyCommand() = default;
    virtual void Start() {}
    virtual void Execute() {}

    bool done = false;

protected:
    FlyMotion* motion;
};

// Straight to a point at the fly's speed; the last part shorter than a step is not flown.
class FlyMoveToCommand : public FlyCommand {
public:
    FlyMoveToCommand(FlyMotion* motion, float tx, float ty) : FlyCommand(motion), tx(tx), ty(ty) {}
    void Start() override;
    void Execute() override;
    int GetFrames() const { return frames; }
    float GetTargetX() const { return tx; }
    float GetTargetY() const { return ty; }

private:
    float tx, ty;
    int frames = 0;
};

// Steps while turning; outside the screen it turns round instead.
class FlyWanderCommand : public FlyCommand {
public:
    FlyWanderCommand(FlyMotion* motion, float turn, int frames) : FlyCommand(motion), turn(turn), frames(frames) {}
    void Execute() override;

private:
    float turn;
    int frames;
};

// Up first, then down until below y 550.
class FlyFallCommand : public FlyCommand {
public:
    static constexpr float kFloor = 550.0f;
    explicit FlyFallCommand(FlyMotion* motion) : FlyCommand(motion) {}
    void Execute() override;

private:
    float v = -15.0f;
};

// Away from the screen centre until outside the screen.
class FlyLeaveCommand : public FlyCommand {
public:
    explicit FlyLeaveCommand(FlyMotion* motion) : FlyCommand(motion) {}
    void Start() override;
    void Execute() override;
};

class FlyStraightCommand : public FlyCommand {
public:
    FlyStraightCommand(FlyMotion* motion, int frames) : FlyCommand(motion), frames(frames) {}
    void Start() override { done = frames <= 0; }
    void Execute() override;

private:
    int frames;
};

class FlyWaitCommand : public FlyCommand {
public:
    explicit FlyWaitCommand(int frames) : frames(frames) {}
    void Start() override { done = frames <= 0; }
    void Execute() override;

private:
    int frames;
};

class FlySetStatusCommand : public FlyCommand {
public:
    FlySetStatusCommand(FlyMotion* motion, int value) : FlyCommand(motion), value(value) {}
    void Start() override {
        motion->status = value;
        done = true;
    }

private:
    int value;
};

class FlySetSpeedCommand : public FlyCommand {
public:
    FlySetSpeedCommand(FlyMotion* motion, float value) : FlyCommand(motion), value(value) {}
    void Start() override {
        motion->speed = value;
        done = true;
    }

private:
    float value;
};

class FlySetAngleCommand : public FlyCommand {
public:
    FlySetAngleCommand(FlyMotion* motion, float value) : FlyCommand(motion), value(value) {}
    void Start() override {
        motion->heading = value;
        done = true;
    }

private:
    float value;
};

class FlySetHittableCommand : public FlyCommand {
public:
    FlySetHittableCommand(FlyMotion* motion, bool value) : FlyCommand(motion), value(value) {}
    void Start() override {
        motion->hittable = value;
        done = true;
    }

private:
    bool value;
};
