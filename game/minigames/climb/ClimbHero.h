#pragma once
// The climb hero: one of three lanes (x 220, 320, 420) at y 300, moved one lane at a time over 10 frames
// by a click; a click while a move runs is lost, and a click towards the edge he is on does nothing.
// The lane move only advances while he climbs. Main thread only.

#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/LinearTween.h"

class MinigameAudio;

class ClimbHero : public TovGameObject {
public:
    static constexpr int kLeftLane = 220;
    static constexpr int kCentreLane = 320;
    static constexpr int kRightLane = 420;
    static constexpr int kLaneFrames = 10;
    static constexpr int kSettled = 3;
    // Where he is drawn and hit, whatever his lane.
    static constexpr int kY = 300;

    void SetSound(MinigameAudio* audio, int soundId) {
        mAudio = audio;
        mSoundId = soundId;
    }
    int Init() override;
    void Move() override;
    void Draw() override;

    void MoveLeft();
    void MoveRight();
    void StartClimbing();
    void StopClimbing();
    int GetX() const { return mLane.Value(); }
    TovRect GetHitRect() const { return {GetX() - 10, kY - 30, GetX() + 10, kY + 30}; }
    int GetLaneState() const { return mLaneState; }
    bool IsClimbing() const { return mClimbing; }

private:
    void ChangeLane(int from, int to, int laneState);

    TovSprite mSprite;
    LinearTweenInt mLane{kCentreLane, kCentreLane, 1, 0};
    int mLaneState = kSettled;
    bool mClimbing = false;
    MinigameAudio* mAudio = nullptr;
    int mSoundId = 19;
};
