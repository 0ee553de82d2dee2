/*
 * Shows the librarian's face as a reaction mode with a frame counter. Show switches the mode and
 * restarts the counter, Move drops any reaction back to neutral once it has lasted, and Draw
 * stacks the base cell, the face and the mark of the mode.
 */
#include "game/minigames/library/LibraryReaction.h"

#include "game/minigames/common/CellDraw.h"

LibraryReaction::~LibraryReaction() = default;

int LibraryReaction::Init() {
    static_cast<void>(mSprite.Load("lib002.spr"));
    return 0;
}

void LibraryReaction::Move() {
    // After Show the counter runs 0 to 60 without passing the test, so a reaction lasts 61 passes
    // and turns neutral on the 62nd.
    if (mMode != kNeutral && mCounter > kShowFrames)
        Show(kNeutral);
    ++mCounter;
}

void LibraryReaction::Draw() {
    CellDraw::DrawCell(mSprite, 12, 40.0f, 112.0f);
    CellDraw::DrawCell(mSprite, mMode == kNeutral ? 10 : 11, 40.0f, 112.0f);
    if (mMode == kCorrect)
        CellDraw::DrawCell(mSprite, 14, 96.0f, 54.0f);
    else if (mMode == kWrong)
        CellDraw::DrawCell(mSprite, 15, 96.0f, 54.0f);
}
