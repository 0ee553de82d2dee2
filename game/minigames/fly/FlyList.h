#pragma once
// The flies on the screen in spawn order, moved and drawn by this one object at the flies' priorities, so
// that flies (which draw random numbers while moving) run in one order in every build. A fly added during
// a pass first moves and draws in the next one, as a newly started task would. Main thread only.

#include "engine/task/TovGameObject.h"
#include "game/minigames/fly/FlyBase.h"

#include <memory>
#include <vector>

class FlyList : public TovGameObject {
public:
    FlyList() = default;
    ~FlyList() override;

    void Move() override;
    void Draw() override;

    void Add(std::shared_ptr<FlyBase> fly);
    // The swat over [left, right) x [top, bottom): every hittable fly there is struck at the box's centre;
    // returns how many strikes counted.
    int HitTest(int left, int top, int right, int bottom);
    // Drops the fallen (status 1) and gone (status 2) flies; returns how many had fallen.
    int RemoveFinished();
    void AllLeave();
    void Clear() { flies.clear(); }
    bool IsEmpty() const { return flies.empty(); }
    std::size_t GetCount() const { return flies.size(); }
    FlyBase& GetFly(std::size_t i) const { return *flies[i].fly; }
    // Whether fly i was drawn in the pass just run (a fly added during a pass is not, yet).
    bool WasDrawn(std::size_t i) const { return flies[i].addedAt + 1 < mMoves; }

private:
    struct Entry {
        std::shared_ptr<FlyBase> fly;
        long addedAt;
    };
    std::vector<Entry> flies;
    long mMoves = 0;
};
