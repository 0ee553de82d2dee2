/*
 * Tears down and indexes the built form of a shared sheet; each getter bounds-checks its index and
 * returns null for one out of range.
 */
#include "engine/sprite/TovSpriteCache.h"

TovSprite::SpriteCache::~SpriteCache() {
    Clear();
}

void TovSprite::SpriteCache::Clear() {
    mAnimations = nullptr;
    mAnimationCount = 0;
    mSurfaces.clear();
    mImages = nullptr; // after the surfaces, which point at the pictures
    mImageCount = 0;
}

const TovSpriteAnimation* TovSprite::SpriteCache::GetAnimation(int n) const {
    if (n < 0 || n >= mAnimationCount || !mAnimations)
        return nullptr;
    return &mAnimations[n];
}

TovSpriteSurfaceBase* TovSprite::SpriteCache::GetSurface(int n) const {
    if (n < 0 || n >= GetSurfaceCount())
        return nullptr;
    return mSurfaces[std::size_t(n)].Get();
}

TovTextuerImage* TovSprite::SpriteCache::GetImage(int n) const {
    if (n < 0 || n >= mImageCount || !mImages)
        return nullptr;
    return &mImages[n];
}

// Sets each surface's origin to its file origin plus (x, y), not to its current origin plus (x,
// y), so calls never pile up: cell origin (8, 4) with (2, -1) gives (10, 3) each time.
void TovSprite::SpriteCache::OffsetOrigins(float x, float y) {
    const auto& cells = mFile.GetCells();
    for (std::size_t i = 0; i < mSurfaces.size() && i < cells.size(); ++i)
        if (mSurfaces[i])
            mSurfaces[i]->SetOrigin(x + float(cells[i].originX), y + float(cells[i].originY), 0);
}
