#pragma once
// The maze hero's walk, without drawing: one map pixel per frame from cell centre to cell centre; at each
// centre the goal, a pending turn and a wall ahead are looked at, in that order. The player only steers:
// while a button is held in the second half of a step, the next side opening is remembered as the turn to
// take at the next centre. Plain logic.

class TovQuarterMapFile;

class MazeWalker {
public:
    static constexpr int kStepFrames = 16;

    // What a Move did that the figure shows or sounds.
    struct Moved {
        bool turned = false; // a pending turn was taken
        bool bumped = false; // a wall ahead: turned back
        bool facingChanged = false;
        bool reachedGoal = false;
    };

    // Stores the map and stands on the centre of its start cell, facing -y, not walking.
    void SetMap(const TovQuarterMapFile* map);
    Moved Move();
    void StartWalking() { mWalking = true; }
    void StopWalking() { mWalking = false; }
    void RequestLeftTurn();
    void RequestRightTurn();

    int GetX() const { return mX; }
    int GetY() const { return mY; }
    int GetDirection() const { return mDirection; }
    int GetPendingTurn() const { return mPendingTurn; }
    bool IsWalking() const { return mWalking; }
    bool IsAtGoal() const { return mAtGoal; }
    int GetStepCounter() const { return mStepCounter; }
    // How far the current step has come, 0..15.
    int GetProgress() const;
    void GetCell(int& cx, int& cy) const;
    const TovQuarterMapFile* GetMap() const { return mMap; }

    // Tests place the walker directly.
    void Place(int x, int y, int direction, int stepCounter);

private:
    static int StepValue(int counter);
    // The side cell and the turn for a left (or right) request; no turn when the side is blocked.
    void RequestTurn(bool left);

    const TovQuarterMapFile* mMap = nullptr;
    int mX = 0;
    int mY = 0;
    int mStepCounter = 0;
    int mDirection = 2;
    int mPendingTurn = 0;
    bool mWalking = false;
    bool mAtGoal = false;
};
