/*
 * Builds the caption's letters from the shared sheet and keeps them as a group. Letters are drawn
 * and stepped together, and the group counts as done once every letter's mover has finished. Drop
 * adds the common two-key rise for a single letter.
 */
#include "game/minigames/common/MinigameCaption.h"

#include "game/minigames/common/MinigameAudio.h"

MinigameCaption::~MinigameCaption() = default;

int MinigameCaption::Init() {
    // Clearing before the resize means a second Init gives every letter a new mover with no keys
    // left over.
    mLetters.clear();
    mLetters.resize(static_cast<std::size_t>(mLetterCount));
    // A missing sheet leaves the letters without a picture; they still move and the caption still ends.
    static_cast<void>(mSprite.Load(kSheetName));
    for (int i = 0; i < mLetterCount; ++i)
        mLetters[static_cast<std::size_t>(i)].SetSurface(mSprite.GetSurface(mBaseCell + i));
    mState = 0;
    return 0;
}

void MinigameCaption::Draw() {
    for (TweenMover& letter : mLetters)
        letter.Draw();
}

bool MinigameCaption::AllLettersDone() const {
    // With no letters this returns true, so a caption of zero letters counts as done.
    for (const TweenMover& letter : mLetters)
        if (!letter.IsDone())
            return false;
    return true;
}

void MinigameCaption::Drop(int letter, int x) {
    if (letter < 0 || letter >= GetLetterCount())
        return;
    TweenMover& mover = GetLetter(letter);
    mover.AddMove(x, 544, x, 176, 20, 0, 0, 1);
    mover.AddMove(x, 176, x, 240, 10, 0, 0, 1);
    // Both keys are appended to whatever the mover already holds. Setting index 0 restarts the
    // mover from its first key.
    mover.SetIndex(0);
}

void MinigameCaption::StepLetters() {
    for (TweenMover& letter : mLetters)
        letter.Step();
}

void MinigameCaption::PlaySound(int id) {
    if (mAudio != nullptr)
        mAudio->PlaySound(id, false);
}
