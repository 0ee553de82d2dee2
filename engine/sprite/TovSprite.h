#pragma once
// An animated graphic: names a sprite sheet, shares the sheet's parsed and built form (SpriteCache)
// with every other sprite of the same file through the global sprite cache, and keeps its own
// animation state. The cache holds one reference per sheet; the last sprite's release erases it.
// Main thread only; the cache has no lock.

#include "engine/core/smart_ptr.h"

#include <map>
#include <string>

class TovSpriteSurfaceBase;

class TovSprite {
public:
    class SpriteCache;
    enum Result : int { kOk = 0, kFailed = 1 };

    TovSprite() = default;
    virtual ~TovSprite();
    TovSprite(const TovSprite&) = delete;
    TovSprite& operator=(const TovSprite&) = delete;

    // Shows the sheet `name` (shared by its lower-cased name). The game passes true, true, false.
    [[nodiscard]] int Load(const char* name, bool exactTexels = true, bool clearFirst = true,
                           bool force16BitAlpha = false);
    void Release();
    // Starts animation n; a number the sheet does not have (or an animation without frames) is
    // ignored and the current animation keeps running.
    void SetAnimation(int n);
    // One animation step; frame i stays current for its duration + 1 calls.
    void Update();
    bool IsAnimationEnd() const;
    // Null when no animation is set.
    TovSpriteSurfaceBase* GetCurrentSurface() const;
    // Null when nothing is loaded or the sheet has no cell n.
    TovSpriteSurfaceBase* GetSurface(int n) const;

    // Builds a sheet from a file into cache: 0 ok, 1 the file cannot be loaded (logged).
    [[nodiscard]] static int LoadSpriteFile(SpriteCache& cache, const char* name, bool exactTexels, bool clearFirst,
                                            bool force16BitAlpha);
    static const std::map<std::string, smart_ptr<SpriteCache>>& Cache();

    int GetAnimation() const { return mAnimation; }
    int GetFrame() const { return mFrame; }
    int GetCell() const { return mCell; }
    int GetTimeLeft() const { return mTimeLeft; }
    bool IsPlaying() const { return mPlaying; }
    void SetPlaying(bool playing) { mPlaying = playing; }
    const std::string& GetName() const { return mName; }
    const smart_ptr<SpriteCache>& GetSpriteCache() const { return mCache; }
    bool IsLoaded() const { return static_cast<bool>(mCache); }

private:
    void ResetState();
    // Ends the animation where it stands: the last cell stays shown.
    void Stop(int frameCount);

    int mAnimation = -1;
    int mFrame = 0;
    int mCell = 0;
    int mTimeLeft = 0;
    bool mPlaying = true;
    std::string mName;
    smart_ptr<SpriteCache> mCache;
};
