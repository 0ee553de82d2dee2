/*
 * Holds the flies in spawn order, moves and draws them, and applies swats, removals and the
 * end-of-game exit to each fly.
 */
#include "game/minigames/fly/FlyList.h"

#include "engine/util/TovCollision.h"

#include <algorithm>

FlyList::~FlyList() = default;

void FlyList::Move() {
    // By index: nothing adds or removes flies while they move.
    for (std::size_t i = 0; i < flies.size(); ++i)
        if (flies[i].addedAt < mMoves)
            flies[i].fly->Move();
    ++mMoves;
}

void FlyList::Draw() {
    for (const Entry& e : flies)
        if (e.addedAt + 1 < mMoves)
            e.fly->Draw();
}

void FlyList::Add(std::shared_ptr<FlyBase> fly) {
    flies.push_back({std::move(fly), mMoves});
}

int FlyList::HitTest(int left, int top, int right, int bottom) {
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    int hits = 0;
    for (const Entry& e : flies) {
        const FlyMotion& m = e.fly->GetMotion();
        if (!m.hittable || !IsPointInRect(m.x, m.y, float(left), float(top), float(right), float(bottom)))
            continue;
        // OnHit may refuse the strike, as a dodge does; a refused strike is not counted.
        if (e.fly->OnHit(cx, cy))
            ++hits;
    }
    return hits;
}

int FlyList::RemoveFinished() {
    int fallen = 0;
    // Counts the fallen while erasing, and the kept flies stay in order.
    std::erase_if(flies, [&](const Entry& e) {
        const int status = e.fly->GetStatus();
        if (status == FlyMotion::kFallen)
            ++fallen;
        return status == FlyMotion::kFallen || status == FlyMotion::kGone;
    });
    return fallen;
}

void FlyList::AllLeave() {
    for (const Entry& e : flies)
        e.fly->Leave();
}
