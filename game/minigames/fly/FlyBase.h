#pragma once
// A fly of the fly-swatting game: a sprite, a motion record and a queue of movement commands. Each frame
// it runs the front command (several may finish in one frame, setters finish at once), then, while it is
// alive, its type's idle behaviour queues more. A swat and the end of the game's time push commands too.
// The fly list moves and draws every fly in spawn order (flies draw random numbers while moving, so the
// order must not depend on where a fly lives in memory). Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/minigames/fly/FlyCommand.h"

#include <deque>
#include <memory>

class FlyBase {
public:
    static constexpr const char* kSheet = "flysys.spr";

    FlyBase() = default;
    virtual ~FlyBase() = default;
    FlyBase(const FlyBase&) = delete;
    FlyBase& operator=(const FlyBase&) = delete;

    // Loads the sheet on the type's animation; types 0 and 1 also choose their entry. Returns 0.
    virtual int Init() { return 0; }
    virtual void Move();
    virtual void Draw();
    // Struck by a swat centred at (x, y): true when the strike counts.
    virtual bool OnHit(int x, int y);
    // The game's time is up: off the screen.
    virtual void Leave();

    // An empty queue starts the command at once and drops it when that finished it.
    void PushCommand(std::shared_ptr<FlyCommand> command);
    void ClearQueue() { queue.clear(); }
    void MoveTo(float tx, float ty);
    void Wander(int frames, float turn);
    void Fall();
    void FlyOff();
    void FlyStraight(int frames);
    void Wait(int frames);
    void SetStatus(int value);
    void SetSpeed(float value);
    void SetAngle(float value);
    void SetHittable(bool value);

    FlyMotion& GetMotion() { return motion; }
    const FlyMotion& GetMotion() const { return motion; }
    std::size_t GetQueueSize() const { return queue.size(); }
    const FlyCommand* GetFront() const { return queue.empty() ? nullptr : queue.front().get(); }
    int GetStatus() const { return motion.status; }
    bool IsHittable() const { return motion.hittable; }
    const TovSprite& GetSprite() const { return sprite; }

protected:
    virtual void Idle() = 0;
    void LoadSprite(int animation);
    // The shared idles.
    void WanderIdle();
    void RoamIdle();
    void MoveToRandom();
    // Enters from a random screen edge (x -50/690 or y -50/530).
    void EnterFromEdge();

    TovSprite sprite;
    std::deque<std::shared_ptr<FlyCommand>> queue;
    FlyMotion motion;
};
