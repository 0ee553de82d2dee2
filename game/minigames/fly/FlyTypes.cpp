/*
 * Builds a fly from a spawn record's type and arguments and holds each type's entry, idle and hit
 * behaviour. Constructors and Init set position and speed before queueing a first move. A MoveTo
 * pushed on an empty queue starts at once and counts its frames from the current speed. TrailFly
 * keeps fading afterimages captured in its Idle. DodgeFly and TrailFly replace a strike with a
 * queued escape while dodges or lives remain.
 */
#include "game/minigames/fly/FlyTypes.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Arguments each type 0-8 needs, indexed by type.
constexpr int kArgumentCounts[9] = {0, 0, 5, 3, 7, 7, 6, 6, 8};
constexpr float kLeaveTurn = 0.13962634f; // 8 degrees a frame

float F(int v) {
    return static_cast<float>(v);
}

} // namespace

int EdgeWanderFly::Init() {
    LoadSprite(0);
    EnterFromEdge();
    // Set before MoveTo: the move starts at once, and at speed 0 it would last no frames and be
    // dropped.
    motion.speed = 3.0f;
    // This entry's first target draws y before x.
    const float y = static_cast<float>(TovRandom::Next() % 480u);
    const float x = static_cast<float>(TovRandom::Next() % 640u);
    MoveTo(x, y);
    return 0;
}

int EdgeDartFly::Init() {
    LoadSprite(0);
    EnterFromEdge();
    motion.speed = 9.0f;
    MoveToRandom();
    return 0;
}

PlacedFly::PlacedFly(int animation, int speed, int x, int y) : mAnimation(animation) {
    motion.speed = F(speed);
    motion.x = F(x);
    motion.y = F(y);
}

int PlacedFly::Init() {
    LoadSprite(mAnimation);
    return 0;
}

WanderFly::WanderFly(int speed, int x, int y, int tx, int ty) : PlacedFly(0, speed, x, y) {
    MoveTo(F(tx), F(ty));
}

LineEntryFly::LineEntryFly(int speed, int x, int y) : PlacedFly(4, speed, x, y) {
    // Heads in from the side it starts beyond; for example, (-30, 200) goes to (100, 200). Every
    // other start, including one on the screen, goes to y 380.
    if (x < 0)
        MoveTo(100.0f, F(y));
    else if (x > 640)
        MoveTo(540.0f, F(y));
    else if (y < 0)
        MoveTo(F(x), 100.0f);
    else
        MoveTo(F(x), 380.0f);
}

CircleWanderFly::CircleWanderFly(int speed, int x, int y, int tx, int ty, int turnDegrees, int frames)
    : PlacedFly(4, speed, x, y) {
    MoveTo(F(tx), F(ty));
    // The per-frame turn is given in degrees, so 6 becomes about 0.105.
    Wander(frames, F(turnDegrees) * kFlyDegree);
}

HopFly::HopFly(int speed, int x, int y, int tx, int ty, int hop) : PlacedFly(5, speed, x, y), hop(std::max(hop, 0)) {
    MoveTo(F(tx), F(ty));
}

void HopFly::Idle() {
    if (!queue.empty())
        return;
    for (int i = 0; i < kHopTries; ++i) {
        // c and across add up to hop. With hop 100 and c 30, the try lands 70 across and 30 up or
        // down; from x 600, a move to 670 is refused and another try is drawn.
        const int c = hop > 0 ? static_cast<int>(TovRandom::Next() % static_cast<std::uint32_t>(hop)) : 0;
        const float across = F(hop - c);
        const float x = (TovRandom::Next() % 2u == 0) ? motion.x + across : motion.x - across;
        const float y = (TovRandom::Next() % 2u == 0) ? motion.y + F(c) : motion.y - F(c);
        // Strict bounds, so a hop onto the border is refused.
        if (x > 0.0f && x < 640.0f && y > 0.0f && y < 480.0f) {
            MoveTo(x, y);
            return;
        }
    }
    // No hop lands inside (hop 0 on the border, or far outside): fly back in instead of searching for ever.
    MoveToRandom();
}

DodgeFly::DodgeFly(int speed, int x, int y, int tx, int ty, int dodges)
    : PlacedFly(6, speed, x, y), dodges(std::max(dodges, 0)) {
    MoveTo(F(tx), F(ty));
}

bool DodgeFly::OnHit(int x, int y) {
    ClearQueue();
    if (motion.status == FlyMotion::kAlive && dodges != 0 &&
        TovRandom::Next() % static_cast<std::uint32_t>(dodges) != 0) {
        // Saved now, because with the queue just cleared the next two setters apply at once. The
        // straight flight keeps the current heading, and the old speed and hittability return when
        // it ends.
        const float speed = motion.speed;
        SetHittable(false);
        SetSpeed(kDodgeSpeed);
        FlyStraight(kDodgeFrames);
        SetSpeed(speed);
        SetHittable(true);
        --dodges;
        return false;
    }
    return FlyBase::OnHit(x, y);
}

