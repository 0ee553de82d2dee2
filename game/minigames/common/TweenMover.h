#pragma once
// Moves one sprite cell along a queue of keys, one frame per Step, optionally spinning it and leaving a
// trail of afterimages that fades out one entry per frame once switched off. A key of n frames is shown at
// its counters 1 .. n - 1; the mover goes on to the next key one step before `to` is reached, and a mover
// past its last key keeps showing that key. Main thread only (it draws).

#include "game/minigames/common/TweenKey.h"

#include <deque>
#include <vector>

class TovSpriteSurfaceBase;

class TweenMover {
public:
    static constexpr std::size_t kTrailLimit = 60;

    TweenMover() = default;
    virtual ~TweenMover() = default;

    // Appends a key: x0 -> x1 and y0 -> y1 over frames, angle0 -> angle1 degrees over angleFrames.
    void AddMove(int x0, int y0, int x1, int y1, int frames, int angle0, int angle1, int angleFrames);
    virtual void Step();
    virtual void Draw();
    virtual bool IsDone() const;
    // The shown key's x and y; (0, 0) without keys.
    void GetPosition(int& x, int& y) const;
    // The shown key's angle in radians; 0 without keys.
    float GetAngle() const;

    void SetSurface(TovSpriteSurfaceBase* surface) { mSurface = surface; }
    TovSpriteSurfaceBase* GetSurface() const { return mSurface; }
    void SetTrail(bool on) { mTrail = on; }
    bool GetTrail() const { return mTrail; }
    void SetIndex(int index) { mIndex = index; }
    int GetIndex() const { return mIndex; }
    const std::vector<TweenKey>& GetKeys() const { return mKeys; }
    const std::deque<TweenKey>& GetHistory() const { return mHistory; }

private:
    // The last key when done, else the current one; null without keys.
    const TweenKey* ShownKey() const;

    TovSpriteSurfaceBase* mSurface = nullptr;
    std::vector<TweenKey> mKeys;
    bool mTrail = false;
    std::deque<TweenKey> mHistory;
    int mIndex = 0;
};
