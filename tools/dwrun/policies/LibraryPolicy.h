#pragma once
// "library-answers": remembers the books of a set as they are presented along the bottom of the screen
// and, on each of the player's turns, clicks the next of them among the book buttons (hover, press,
// release on its button). "library-wrong": the same, but on the book after it, which loses at the first
// click.

#include "tools/dwrun/policies/MinigamePolicy.h"

#include <vector>

class LibraryPolicy : public MinigamePolicy {
public:
    explicit LibraryPolicy(bool wrong) : mWrong(wrong) {}

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mWrong;
    int mPhase = 0;
    // The books of the set as presented, and how many of them have been clicked.
    std::vector<int> mPresented;
    std::size_t mClicked = 0;
    // A click was given: the buttons are to go away (the turn ends) before the next one.
    bool mAwaitTurnEnd = false;
};
