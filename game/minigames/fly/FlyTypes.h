#pragma once
// The nine fly types of the spawn file (0-8): how each enters, which animation of "flysys.spr" it shows,
// what it does when idle and how it takes a swat and the end of time. Arguments are the spawn record's
// values from the third on; speeds, positions and targets become floats. Main thread only.

#include "game/minigames/fly/FlyBase.h"

#include <memory>
#include <vector>

// Type 0: from a random edge at speed 3 to a random point, then wanders.
class EdgeWanderFly : public FlyBase {
public:
    int Init() override;

protected:
    void Idle() override { WanderIdle(); }
};

// Type 1: from a random edge at speed 9 to a random point, then roams from point to point.
class EdgeDartFly : public FlyBase {
public:
    int Init() override;

protected:
    void Idle() override { RoamIdle(); }
};

// The types placed by the file: position, speed and a first target.
class PlacedFly : public FlyBase {
public:
    int Init() override;

protected:
    explicit PlacedFly(int animation, int speed, int x, int y);
    int mAnimation = 0;
};

// Type 2.
class WanderFly : public PlacedFly {
public:
    WanderFly(int speed, int x, int y, int tx, int ty);

protected:
    void Idle() override { WanderIdle(); }
};

// Type 3: straight in from outside the screen to 100 pixels inside the edge it came from.
class LineEntryFly : public PlacedFly {
public:
    LineEntryFly(int speed, int x, int y);

protected:
    void Idle() override { WanderIdle(); }
};

// Type 4: to its target, then one long turn.
class CircleWanderFly : public PlacedFly {
public:
    CircleWanderFly(int speed, int x, int y, int tx, int ty, int turnDegrees, int frames);

protected:
    void Idle() override { WanderIdle(); }
};

// Type 5: as type 4, then roams.
class CircleDartFly : public CircleWanderFly {
public:
    using CircleWanderFly::CircleWanderFly;

protected:
    void Idle() override { RoamIdle(); }
};

// Type 6: hops so that |dx| + |dy| = hop, staying inside the screen.
class HopFly : public PlacedFly {
public:
    // Candidates drawn before a hop gives up and flies to a random point instead.
    static constexpr int kHopTries = 64;
    HopFly(int speed, int x, int y, int tx, int ty, int hop);
    int GetHop() const { return hop; }

protected:
    void Idle() override;

private:
    int hop;
};

// Type 7: may dart away from a swat; with d dodges left it dodges with chance (d - 1) / d.
class DodgeFly : public PlacedFly {
public:
    static constexpr float kDodgeSpeed = 10.0f;
    static constexpr int kDodgeFrames = 8;
    DodgeFly(int speed, int x, int y, int tx, int ty, int dodges);
    bool OnHit(int x, int y) override;
    int GetDodges() const { return dodges; }

protected:
    void Idle() override { RoamIdle(); }

private:
    int dodges;
};

struct FlyAfterimage {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    TovSpriteSurfaceBase* surface = nullptr;
    float alphaFrom = 0.0f;
    float alphaTo = 0.0f;
    int alphaFrames = 0;
    int alphaElapsed = 0;

    float Alpha() const;
};

// Type 8: leaves a fading trail, survives its first swat (falls, comes back 1.4 times faster) and makes a
// long show of leaving.
class TrailFly : public PlacedFly {
public:
    static constexpr float kReturnFactor = 1.4f;
    TrailFly(int speed, int x, int y, int tx, int ty, int interval, int length);
    void Draw() override;
    bool OnHit(int x, int y) override;
    void Leave() override;

    int GetLives() const { return lives; }
    int GetTrailLength() const { return trailLength; }
    const std::deque<FlyAfterimage>& GetAfterimages() const { return afterimages; }

protected:
    void Idle() override;

private:
    int lives = 1;
    int trailCountdown;
    int trailInterval;
    int trailLength;
    std::deque<FlyAfterimage> afterimages;
};

// The fly of a type (0-8) with its arguments (missing ones read as 0); null for another type.
std::unique_ptr<FlyBase> CreateFlyOfType(int type, const std::vector<int>& args);
// How many arguments a type takes; -1 for a type outside 0-8.
int FlyArgumentCount(int type);
