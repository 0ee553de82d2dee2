#pragma once
// "library-answers": on the player's turn clicks the next book to fetch (hover, press, release on its
// button). "library-wrong": the same, but on the book after it, which loses at the first click.

#include "tools/dwrun/policies/MinigamePolicy.h"

class LibraryPolicy : public MinigamePolicy {
public:
    explicit LibraryPolicy(bool wrong) : mWrong(wrong) {}

protected:
    PolicyMouse Play(int pass, SceneBase* scene) override;

private:
    bool mWrong;
    int mPhase = 0;
};
