#pragma once
// The maze hero on the field: the walk (MazeWalker) with the figure "cs999at.txt" turned to his direction,
// the turn and bump sounds, and his point on the screen recomputed every frame. Main thread only.

#include "engine/sprite/TovSpriteTable.h"
#include "game/minigames/common/FieldObject.h"
#include "game/minigames/maze/MazeWalker.h"

class MinigameAudio;
class TovQuarterMapFile;

class MazeHero : public FieldObject {
public:
    static constexpr const char* kFigureFile = "cs999at.txt";

    void Load();
    void SetMap(const TovQuarterMapFile* map);
    void SetSounds(MinigameAudio* audio, int turnSound, int bumpSound) {
        mAudio = audio;
        mTurnSound = turnSound;
        mBumpSound = bumpSound;
    }
    void SetFacing(int direction, bool walking);
    void StartWalking();
    void StopWalking();
    void RequestLeftTurn() { mWalker.RequestLeftTurn(); }
    void RequestRightTurn() { mWalker.RequestRightTurn(); }
    void UpdateScreenPosition();

    void GetScreenPosition(int& x, int& y) const override {
        x = mScreenX;
        y = mScreenY;
    }
    void Move() override;
    void Draw(int x, int y) override;
    void GetRect(TovRect& rect) const override { rect = {-32, -100, 32, 28}; }

    MazeWalker& GetWalker() { return mWalker; }
    const MazeWalker& GetWalker() const { return mWalker; }
    bool IsAtGoal() const { return mWalker.IsAtGoal(); }
    const TovSpriteTable& GetAnim() const { return mAnim; }

private:
    void Play(int id);

    TovSpriteTable mAnim;
    MazeWalker mWalker;
    int mScreenX = 0;
    int mScreenY = 0;
    MinigameAudio* mAudio = nullptr;
    int mTurnSound = 19;
    int mBumpSound = 20;
};
