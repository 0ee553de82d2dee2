// A map file as the maze game uses it: loaded, then walked from its start cell by the maze hero, turning
// left and right in turn, until the goal or a fixed number of steps.

#include "engine/map/TovQuarterMapFile.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/minigames/maze/MazeWalker.h"

namespace {

constexpr int kMoves = 64 * MazeWalker::kStepFrames;

} // namespace

FuzzVerdict FuzzMazeMap(const std::uint8_t* data, std::size_t size) {
    TovQuarterMapFile map;
    if (map.LoadFromMemory(data, size, "maze.map") != TovMapFile::kLoadOk)
        return FuzzVerdict::kRefused;
    MazeWalker walker;
    walker.SetMap(&map);
    walker.StartWalking();
    for (int i = 0; i < kMoves && !walker.IsAtGoal(); ++i) {
        if (i % (3 * MazeWalker::kStepFrames) == MazeWalker::kStepFrames)
            walker.RequestLeftTurn();
        else if (i % (5 * MazeWalker::kStepFrames) == MazeWalker::kStepFrames)
            walker.RequestRightTurn();
        const MazeWalker::Moved moved = walker.Move();
        int cx = 0, cy = 0;
        walker.GetCell(cx, cy);
        fuzz::Consume(moved.turned, moved.bumped, walker.GetX(), walker.GetY(), cx, cy, walker.GetProgress());
    }
    return FuzzVerdict::kAccepted;
}
