#include "tools/dwrun/policies/MazeRoutePolicy.h"

#include "game/minigames/common/QuarterField.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

using Turn = MazeRoutePolicy::Turn;
using QuarterField::kCellPixels;

// The walker's own left and right of each direction (1 -x, 2 -y, 3 +x, 4 +y), as the walker turns.
constexpr int kLeftOf[5] = {0, QuarterField::kPlusY, QuarterField::kMinusX, QuarterField::kMinusY,
                            QuarterField::kPlusX};
constexpr int kRightOf[5] = {0, QuarterField::kMinusY, QuarterField::kPlusX, QuarterField::kPlusY,
                             QuarterField::kMinusX};
// The policy's map puts the first cell it sees here, so that every cell it meets has a positive place.
constexpr int kAnchorCell = 1024;
// Larger known areas are not searched.
constexpr int kMaxCells = 256 * 256;

struct Arrival {
    int cx;
    int cy;
    int direction;
};

// The seen cells as the search uses them: a cell not seen is open and, while no goal has been seen, the
// place to go. The search stays within one cell of what has been seen.
class KnownMaze {
public:
    explicit KnownMaze(const std::map<std::pair<int, int>, char>& cells) : mCells(cells) {
        for (const auto& [cell, look] : cells) {
            mLeft = std::min(mLeft, cell.first - 1);
            mTop = std::min(mTop, cell.second - 1);
            mRight = std::max(mRight, cell.first + 1);
            mBottom = std::max(mBottom, cell.second + 1);
            mGoalSeen = mGoalSeen || look == 'e';
        }
    }
    int Width() const { return mRight - mLeft + 1; }
    int Height() const { return mBottom - mTop + 1; }
    bool Inside(int cx, int cy) const { return cx >= mLeft && cx <= mRight && cy >= mTop && cy <= mBottom; }
    bool Blocked(int cx, int cy) const { return !Inside(cx, cy) || Look(cx, cy) == '#'; }
    bool Target(int cx, int cy) const { return mGoalSeen ? Look(cx, cy) == 'e' : Look(cx, cy) == '?'; }
    std::size_t Index(const Arrival& a) const {
        return (static_cast<std::size_t>(a.cy - mTop) * std::size_t(Width()) + std::size_t(a.cx - mLeft)) * 4 +
               static_cast<std::size_t>(a.direction - 1);
    }

private:
    char Look(int cx, int cy) const {
        const auto it = mCells.find({cx, cy});
        return it == mCells.end() ? '?' : it->second;
    }

    const std::map<std::pair<int, int>, char>& mCells;
    int mLeft = kAnchorCell * 2, mTop = kAnchorCell * 2, mRight = 0, mBottom = 0;
    bool mGoalSeen = false;
};

bool Open(const KnownMaze& maze, int direction, int cx, int cy) {
    QuarterField::Step(direction, cx, cy);
    return !maze.Blocked(cx, cy);
}

// The direction the walker leaves a centre in with this turn held before it; -1 when the turn cannot be
// taken there (the walker would drop the request and go as without one).
int Leave(const KnownMaze& maze, const Arrival& at, Turn turn) {
    if (turn != Turn::kNone) {
        const int side = turn == Turn::kLeft ? kLeftOf[at.direction] : kRightOf[at.direction];
        return Open(maze, side, at.cx, at.cy) ? side : -1;
    }
    return Open(maze, at.direction, at.cx, at.cy) ? at.direction : QuarterField::Opposite(at.direction);
}

