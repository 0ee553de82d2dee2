#pragma once
// The sprite of one map object: its sprite set turned to the object's motion and direction, the effect
// icon bobbing above it, and its anchor on the unscrolled map picture computed from the object's map
// pixels. The object is not owned; the scene removes the sprite before the object goes. Main thread only.

#include "engine/sprite/TovSpriteTable.h"
#include "game/realtime/MapSprite.h"
#include "game/shell/EffectIcon.h"
#include "game/shell/LinearTween.h"

#include <string>

class RTChara;
class TovSheetKeeper;

class MapCharacter : public MapSprite {
public:
    static constexpr int kBaseDepthKey = 20;
    static constexpr int kIdCount = 602;
    static constexpr int kBobPixels = 3;
    static constexpr int kBobFrames = 30;

    MapCharacter() : MapSprite(kBaseDepthKey) {}

    // Takes the object and names its sprite set; the set itself is loaded when the sprite is first drawn
    // or its set asked for: a crowded place has dozens of characters off screen, each sheet 3 MB of
    // texture. The keeper (if any) is handed the sheet once it is loaded. A sprite set that cannot be
    // loaded (or no file for the id) leaves the sprite without cells: it draws nothing, yet its
    // rectangle still comes from the object, so it can be picked. Returns 0.
    int Load(RTChara* owner, bool lowColour, TovSheetKeeper* keeper = nullptr);
    // m < 0 hides the sprite (and its icon); otherwise row 2m (+1 facing directions 1 and 2), mirrored
    // left-right facing directions 0 and 1.
    void SetMotion(int motion, int direction);
    // From the object's map pixels: one pixel along x moves the anchor (+2, -1), along y (+2, +1).
    // Without a place the anchor stays where it was.
    void UpdateScreenPos();

    void GetScreenPos(int& x, int& y) const override;
    void Update() override;
    void Draw(int x, int y) override;
    void GetHitRect(Rect& r) const override;

    // The default sprite-set file of a map object id; empty outside 0..601 and for ids without one.
    static std::string DefaultSpriteFile(int id);
    // The depth key a loaded sprite of that id gets.
    static int DepthKeyOf(int id);

    RTChara* GetOwner() const { return mOwner; }
    // Loads the sprite set first if it is still waiting; a set asked for this way is not let go by
    // NoteOnScreen until it has been off screen for a while again.
    TovSpriteTable& GetSpriteSet();
    bool IsSpriteSetLoaded() const { return !mSetWaiting; }
    // Told by the view once a frame: a set off screen for kReleaseAfterFrames frames in a row is let go
    // (the sheet keeper may still hold its sheet) and loaded again when next drawn, so that a place
    // walked through does not end up with every sheet it showed.
    void NoteOnScreen(bool onScreen);
    static constexpr int kReleaseAfterFrames = 120;
    const EffectIcon& GetIcon() const { return mIcon; }
    int GetMotion() const { return mMotion; }
    int GetDirection() const { return mDirection; }
    bool IsVisible() const { return mVisible; }
    bool IsMirrored() const { return mDirection == 0 || mDirection == 1; }
    int GetEffectType() const { return mEffectType; }
    int GetBob() const { return mBob.Value(); }

private:
    void LoadSpriteSet();

    TovSpriteTable mSpriteSet;
    // The sprite set's file (empty when there is none), and whether the set waits to be loaded.
    std::string mSetFile;
    bool mSetWaiting = false;
    int mOffScreenFrames = 0;
    bool mLowColour = false;
    TovSheetKeeper* mKeeper = nullptr;
    RTChara* mOwner = nullptr;
    EffectIcon mIcon;
    int mScreenX = 0;
    int mScreenY = 0;
    int mMotion = -1;
    int mDirection = 0;
    bool mVisible = true;
    int mEffectType = 0;
    LinearTweenInt mBob;
};
