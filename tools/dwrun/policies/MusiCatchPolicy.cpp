#include "tools/dwrun/policies/MusiCatchPolicy.h"

#include "game/minigames/musi/MusiScene.h"
#include "game/minigames/musi/MusiSceneImpl.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// How far ahead the bugs are followed, in passes.
constexpr int kHorizon = 240;
// Half the width within which the net takes a bug (the bug's half width and the net's).
constexpr int kCatchReach = 35;
// Kept between a bad bug and the net's edge, for the pass the catcher moves after the test.
constexpr int kBadMargin = 8;
// Aim this close to a good bug's centre.
constexpr int kGoodMargin = 24;

// The passes in which one bug is low enough for the net, with its x in each.
struct Landing {
    int kind = 0;
    int first = -1;
    std::vector<int> xs;
};

// Follows a bug as it would move untouched; pass 0 is where the catch test of the coming pass sees it.
Landing Follow(const FlyingBug& bug) {
    Landing out;
    out.kind = bug.kind;
    int state = bug.state, x = bug.x, y = bug.y, vx = bug.vx, vy = bug.vy;
    const int top = BugCatcher::kY - 10 - 20;
    const int bottom = BugCatcher::kY + 17 + 20;
    for (int t = 0; t < kHorizon && state != FlyingBug::kGone; ++t) {
        if (y >= top && y <= bottom) {
            if (out.first < 0)
                out.first = t;
            out.xs.push_back(x);
        } else if (out.first >= 0) {
            break;
        }
        x += vx;
        y += vy;
        if (state == FlyingBug::kRising && y < FlyingBug::kTurnY) {
            state = FlyingBug::kFalling;
            vy = bug.fallSpeed;
        } else if (state == FlyingBug::kKnocked) {
            vy += bug.gravity;
        }
        if (y > FlyingBug::kGoneY)
            state = FlyingBug::kGone;
    }
    return out;
}

// The catcher at pass t on its way from x to dest (it moves after each test).
int CatcherAt(int x, int dest, int t) {
    const int step = BugCatcher::kStep * t;
    return dest > x ? std::min(dest, x + step) : std::max(dest, x - step);
}

// A plan's worth: good bugs taken (earlier ones worth more), nothing when a bad bug lands in the net.
long Score(const std::vector<Landing>& landings, int x, int dest) {
    long score = 0;
    for (const Landing& l : landings) {
        bool taken = false;
        for (std::size_t i = 0; i < l.xs.size() && !taken; ++i) {
            const int gap = std::abs(CatcherAt(x, dest, l.first + int(i)) - l.xs[i]);
            taken = l.kind == FlyingBug::kGood ? gap <= kGoodMargin : gap <= kCatchReach + kBadMargin;
        }
        if (!taken)
            continue;
        if (l.kind != FlyingBug::kGood)
            return -1;
        score += 1000 - l.first;
    }
    return score;
}

} // namespace

PolicyMouse MusiCatchPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* musi = dynamic_cast<MusiScene*>(scene);
    if (musi == nullptr || musi->GetImpl() == nullptr)
        return mouse;
    const MusiSceneImpl& game = *musi->GetImpl();
    const int state = game.GetState();
    if (state != MusiSceneImpl::kPlayState && state != MusiSceneImpl::kWindDownState)
        return mouse;
    std::vector<Landing> landings;
    for (const auto& bug : game.GetSpawner().GetBugs()) {
        Landing l = Follow(*bug);
        if (l.first >= 0)
            landings.push_back(std::move(l));
    }
    const int x = game.GetCatcher().x;
    // Every place the catcher can stop at; ties go to the nearest.
    int best = x;
    long bestScore = Score(landings, x, x);
    for (int dest = BugCatcher::kLeftmost; dest <= BugCatcher::kRightmost; dest += BugCatcher::kStep) {
        const long s = Score(landings, x, dest);
        if (s > bestScore || (s == bestScore && std::abs(dest - x) < std::abs(best - x))) {
            best = dest;
            bestScore = s;
        }
    }
    mouse.left = best < x;
    mouse.right = best > x;
    return mouse;
}
