#include "tools/dwrun/policies/MazeRoutePolicy.h"

#include "engine/map/TovQuarterMapFile.h"
#include "game/minigames/common/QuarterField.h"
#include "game/minigames/maze/MazeScene.h"
#include "game/minigames/maze/MazeSceneImpl.h"

#include <array>
#include <deque>
#include <vector>

namespace {

using Turn = MazeRoutePolicy::Turn;

// The walker's own left and right of each direction (1 -x, 2 -y, 3 +x, 4 +y), as the walker turns.
constexpr int kLeftOf[5] = {0, QuarterField::kPlusY, QuarterField::kMinusX, QuarterField::kMinusY,
                            QuarterField::kPlusX};
constexpr int kRightOf[5] = {0, QuarterField::kMinusY, QuarterField::kPlusX, QuarterField::kPlusY,
                             QuarterField::kMinusX};
constexpr int kMaxCells = 256 * 256;

struct Arrival {
    int cx;
    int cy;
    int direction;
};

bool Open(const TovQuarterMapFile& map, int direction, int cx, int cy) {
    QuarterField::Step(direction, cx, cy);
    return !QuarterField::IsWalkBlocked(map, cx, cy);
}

// The direction the walker leaves a centre in with this turn held before it; -1 when the turn cannot be
// taken there (the walker would drop the request and go as without one).
int Leave(const TovQuarterMapFile& map, const Arrival& at, Turn turn) {
    if (turn != Turn::kNone) {
        const int side = turn == Turn::kLeft ? kLeftOf[at.direction] : kRightOf[at.direction];
        return Open(map, side, at.cx, at.cy) ? side : -1;
    }
    return Open(map, at.direction, at.cx, at.cy) ? at.direction : QuarterField::Opposite(at.direction);
}

// The turn to hold for the centre `from`, the first move of a shortest walk to a goal; none without a way.
Turn FirstTurn(const TovQuarterMapFile& map, const Arrival& from) {
    const int width = map.GetWidth();
    const int height = map.GetHeight();
    if (width <= 0 || height <= 0 || width * height > kMaxCells || from.direction < 1 || from.direction > 4)
        return Turn::kNone;
    auto index = [&](const Arrival& a) {
        return (static_cast<std::size_t>(a.cy) * width + a.cx) * 4 + static_cast<std::size_t>(a.direction - 1);
    };
    std::vector<bool> seen(static_cast<std::size_t>(width) * height * 4, false);
    std::deque<std::pair<Arrival, Turn>> queue{{from, Turn::kNone}};
    seen[index(from)] = true;
    bool first = true;
    while (!queue.empty()) {
        const auto [at, firstTurn] = queue.front();
        queue.pop_front();
        if (QuarterField::IsGoal(map, at.cx, at.cy))
            return firstTurn;
        for (const Turn turn : {Turn::kNone, Turn::kLeft, Turn::kRight}) {
            const int direction = Leave(map, at, turn);
            if (direction < 0)
                continue;
            Arrival next{at.cx, at.cy, direction};
            QuarterField::Step(direction, next.cx, next.cy);
            if (next.cx < 0 || next.cy < 0 || next.cx >= width || next.cy >= height || seen[index(next)])
                continue;
            seen[index(next)] = true;
            queue.push_back({next, first ? turn : firstTurn});
        }
        first = false;
    }
    return Turn::kNone;
}

} // namespace

PolicyMouse MazeRoutePolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    auto* maze = dynamic_cast<MazeScene*>(scene);
    MazeSceneImpl* game = maze != nullptr ? maze->GetImpl() : nullptr;
    if (game == nullptr)
        return mouse;
    const MazeWalker& walker = game->GetHero().GetWalker();
    // A request counts only in a step's second half, when the walker already stands in the cell it enters.
    if (!walker.IsWalking() || walker.GetProgress() <= 8)
        return mouse;
    Arrival at{0, 0, walker.GetDirection()};
    walker.GetCell(at.cx, at.cy);
    const Turn turn = FirstTurn(game->GetMap(), at);
    mouse.left = turn == Turn::kLeft;
    mouse.right = turn == Turn::kRight;
    return mouse;
}
