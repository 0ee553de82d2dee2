#pragma once
// "maze-route": steers the maze hero along the shortest walk to a goal cell. The walker is steered by a
// button held in the second half of a step (a side turn at the next centre) and turns back only at a wall,
// so the walk is searched over (cell, direction) with those moves, from the cell being entered.

#include "tools/dwrun/policies/MinigamePolicy.h"

class MazeRoutePolicy : public MinigamePolicy {
public:
    enum class Turn { kNone, kLeft, kRight };

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;
};
