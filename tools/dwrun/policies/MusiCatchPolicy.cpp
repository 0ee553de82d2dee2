#include "tools/dwrun/policies/MusiCatchPolicy.h"

#include "game/minigames/musi/BugCatcher.h"
#include "game/minigames/musi/FlyingBug.h"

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
constexpr int kGoodMargin = 28;
// How far a bug may be from where it was going and still be taken for the same one (a knock turns it).
constexpr int kBugMatchReach = 48;
// A risen bug comes back down where it went up.
constexpr int kRisenMatchReach = 1;
// The fall speed taken for a risen bug before any of its kind was watched falling.
constexpr int kGuessedFall = 5;
// Where the catcher waits when no bug is on its way.
constexpr int kCentre = (BugCatcher::kLeftmost + BugCatcher::kRightmost) / 2;

// The passes in which one bug is low enough for the net, with its x in each.
struct Landing {
    int kind = 0;
    int first = -1;
    std::vector<int> xs;
};

// One pass of a bug left alone: a rising one turns to fall once above the turning line.
MusiCatchPolicy::Track Step(MusiCatchPolicy::Track bug) {
    bug.x += bug.vx;
    bug.y += bug.vy;
    bug.vy += bug.ay;
    if (bug.rising && bug.y < FlyingBug::kTurnY) {
        bug.rising = false;
        bug.vy = bug.fall;
    }
    return bug;
}

// Follows a bug as it would move untouched, from where it was seen at the speed it was seen to move; pass 0
// is where the catch test of the coming pass sees it.
Landing Follow(MusiCatchPolicy::Track bug) {
    Landing out;
    out.kind = bug.kind;
    const int top = BugCatcher::kY - 10 - 20;
    const int bottom = BugCatcher::kY + 17 + 20;
    for (int t = 0; t < kHorizon && bug.y <= FlyingBug::kGoneY; ++t) {
        if (bug.y >= top && bug.y <= bottom) {
            if (out.first < 0)
                out.first = t;
            out.xs.push_back(bug.x);
        } else if (out.first >= 0) {
            break;
        }
        bug = Step(bug);
    }
    return out;
}

// Where and about when the good bugs seen rising will come down, each at the speed its kind was last
// watched to fall.
std::vector<Landing> RisenGood(const std::vector<std::vector<MusiCatchPolicy::Track>>& lists, const int fall[2]) {
    std::vector<Landing> out;
    for (const std::vector<MusiCatchPolicy::Track>& risen : lists) {
        for (MusiCatchPolicy::Track bug : risen) {
            if (bug.kind != FlyingBug::kGood || (bug.rising && bug.sightings < 2))
                continue;
            if (bug.rising)
                bug.fall = fall[bug.kind] > 0 ? fall[bug.kind] : kGuessedFall;
            Landing l = Follow(bug);
            if (l.first >= 0)
                out.push_back(std::move(l));
        }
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
        const int gap = std::abs(CatcherAt(x, dest, l.first) - l.xs.front());
        const bool taken = l.kind == FlyingBug::kGood ? gap <= kGoodMargin : gap <= kCatchReach + kBadMargin;
        if (!taken)
            continue;
        if (l.kind != FlyingBug::kGood)
            return -1;
        score += 1000 - l.first;
    }
    return score;
}

// Whether the catcher, at x at pass t, can stand under a good bug that lands at pass `first`, with this much
// room beside its centre (one margin from where the catcher is, two from under a bug it takes: it takes
// that one on the side of the next).
bool Reaches(int x, int t, const Landing& to, int room) {
    return to.first >= t && std::abs(to.xs.front() - x) - room <= BugCatcher::kStep * (to.first - t);
}

// The good bugs of the longest run the catcher can take one after the other from x (at pass 0): the first
// two of it, each an index into landings, -1 where the run is shorter. Earlier bugs go first among equals.
std::pair<int, int> BestRun(const std::vector<Landing>& landings, int x) {
    std::vector<int> order;
    for (int i = 0; i < int(landings.size()); ++i)
        if (landings[std::size_t(i)].kind == FlyingBug::kGood)
            order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return landings[std::size_t(a)].first < landings[std::size_t(b)].first ||
               (landings[std::size_t(a)].first == landings[std::size_t(b)].first && a < b);
    });
    // Backwards: the longest run from each bug, and the bug after it.
    std::vector<int> length(order.size(), 1), next(order.size(), -1);
    for (int i = int(order.size()) - 1; i >= 0; --i) {
        const Landing& from = landings[std::size_t(order[std::size_t(i)])];
        for (int j = i + 1; j < int(order.size()); ++j) {
            if (Reaches(from.xs.front(), from.first, landings[std::size_t(order[std::size_t(j)])], 2 * kGoodMargin) &&
                length[std::size_t(j)] + 1 > length[std::size_t(i)]) {
                length[std::size_t(i)] = length[std::size_t(j)] + 1;
                next[std::size_t(i)] = j;
            }
        }
    }
    int first = -1;
    for (int i = 0; i < int(order.size()); ++i)
        if (Reaches(x, 0, landings[std::size_t(order[std::size_t(i)])], kGoodMargin) &&
            (first < 0 || length[std::size_t(i)] > length[std::size_t(first)]))
            first = i;
    if (first < 0)
        return {-1, -1};
    const int second = next[std::size_t(first)];
    return {order[std::size_t(first)], second < 0 ? -1 : order[std::size_t(second)]};
}

} // namespace

