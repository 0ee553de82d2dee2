#pragma once
// ChoiceBarFace: a wide text bar (an adventure choice) 512 x 32 around its position. It grows from its
// centre over 10 frames and takes the pointer only once grown; a hovered bar that is not held and not
// disabled lifts 5 pixels up-left. The owner loads the bar sprite (cell 0 is the bar while no
// animation is set), renders the text and sets the disabled flag and the alpha ramp. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/text/TovTextuerText.h"

#include <string>

class ChoiceBarFace : public TovGUIButton::Listener {
public:
    static constexpr int kGrowFrames = 10;
    static constexpr int kHalfWidth = 256;
    static constexpr int kHalfHeight = 16;
    static constexpr int kHoverShift = 5;

    ChoiceBarFace() = default;
    ~ChoiceBarFace() override = default;

    bool HitTest(int x, int y) override;
    void OnClick() override { mHovered = false; }
    void OnEnter() override;
    void OnLeave() override;
    void OnPress() override { mPressed = true; }
    void OnRelease() override { mPressed = false; }
    void Update() override;
    void Draw(int x, int y) override;

    // The horizontal scale while growing (1 once grown).
    float GetWidthScale() const;
    // The alpha ramp's current value.
    float GetAlpha() const;
    bool IsGrown() const { return mGrowCount >= mGrowFrames; }
    // How far the bar is drawn up-left of its position this frame.
    int GetShift() const;

    TovSprite& GetSprite() { return mSprite; }
    TovTextuerText& GetText() { return mText; }
    TovSpriteSurface& GetTextSurface() { return mTextSurface; }
    // A disabled (locked) choice never lifts.
    void SetDisabled(bool disabled) { mDisabled = disabled; }
    bool IsDisabled() const { return mDisabled; }
    bool IsHovered() const { return mHovered; }
    bool IsPressed() const { return mPressed; }
    void SetLabel(const std::string& label) { mLabel = label; }
    // The alpha ramp runs from 1 to 0 over `frames` frames (0: at once).
    void SetFade(int frames);
    const std::string& GetLabel() const { return mLabel; }

private:
    // Members are destroyed label first, then the text surface, the text texture and the sprite.
    TovSprite mSprite;
    TovTextuerText mText;
    TovSpriteSurface mTextSurface;
    bool mHovered = false;
    bool mPressed = false;
    bool mDisabled = false;
    std::string mLabel;
    float mFromWidth = 0.0f;
    float mToWidth = 1.0f;
    int mGrowFrames = kGrowFrames;
    int mGrowCount = 0;
    float mFromAlpha = 1.0f;
    float mToAlpha = 1.0f;
    int mFadeFrames = 1;
    int mFadeCount = 0;
};
