#pragma once
// The librarian who fetches the books: a fixed loop of route stages round the shelves, one stage per book,
// walked two pixels across and one down or up per pass, with a step sound every 17 passes while walking,
// and the walk home from wherever the set ended. The whole loop ends where it began, at (106, 144).
// Moved and drawn by the library background. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/minigames/library/LibraryActor.h"

#include <deque>
#include <span>

class MinigameAudio;

struct LibrarySegment {
    int direction; // 0 (-2, +1), 1 (-2, -1), 2 (+2, -1), 3 (+2, +1)
    int steps;
};

class LibraryWalker : public LibraryActor {
public:
    static constexpr const char* kSheet = "lib002.spr";
    static constexpr int kStartX = 106;
    static constexpr int kStartY = 144;
    static constexpr int kStageCount = 6;
    static constexpr int kStepSoundFrames = 15;
    static constexpr int kReceiveAnimation = 8;
    static constexpr int kCheerAnimation = 9;
    static constexpr int kShadowCell = 12;
    static constexpr int kBalloonCell = 13;
    static constexpr int kBalloonFrames = 30;

    // The segments of route stage `stage`; empty outside 0-5.
    static std::span<const LibrarySegment> Stage(int stage);
    // The walk home after the last stage reached.
    static std::span<const LibrarySegment> HomeSegments();
    static int StandingAnimation(int direction);

    // Sheet, standing animation, balloon off, step countdown 0.
    void Load();
    void SetStepSound(MinigameAudio* audio, int soundId) {
        mAudio = audio;
        mStepSound = soundId;
    }

    void AdvanceRoute();
    void ReturnRoute();
    bool IsIdle() const { return mPath.empty(); }
    void Receive();
    void Cheer();
    bool IsAnimationEnd() const { return mSprite.IsAnimationEnd(); }

    void GetSortPosition(int& x, int& y) const override {
        x = mX;
        y = mY;
    }
    void Move() override;
    void Draw() override;

    int GetX() const { return mX; }
    int GetY() const { return mY; }
    int GetStage() const { return mStage; }
    int GetAnimation() const { return mSprite.GetAnimation(); }
    bool IsBalloonOn() const { return mBalloon; }
    bool IsBalloonShown() const;
    bool HasReturned() const { return mReturnedOnce; }
    const std::deque<LibrarySegment>& GetPath() const { return mPath; }

private:
    void Queue(std::span<const LibrarySegment> segments);
    void StartWalking();

    TovSprite mSprite;
    int mStage = 0;
    bool mBalloon = false;
    int mBalloonElapsed = 0;
    int mBalloonCycles = 0;
    bool mReturnedOnce = false;
    std::deque<LibrarySegment> mPath;
    int mX = kStartX;
    int mY = kStartY;
    MinigameAudio* mAudio = nullptr;
    int mStepSound = 19;
    int mStepCountdown = 0;
};