// The turn to hold for the centre `from`, the first move of a shortest walk to a target; none without a way.
Turn FirstTurn(const KnownMaze& maze, const Arrival& from) {
    if (!maze.Inside(from.cx, from.cy) || maze.Width() * maze.Height() > kMaxCells || from.direction < 1 ||
        from.direction > 4)
        return Turn::kNone;
    std::vector<bool> seen(std::size_t(maze.Width()) * std::size_t(maze.Height()) * 4, false);
    std::deque<std::pair<Arrival, Turn>> queue{{from, Turn::kNone}};
    seen[maze.Index(from)] = true;
    bool first = true;
    while (!queue.empty()) {
        const auto [at, firstTurn] = queue.front();
        queue.pop_front();
        if (maze.Target(at.cx, at.cy))
            return firstTurn;
        for (const Turn turn : {Turn::kNone, Turn::kLeft, Turn::kRight}) {
            const int direction = Leave(maze, at, turn);
            if (direction < 0)
                continue;
            Arrival next{at.cx, at.cy, direction};
            QuarterField::Step(direction, next.cx, next.cy);
            if (!maze.Inside(next.cx, next.cy) || seen[maze.Index(next)])
                continue;
            seen[maze.Index(next)] = true;
            queue.push_back({next, first ? turn : firstTurn});
        }
        first = false;
    }
    return Turn::kNone;
}

// The hero's place in map pixels from a cell's centre, from where the two are drawn: a step along +x moves
// a figure (2, -1) screen pixels, a step along +y (2, 1).
std::pair<int, int> HeroFromCell(const PlayerSprite& hero, const PlayerSprite& cell) {
    const int across = (hero.x - cell.x) / 2; // (u + v)
    const int down = hero.y - cell.y;         // (v - u)
    return {(across - down) / 2, (across + down) / 2};
}

// How far into the current step the hero is, seen from his place in his cell: more than half way once he is
// in the cell he enters and short of its centre.
bool InSecondHalf(int x, int y, int direction) {
    const int bx = x % kCellPixels - kCellPixels / 2;
    const int by = y % kCellPixels - kCellPixels / 2;
    switch (direction) {
    case QuarterField::kMinusX:
        return bx >= 1 && bx <= 7;
    case QuarterField::kPlusX:
        return bx >= -7 && bx <= -1;
    case QuarterField::kMinusY:
        return by >= 1 && by <= 7;
    case QuarterField::kPlusY:
        return by >= -7 && by <= -1;
    default:
        return false;
    }
}

} // namespace

bool MazeRoutePolicy::Locate(const PlayerView& view) {
    const std::vector<PlayerSprite> heroes = SpritesNamed(view, "hero");
    if (heroes.empty())
        return false;
    const PlayerSprite& hero = heroes.front();
    std::vector<std::pair<PlayerSprite, char>> cells;
    for (const PlayerSprite& s : view.sprites) {
        if (s.name == "wall" || s.name == "goal" || s.name == "floor")
            cells.emplace_back(s, s.name == "wall" ? '#' : s.name == "goal" ? 'e' : '.');
    }
    if (cells.empty())
        return false;
    // The cell drawn nearest the hero places him: where he first stood, at its anchor; later, a pixel or so
    // from where he was.
    const auto nearest = std::min_element(cells.begin(), cells.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first.x - hero.x) + std::abs(a.first.y - hero.y) <
               std::abs(b.first.x - hero.x) + std::abs(b.first.y - hero.y);
    });
    const auto [u, v] = HeroFromCell(hero, nearest->first);
    int centreX = kAnchorCell * kCellPixels + kCellPixels / 2;
    int centreY = centreX;
    if (mAnchored) {
        centreX = (mHeroX - u) / kCellPixels * kCellPixels + kCellPixels / 2;
        centreY = (mHeroY - v) / kCellPixels * kCellPixels + kCellPixels / 2;
    }
    mHeroX = centreX + u;
    mHeroY = centreY + v;
    mAnchored = true;
    for (const auto& [sprite, look] : cells) {
        const auto [du, dv] = HeroFromCell(hero, sprite);
        mCells[{(mHeroX - du) / kCellPixels, (mHeroY - dv) / kCellPixels}] = look;
    }
    return true;
}

PolicyMouse MazeRoutePolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    if (!Locate(view))
        return mouse;
    const int direction = SpritesNamed(view, "hero").front().id;
    // A request counts only in a step's second half, when the walker already stands in the cell it enters.
    if (!InSecondHalf(mHeroX, mHeroY, direction))
        return mouse;
    const Arrival at{mHeroX / kCellPixels, mHeroY / kCellPixels, direction};
    const Turn turn = FirstTurn(KnownMaze(mCells), at);
    mouse.left = turn == Turn::kLeft;
    mouse.right = turn == Turn::kRight;
    return mouse;
}
