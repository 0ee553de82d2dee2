#pragma once
// The captions around a minigame's play: letters of "micomsys.spr", each moved by its own TweenMover along
// the keys a timeline appends at fixed frames of the caption. Started unregistered and registered when due;
// the caption counts its own frames from its first Move. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "game/minigames/common/TweenMover.h"

#include <vector>

class MinigameAudio;

class MinigameCaption : public TovGameObject {
public:
    static constexpr const char* kSheetName = "micomsys.spr";

    ~MinigameCaption() override;

    // Makes the letters afresh, loads the sheet and points letter i at cell base + i; state 0.
    int Init() override;
    void Draw() override;
    virtual bool IsFinished() const = 0;

    int GetState() const { return mState; }
    int GetFrame() const { return mFrame; }
    int GetLetterCount() const { return static_cast<int>(mLetters.size()); }
    TweenMover& GetLetter(int i) { return mLetters[static_cast<std::size_t>(i)]; }
    const TweenMover& GetLetter(int i) const { return mLetters[static_cast<std::size_t>(i)]; }
    bool AllLettersDone() const;

protected:
    MinigameCaption(int letterCount, int baseCell) : mLetterCount(letterCount), mBaseCell(baseCell) {}

    // The letter rises from below the screen to y 176 and settles towards y 240 (it rests at 233).
    void Drop(int letter, int x);
    void StepLetters();
    void PlaySound(int id);

    TovSprite mSprite;
    std::vector<TweenMover> mLetters;
    int mState = 0;
    int mFrame = 0;
    MinigameAudio* mAudio = nullptr;

private:
    int mLetterCount;
    int mBaseCell;
};