float FlyAfterimage::Alpha() const {
    if (alphaElapsed <= 0)
        return alphaFrom;
    if (alphaElapsed >= alphaFrames)
        return alphaTo;
    // Linear fade; at elapsed 5 of 10 it returns the midpoint of alphaFrom and alphaTo.
    return alphaFrom + (alphaTo - alphaFrom) * F(alphaElapsed) / F(alphaFrames);
}

TrailFly::TrailFly(int speed, int x, int y, int tx, int ty, int interval, int length)
    : PlacedFly(7, speed, x, y), trailCountdown(std::max(interval, 0)), trailInterval(std::max(interval, 0)),
      trailLength(std::max(length, 0)) {
    MoveTo(F(tx), F(ty));
}

void TrailFly::Idle() {
    // Ages every afterimage each living frame, including frames where the queue is busy.
    for (FlyAfterimage& image : afterimages)
        ++image.alphaElapsed;
    if (trailCountdown == 0) {
        FlyAfterimage image;
        image.x = motion.x;
        image.y = motion.y;
        image.rotation = motion.heading - kFlyPi / 2.0f;
        image.surface = sprite.GetCurrentSurface();
        // In 64 bits: both factors may be as long as a level; a fade longer than an int shows no difference.
        const std::int64_t frames = std::int64_t{trailInterval} * trailLength;
        if (frames != 0) {
            image.alphaFrom = 0.5f;
            image.alphaFrames = static_cast<int>(std::min<std::int64_t>(frames, std::numeric_limits<int>::max()));
        }
        afterimages.push_front(image);
        // The newest image sits at the front and the oldest drops off the back. A trailLength of 0
        // removes each image as soon as it is added.
        if (static_cast<int>(afterimages.size()) > trailLength)
            afterimages.pop_back();
        trailCountdown = trailInterval;
    } else {
        --trailCountdown;
    }
    if (!queue.empty())
        return;
    // Even lives, or a fly off the screen, roam to random points; odd lives wander in place.
    if (lives % 2 == 0 || !motion.IsInside())
        MoveToRandom();
    else
        WanderIdle();
}

void TrailFly::Draw() {
    for (const FlyAfterimage& image : afterimages)
        CellDraw::DrawRotatedAlpha(image.surface, image.x, image.y, image.rotation, image.Alpha());
    FlyBase::Draw();
}

bool TrailFly::OnHit(int x, int y) {
    ClearQueue();
    if (lives == 0)
        return FlyBase::OnHit(x, y);
    --lives;
    SetHittable(false);
    Fall();
    // The reduced speed is computed from the speed at the strike. The random target is also drawn
    // now, while MoveTo counts its frames only when it reaches the front at that speed.
    SetSpeed(motion.speed * kReturnFactor);
    MoveToRandom();
    SetHittable(true);
    return true;
}

void TrailFly::Leave() {
    ClearQueue();
    // A longer trail for the exit path; the interval is unchanged.
    trailLength = 60;
    SetSpeed(20.0f);
    MoveTo(320.0f, 440.0f);
    MoveTo(550.0f, 280.0f);
    Wander(30, kLeaveTurn);
    SetAngle(kFlyPi / 2.0f);
    Wander(30, kLeaveTurn);
    MoveTo(320.0f, 440.0f);
    SetHittable(false);
    SetAngle(kFlyPi / 2.0f);
    Wait(20);
    MoveTo(320.0f, 0.0f);
    FlyOff();
    SetStatus(FlyMotion::kGone);
    // Set after queueing, so a strike before SetHittable(false) takes effect falls through the
    // base OnHit, and that clears this exit.
    lives = 0;
}

int FlyArgumentCount(int type) {
    return type >= 0 && type <= 8 ? kArgumentCounts[type] : -1;
}

std::unique_ptr<FlyBase> CreateFlyOfType(int type, const std::vector<int>& args) {
    // Missing arguments read as 0.
    auto a = [&](std::size_t i) { return i < args.size() ? args[i] : 0; };
    switch (type) {
    case 0:
        return std::make_unique<EdgeWanderFly>();
    case 1:
        return std::make_unique<EdgeDartFly>();
    case 2:
        return std::make_unique<WanderFly>(a(0), a(1), a(2), a(3), a(4));
    case 3:
        return std::make_unique<LineEntryFly>(a(0), a(1), a(2));
    case 4:
        return std::make_unique<CircleWanderFly>(a(0), a(1), a(2), a(3), a(4), a(5), a(6));
    case 5:
        return std::make_unique<CircleDartFly>(a(0), a(1), a(2), a(3), a(4), a(5), a(6));
    case 6:
        return std::make_unique<HopFly>(a(0), a(1), a(2), a(3), a(4), a(5));
    case 7:
        return std::make_unique<DodgeFly>(a(0), a(1), a(2), a(3), a(4), a(5));
    case 8:
        // The sixth argument has no effect.
        return std::make_unique<TrailFly>(a(0), a(1), a(2), a(3), a(4), a(6), a(7));
    default:
        return nullptr;
    }
}
