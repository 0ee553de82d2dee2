#pragma once
// The librarian's face in the corner: neutral, happy after a right book, sad after a wrong one; a reaction
// goes back to neutral once it has shown for more than 60 frames. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class LibraryReaction : public TovGameObject {
public:
    static constexpr int kNeutral = 0;
    static constexpr int kCorrect = 1;
    static constexpr int kWrong = 2;
    static constexpr int kShowFrames = 60;

    LibraryReaction() = default;
    ~LibraryReaction() override;

    int Init() override;
    void Move() override;
    void Draw() override;

    void ShowCorrect() { Show(kCorrect); }
    void ShowWrong() { Show(kWrong); }
    int GetMode() const { return mMode; }

private:
    void Show(int mode) {
        mMode = mode;
        mCounter = 0;
    }

    TovSprite mSprite;
    int mMode = kNeutral;
    int mCounter = 0;
};
