#pragma once
// A sprite sheet as loaded once and shared by every sprite of that file: the parsed file, the
// animations, one surface per cell (in cell order) and one picture per picture record. The
// surfaces point at the pictures, so the pictures are released last. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteAnimation.h"
#include "engine/sprite/TovSpriteFile.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include <vector>

class TovSprite::SpriteCache {
public:
    SpriteCache() = default;
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Releases the animations, the surfaces, then the pictures.
    void Clear();
    // Every cell's surface gets its file origin moved by (x, y).
    void OffsetOrigins(float x, float y);
    // A new reference to the animation array (null when the sheet has none).
    smart_ptr<TovSpriteAnimation> GetAnimations() const { return mAnimations; }
    int GetAnimationCount() const { return mAnimationCount; }
    // Null for a number the sheet does not have.
    const TovSpriteAnimation* GetAnimation(int n) const;
    TovSpriteSurfaceBase* GetSurface(int n) const;
    int GetSurfaceCount() const { return static_cast<int>(mSurfaces.size()); }
    TovTextuerImage* GetImage(int n) const;
    int GetImageCount() const { return mImageCount; }
    const TovSpriteFile& GetFile() const { return mFile; }

private:
    friend class TovSprite;

    TovSpriteFile mFile;
    smart_ptr<TovSpriteAnimation> mAnimations;
    int mAnimationCount = 0;
    std::vector<smart_ptr<TovSpriteSurfaceBase>> mSurfaces;
    smart_ptr<TovTextuerImage> mImages;
    int mImageCount = 0;
};
