#pragma once
// LogoSequence: the opening: two pictures joined by split-flap wipes, then the title picture with the
// logo zooming in, falling leaves, the title music and a pulsing prompt; a left click then spins the
// screen away and zooms in the title background. Timed steps before the title picture can be cut
// short by a left click. States 0-10; 10 is the end. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/graphics/TovTextuerScreenShot.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "game/menus/FloatRamp.h"
#include "game/menus/LeafEmitter.h"
#include "game/menus/SplitWipe.h"

class MenuHost;

class LogoSequence : public TovGameObject {
public:
    static constexpr int kWipeSound = 15;
    static constexpr int kExitSound = 16;
    static constexpr int kDone = 10;

    void SetRoot(MenuHost* root) { mRoot = root; }

    // First picture fading in, second picture loaded, the two sounds loaded.
    int Init() override;
    void Move() override;
    void Draw() override;

    bool IsDone() const { return mState == kDone; }
    int GetState() const { return mState; }
    int GetFramesInState() const { return mFramesInState; }
    const SplitWipe& GetWipe() const { return mWipe; }
    const LeafEmitter& GetBigLeaves() const { return mBigLeaves; }
    const LeafEmitter& GetSmallLeaves() const { return mSmallLeaves; }
    const FloatRamp& GetExitScale() const { return mExitScale; }

private:
    bool Clicked() const;
    void Show(const TovTextuer& picture, bool centred);
    void StartWipe(const TovTextuer& from, const TovTextuer& to);
    void EnterTitlePicture();
    void EnterPrompt();
    void EnterExit();
    void StepPrompt();
    float SpinValue() const;

    MenuHost* mRoot = nullptr;
    TovTextuerImage mPictureA;
    TovTextuerImage mPictureB;
    TovTextuerScreenShot mScreenCopy;
    TovSpriteSurface mSurface;
    TovSprite mLogo;
    SplitWipe mWipe;
    FloatRamp mFade;
    FloatRamp mZoom;
    FloatRamp mPulse;
    FloatRamp mShine;
    FloatRamp mExitScale;
    FloatRamp mSpin;
    int mTurns = 0;
    int mFramesInState = 0;
    LeafEmitter mBigLeaves;
    LeafEmitter mSmallLeaves;
    int mState = 0;
};
