#pragma once
// The face of the round button that runs the world fast while held: a dial cell that turns backwards
// once every 60 frames while pressed and snaps back to its start on release. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/shell/LinearTween.h"

class FastForwardButtonFace : public TovGUIButton::Listener {
public:
    static constexpr int kRadius = 20;
    static constexpr int kTurnFrames = 60;

    bool HitTest(int x, int y) override;
    void Load() override;
    void OnPress() override { mPressed = true; }
    void OnRelease() override;
    void Update() override;
    void Draw(int x, int y) override;

    bool IsPressed() const { return mPressed; }
    const LinearTweenFloat& GetDial() const { return mDial; }

private:
    TovSprite mSheet;
    LinearTweenFloat mDial;
    bool mPressed = false;
};
