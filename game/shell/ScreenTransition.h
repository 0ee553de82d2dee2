#pragma once
// ScreenTransition: covers a scene switch. Begin snapshots the last frame drawn and an effect draws
// that snapshot above both scene layers (below the cursor) until it is done; the old screen dissolves
// into the new one. One transition runs at a time; a new one cuts the running one off and starts from
// a snapshot that already holds it. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/graphics/TovTextuerScreenShot.h"
#include "engine/task/TovGameObject.h"
#include "game/shell/TransitionEffect.h"

class ScreenTransition : public TovGameObject {
public:
    static constexpr int kFade = 0;

    ScreenTransition() = default;
    ~ScreenTransition() override;

    // kFade: a new fade replaces the running effect. Another kind restarts the running effect (nothing
    // without one). The snapshot is taken, then the effect started; returns its Start result.
    int Begin(int kind, int frames);
    // Releases a finished effect, else moves it on one frame.
    void Move() override;
    void Draw() override;

    // Copied from the settings by the root: shifts the snapshot against blurring.
    void SetSpriteOffset(bool on) { mSpriteOffset = on; }
    bool GetSpriteOffset() const { return mSpriteOffset; }
    bool IsRunning() const { return static_cast<bool>(mEffect); }
    TransitionEffect* GetEffect() const { return mEffect.Get(); }
    const TovTextuerScreenShot& GetSnapshot() const { return mSnapshot; }

private:
    TovTextuerScreenShot mSnapshot;
    smart_ptr<TransitionEffect> mEffect;
    bool mSpriteOffset = false;
};
