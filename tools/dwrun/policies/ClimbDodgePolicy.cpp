#include "tools/dwrun/policies/ClimbDodgePolicy.h"

#include "game/minigames/climb/ClimbHero.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Track = ClimbDodgePolicy::Track;

constexpr int kHeroTop = ClimbHero::kY - 30;
constexpr int kHeroBottom = ClimbHero::kY + 30;
// Half the height of an object.
constexpr int kHalfHeight = 50;
// Frames a lane change takes, with a little room.
constexpr int kChangeFrames = 14;
// Height apart of the objects of one wave at most (they start up to 29 pixels apart), with room; waves are
// some 350 pixels apart.
constexpr int kWaveSpread = 40;
// Farther than this in one pass an object is not the one seen there before.
constexpr int kObjectMatchReach = 40;
// The fall guessed before any has been watched: as fast as any level gets.
constexpr float kFirstGuess = 10.0f;
// Passes after which a click that has not moved the hero counts as lost.
constexpr int kMoveStartPasses = 2;

bool OnLane(int x) {
    return x == ClimbHero::kLeftLane || x == ClimbHero::kCentreLane || x == ClimbHero::kRightLane;
}

// An object's fall a pass: as watched, else that of the same wave's other object, else the fastest seen.
float SpeedOf(const Track& o, const std::vector<Track>& all, float fastest) {
    if (o.Speed() > 0.0f)
        return o.Speed();
    for (const Track& other : all)
        if (other.Speed() > 0.0f && std::abs(other.y - o.y) <= kWaveSpread)
            return other.Speed();
    return fastest > 0.0f ? fastest : kFirstGuess;
}

// The objects that have not yet passed the hero.
std::vector<Track> Ahead(const std::vector<Track>& tracks) {
    std::vector<Track> out;
    for (const Track& o : tracks)
        if (o.y - kHalfHeight <= kHeroBottom)
            out.push_back(o);
    return out;
}

// The lane the next wave to arrive leaves free; 0 when no wave is coming or the wave's second object has
// not come into view. A wave's objects start up to 29 pixels apart, so one of them may have passed the hero
// while the other has not: the wave is told by height among all objects seen, passed or not.
int FreeLane(const std::vector<Track>& ahead, const std::vector<Track>& seen) {
    if (ahead.empty())
        return 0;
    int lowest = ahead.front().y;
    for (const Track& o : ahead)
        lowest = std::max(lowest, o.y);
    bool used[3] = {};
    int count = 0;
    for (const Track& o : seen) {
        if (o.y < lowest - kWaveSpread || o.y > lowest + kWaveSpread)
            continue;
        const int lane = (o.x - ClimbHero::kLeftLane) / 100;
        if (lane >= 0 && lane < 3 && !used[lane]) {
            used[lane] = true;
            ++count;
        }
    }
    if (count < 2)
        return 0;
    for (int i = 0; i < 3; ++i)
        if (!used[i])
            return ClimbHero::kLeftLane + 100 * i;
    return 0;
}

// Nothing in the lane touches the hero's rows during the next few frames.
bool SafeLane(const std::vector<Track>& ahead, const std::vector<Track>& seen, float fastest, int lane) {
    for (const Track& o : ahead) {
        if (o.x != lane)
            continue;
        const float top = float(o.y - kHalfHeight);
        const float bottom = float(o.y + kHalfHeight) + SpeedOf(o, seen, fastest) * kChangeFrames;
        if (bottom >= kHeroTop && top <= kHeroBottom)
            return false;
    }
    return true;
}

} // namespace

void ClimbDodgePolicy::Watch(const std::vector<PlayerSprite>& objects, int pass) {
    std::vector<Track> seen;
    std::vector<bool> taken(mTracks.size(), false);
    for (const PlayerSprite& s : objects) {
        Track now;
        now.x = s.x;
        now.y = now.firstY = s.y;
        now.firstPass = now.lastPass = pass;
        // The same object a little lower in its lane (objects of one lane are waves apart).
        for (std::size_t i = 0; i < mTracks.size(); ++i) {
            const Track& was = mTracks[i];
            if (taken[i] || was.x != s.x || s.y < was.y || s.y - was.y > kObjectMatchReach * (pass - was.lastPass))
                continue;
            taken[i] = true;
            now.firstY = was.firstY;
            now.firstPass = was.firstPass;
            mFastest = std::max(mFastest, now.Speed());
            break;
        }
        seen.push_back(now);
    }
    mTracks = std::move(seen);
}

bool ClimbDodgePolicy::MoveDone(int heroX, int pass) {
    if (mMoveTo == 0)
        return OnLane(heroX);
    // A click can take a frame to show; one that never moved the hero was lost.
    if (heroX == mMoveTo || (heroX == mMoveFrom && pass - mMovePass > kMoveStartPasses))
        mMoveTo = 0;
    return mMoveTo == 0 && OnLane(heroX);
}

PolicyMouse ClimbDodgePolicy::Play(int pass, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    Watch(SpritesNamed(view, "object"), pass);
    const std::vector<PlayerSprite> hero = SpritesNamed(view, "hero");
    if (mPressed || hero.empty()) {
        mPressed = false;
        return mouse;
    }
    const int x = hero.front().x;
    if (!MoveDone(x, pass))
        return mouse;
    const std::vector<Track> ahead = Ahead(mTracks);
    const int target = FreeLane(ahead, mTracks);
    if (target == 0 || target == x)
        return mouse;
    const int next = x + (target > x ? 100 : -100);
    if (!SafeLane(ahead, mTracks, mFastest, next))
        return mouse;
    (target > x ? mouse.right : mouse.left) = true;
    mPressed = true;
    mMoveFrom = x;
    mMoveTo = next;
    mMovePass = pass;
    return mouse;
}
