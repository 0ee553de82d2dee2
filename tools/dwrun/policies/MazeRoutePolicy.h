#pragma once
// "maze-route": steers the maze hero along the shortest walk to a goal cell. The walker is steered by a
// button held in the second half of a step (a side turn at the next centre) and turns back only at a wall,
// so the walk is searched over (cell, direction) with those moves, from the cell being entered. It knows
// only the cells it has seen on the screen, on a map of its own anchored where it first saw the hero:
// cells not yet seen count as open, and until a goal has been seen it heads for the nearest of them.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <map>
#include <utility>

class MazeRoutePolicy : public MinigamePolicy {
public:
    enum class Turn { kNone, kLeft, kRight };

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    // Puts the cells on the screen on the policy's map and finds the hero on it; false without a hero or
    // any cell in sight.
    bool Locate(const PlayerView& view);

    // What each seen cell looks like: '#' a wall, 'e' a goal, '.' floor.
    std::map<std::pair<int, int>, char> mCells;
    bool mAnchored = false;
    // The hero's position on the policy's map, in map pixels (16 a cell, a cell's centre at 8).
    int mHeroX = 0;
    int mHeroY = 0;
};
