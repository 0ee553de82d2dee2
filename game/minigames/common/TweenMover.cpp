/*
 * Plays a queue of keys for one sprite cell: AddMove appends keys with degrees turned to radians,
 * and Step advances the current key and copies it into the trail history. GetPosition, GetAngle
 * and Draw all read the shown key, which stays the last key once the index has run past the queue.
 */
#include "game/minigames/common/TweenMover.h"

#include "game/minigames/common/CellDraw.h"

void TweenMover::AddMove(int x0, int y0, int x1, int y1, int frames, int angle0, int angle1, int angleFrames) {
    TweenKey key;
    key.x = {x0, x1, frames, 0};
    key.y = {y0, y1, frames, 0};
    key.angle = {static_cast<float>(angle0) * TweenKey::kRadiansPerDegree,
                 static_cast<float>(angle1) * TweenKey::kRadiansPerDegree, angleFrames, 0};
    mKeys.push_back(key);
}

bool TweenMover::IsDone() const {
    // An index set below 0 or past the queue through SetIndex also counts as done.
    return mKeys.empty() || mIndex < 0 || mIndex >= static_cast<int>(mKeys.size());
}

const TweenKey* TweenMover::ShownKey() const {
    if (mKeys.empty())
        return nullptr;
    return IsDone() ? &mKeys.back() : &mKeys[static_cast<std::size_t>(mIndex)];
}

void TweenMover::Step() {
    if (IsDone()) {
        if (!mHistory.empty())
            mHistory.pop_front();
        return;
    }
    TweenKey& key = mKeys[static_cast<std::size_t>(mIndex)];
    key.x.Step();
    key.y.Step();
    key.angle.Step();
    // With the trail off or the mover done, one entry leaves per step, so a full trail of 60 fades
    // within 60 frames.
    if (mTrail) {
        mHistory.push_back(key);
        if (mHistory.size() > kTrailLimit)
            mHistory.pop_front();
    } else if (!mHistory.empty()) {
        mHistory.pop_front();
    }
    // Counters run 1 .. frames - 1 and then wrap, so a 40-frame key moves on at counter 39;
    // AddMove gives x and y the same frames, so their counters match.
    if (key.x.counter == key.x.frames - 1 && key.y.counter == key.y.frames - 1)
        ++mIndex;
}

void TweenMover::GetPosition(int& x, int& y) const {
    const TweenKey* key = ShownKey();
    x = key ? key->x.Value() : 0;
    y = key ? key->y.Value() : 0;
}

float TweenMover::GetAngle() const {
    const TweenKey* key = ShownKey();
    return key ? key->angle.Value() : 0.0f;
}

void TweenMover::Draw() {
    const std::size_t n = mHistory.size();
    // Only every second entry is drawn, oldest first, with alpha rising toward 0.5; with 60
    // entries, entry 58 gets 58 * 0.5 / 61, about 0.48.
    for (std::size_t i = 0; i < n; i += 2) {
        const TweenKey& entry = mHistory[i];
        const float alpha = static_cast<float>(i) * 0.5f / static_cast<float>(n + 1);
        CellDraw::DrawRotatedAlpha(mSurface, static_cast<float>(entry.x.Value()), static_cast<float>(entry.y.Value()),
                                   entry.angle.Value(), alpha);
    }
    if (const TweenKey* key = ShownKey())
        CellDraw::DrawRotated(mSurface, static_cast<float>(key->x.Value()), static_cast<float>(key->y.Value()),
                              key->angle.Value());
}