void MusiCatchPolicy::Watch(const std::vector<PlayerSprite>& bugs) {
    std::vector<Track> seen;
    std::vector<bool> taken(mTracks.size(), false);
    for (const PlayerSprite& b : bugs) {
        Track now;
        now.kind = b.id;
        now.x = b.x;
        now.y = b.y;
        // The same bug one pass on: the nearest of its kind to where it was going.
        const int match = TakeNearestTrack(
            mTracks, taken, now.x, now.y, kBugMatchReach,
            [](const Track& was) {
                return std::pair{was.x + was.vx, was.y + was.vy + was.ay};
            },
            [&now](const Track& was) { return was.kind == now.kind; });
        if (match >= 0) {
            const Track& was = mTracks[std::size_t(match)];
            now.vx = now.x - was.x;
            now.vy = now.y - was.y;
            now.ay = was.sightings >= 2 ? now.vy - was.vy : 0;
            now.sightings = was.sightings + 1;
            // Straight down: a fall as the bugs of its kind come down now (a knocked bug goes aside).
            if (now.vx == 0 && now.vy > 0)
                mFall[now.kind] = now.vy;
        } else {
            // New on the screen: a bug seen rising here comes back down, at the speed of its kind.
            const auto risen = std::find_if(mRisen.begin(), mRisen.end(), [&now](const Track& r) {
                return r.kind == now.kind && std::abs(r.x - now.x) <= kRisenMatchReach;
            });
            if (risen != mRisen.end()) {
                now.vy = risen->rising ? risen->fall : risen->vy;
                now.sightings = now.vy > 0 ? 2 : 1;
                mRisen.erase(risen);
            }
        }
        seen.push_back(now);
    }
    mTracks = std::move(seen);
}

void MusiCatchPolicy::WatchRising(const std::vector<PlayerSprite>& bugs) {
    const auto pass = [this](Track bug) {
        if (bug.rising)
            bug.fall = mFall[bug.kind];
        return Step(bug);
    };
    for (Track& r : mRisen)
        r = pass(r);
    std::erase_if(mRisen, [](const Track& r) { return r.y > FlyingBug::kGoneY || (!r.rising && r.vy <= 0); });
    std::vector<Track> seen;
    std::vector<bool> taken(mRising.size(), false);
    for (const PlayerSprite& b : bugs) {
        Track now;
        now.kind = b.id;
        now.x = b.x;
        now.y = b.y;
        now.rising = true;
        const int match = TakeNearestTrack(
            mRising, taken, now.x, now.y, kBugMatchReach,
            [](const Track& was) {
                return std::pair{was.x, was.y + was.vy};
            },
            [&now](const Track& was) { return was.kind == now.kind; });
        if (match >= 0) {
            now.vy = now.y - mRising[std::size_t(match)].y;
            now.sightings = mRising[std::size_t(match)].sightings + 1;
        }
        seen.push_back(now);
    }
    // Gone from sight going up: above the screen now, a pass on from where it was last seen.
    for (std::size_t i = 0; i < mRising.size(); ++i)
        if (!taken[i] && mRising[i].sightings >= 2)
            mRisen.push_back(pass(mRising[i]));
    mRising = std::move(seen);
}

PolicyMouse MusiCatchPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    const std::vector<PlayerSprite> catcher = SpritesNamed(view, "catcher");
    WatchRising(SpritesNamed(view, "rising-bug"));
    Watch(SpritesNamed(view, "bug"));
    if (catcher.empty())
        return mouse;
    // Only bugs seen falling for two passes have a speed to plan with.
    std::vector<Landing> landings;
    for (const Track& bug : mTracks) {
        if (bug.sightings < 2)
            continue;
        Landing l = Follow(bug);
        if (l.first >= 0)
            landings.push_back(std::move(l));
    }
    const int x = catcher.front().x;
    // The run's first bug, taken from the place under it nearest the second bug where no bad bug lands in the
    // net on the way (places the catcher's steps reach from where it is). The good bugs seen rising take part
    // in the run where they come down; how soon, their kind's speed tells only roughly.
    std::vector<Landing> plan = landings;
    const std::size_t risenFrom = plan.size();
    for (Landing& l : RisenGood({mRising, mRisen}, mFall))
        plan.push_back(std::move(l));
    const auto [first, second] = BestRun(plan, x);
    if (first >= 0) {
        const int under = plan[std::size_t(first)].xs.front();
        const int toward = second >= 0 ? plan[std::size_t(second)].xs.front() : under;
        const bool risen = std::size_t(first) >= risenFrom;
        int dest = -1;
        for (int d = x - (x - BugCatcher::kLeftmost) / BugCatcher::kStep * BugCatcher::kStep;
             d <= BugCatcher::kRightmost; d += BugCatcher::kStep) {
            // On the way to a bug still to come down, no bad bug may land in the net; a falling one to take
            // must be taken there.
            const long score = Score(landings, x, d);
            if (std::abs(d - under) <= kGoodMargin && (risen ? score >= 0 : score > 0) &&
                (dest < 0 || std::abs(d - toward) < std::abs(dest - toward)))
                dest = d;
        }
        if (dest >= 0) {
            mouse.left = dest < x;
            mouse.right = dest > x;
            return mouse;
        }
    }
    // Nothing to take: back to the middle, the nearest place to where the next bug may come.
    if (first < 0 && x != kCentre && Score(landings, x, kCentre) >= 0) {
        mouse.left = kCentre < x;
        mouse.right = kCentre > x;
        return mouse;
    }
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
