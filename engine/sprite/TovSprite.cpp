#include "engine/sprite/TovSprite.h"

#include "engine/graphics/TovTextuerImage.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteCache.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/sprite/TovSpriteSurface2D.h"

namespace {

std::map<std::string, smart_ptr<TovSprite::SpriteCache>>& SheetCache() {
    static std::map<std::string, smart_ptr<TovSprite::SpriteCache>> cache;
    return cache;
}

// An owned array of n elements in an array block (so it is freed with delete[] even for n = 1).
template <class T> smart_ptr<T> MakeArray(int n) {
    smart_ptr<T> p;
    if (n > 0)
        p.Reset(new T[std::size_t(n)](), true, n, new array_ref_object<T>());
    return p;
}

} // namespace

const std::map<std::string, smart_ptr<TovSprite::SpriteCache>>& TovSprite::Cache() {
    return SheetCache();
}

TovSprite::~TovSprite() {
    Release();
}

int TovSprite::LoadSpriteFile(SpriteCache& cache, const char* name, bool exactTexels, bool clearFirst,
                              bool force16BitAlpha) {
    const char* shown = name ? name : "";
    if (clearFirst)
        cache.Clear();
    if (const int r = cache.mFile.Load(shown); r != TovSpriteFile::kOk) {
        // Shift-JIS: "TovSprite::LoadSpriteFile() ファイルの読み込みに失敗%s"
        TovLog::Printf(
            "TovSprite::LoadSpriteFile() "
            "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x82\xc9\x8e\xb8\x94\x73%s",
            shown);
        TovLog::Printf("%s: sprite sheet refused (code %d)", shown, r);
        return kFailed;
    }
    const TovSpriteFile& file = cache.mFile;
    const int pictureCount = static_cast<int>(file.GetPictures().size());
    if (pictureCount >= 1) {
        // Surfaces built from the old pictures must go before them.
        cache.mSurfaces.clear();
        cache.mImages = MakeArray<TovTextuerImage>(pictureCount);
        cache.mImageCount = pictureCount;
        for (int i = 0; i < pictureCount; ++i) {
            cache.mImages[i].SetForce16BitAlpha(force16BitAlpha);
            // A picture that fails stays empty (logged by the picture); its cells draw nothing.
            (void)cache.mImages[i].Load(file.GetPictures()[std::size_t(i)].c_str());
        }
    }

    const auto& cells = file.GetCells();
    cache.mSurfaces.clear();
    cache.mSurfaces.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TovSpriteCellRecord& c = cells[i];
        smart_ptr<TovSpriteSurfaceBase> surface;
        if (c.picture >= TovSpriteFile::kScreenPicture)
            surface = make_smart<TovSpriteSurface2D>();
        else
            surface = make_smart<TovSpriteSurface>();
        surface->SetExactTexels(exactTexels);
        // The file reader has checked that every cell names one of the sheet's pictures.
        const TovTextuerImage* picture = cache.GetImage(TovSpriteFile::PictureOf(c));
        (void)surface->Set(picture, TovRect{c.left, c.top, c.right, c.bottom}, float(c.originX), float(c.originY), 0,
                           0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
        surface->SetCellRotation(c.yaw, c.pitch, c.roll);
        if (c.scaleX == 0 && c.scaleY == 0)
            surface->SetCellScale(1.0f, 1.0f);
        else
            surface->SetCellScale(c.scaleX, c.scaleY);
        cache.mSurfaces[i] = surface;
    }

    const auto& animations = file.GetAnimations();
    const int animationCount = static_cast<int>(animations.size());
    if (animationCount >= 1) {
        cache.mAnimations = MakeArray<TovSpriteAnimation>(animationCount);
        cache.mAnimationCount = animationCount;
        for (int i = 0; i < animationCount; ++i)
            cache.mAnimations[i].frames = animations[std::size_t(i)];
    }
    return kOk;
}

int TovSprite::Load(const char* name, bool exactTexels, bool clearFirst, bool force16BitAlpha) {
    Release();
    const std::string lower = TovTextuerImage::LowerName(name ? name : "");
    auto& cache = SheetCache();
    if (auto found = cache.find(lower); found != cache.end()) {
        mCache = found->second;
        mName = lower;
        return kOk;
    }
    smart_ptr<SpriteCache> sheet = make_smart<SpriteCache>();
    if (LoadSpriteFile(*sheet, name ? name : "", exactTexels, clearFirst, force16BitAlpha) != kOk) {
        // Not kept: a failed sheet in the cache would answer later loads of this name with an
        // empty sheet as if it had loaded, and the file could never be read again.
        return kFailed;
    }
    cache.emplace(lower, sheet);
    mCache = sheet;
    mName = lower;
    return kOk;
}

void TovSprite::ResetState() {
    mAnimation = -1;
    mFrame = 0;
    mCell = 0;
    mTimeLeft = 0;
    mPlaying = true;
}

void TovSprite::Release() {
    if (mCache) {
        mCache = nullptr;
        auto& cache = SheetCache();
        if (auto found = cache.find(mName); found != cache.end() && found->second.RefCount() <= 1)
            cache.erase(found);
    }
    ResetState();
}

void TovSprite::SetAnimation(int n) {
    if (!mCache)
        return;
    const TovSpriteAnimation* animation = mCache->GetAnimation(n);
    if (animation == nullptr || animation->frames.empty())
        return;
    const int count = animation->GetFrameCount();
    int frame = 0;
    if (animation->frames[0].cell == TovSpriteFile::kJump) {
        // An animation that opens with a jump starts where the jump leads; one that leads nowhere
        // is ignored like a number the sheet does not have.
        frame = animation->frames[0].duration;
        if (frame < 0 || frame >= count || animation->frames[std::size_t(frame)].cell == TovSpriteFile::kJump) {
            TovLog::Printf("TovSprite: %s animation %d opens with a jump that leads nowhere; ignored", mName.c_str(),
                           n);
            return;
        }
    }
    mAnimation = n;
    mFrame = frame;
    mCell = animation->frames[std::size_t(frame)].cell;
    mTimeLeft = animation->frames[std::size_t(frame)].duration;
}

void TovSprite::Stop(int frameCount) {
    mFrame = frameCount;
}

void TovSprite::Update() {
    if (mAnimation == -1 || !mPlaying || !mCache)
        return;
    const TovSpriteAnimation* animation = mCache->GetAnimation(mAnimation);
    if (animation == nullptr)
        return;
    if (mTimeLeft > 0) {
        --mTimeLeft;
        return;
    }
    const int count = animation->GetFrameCount();
    if (mFrame >= count)
        return; // past the last frame the last cell stays shown
    ++mFrame;
    if (mFrame >= count)
        return;
    TovSpriteFrame f = animation->frames[std::size_t(mFrame)];
    if (f.cell == TovSpriteFile::kJump) {
        const int target = f.duration;
        // A jump outside the animation or onto another jump would read past the frames or loop
        // without showing anything: the animation ends where it stands.
        if (target < 0 || target >= count || animation->frames[std::size_t(target)].cell == TovSpriteFile::kJump) {
            TovLog::Printf("TovSprite: %s animation %d frame %d jumps to %d, which leads nowhere; animation ended",
                           mName.c_str(), mAnimation, mFrame, target);
            Stop(count);
            return;
        }
        mFrame = target;
        f = animation->frames[std::size_t(target)];
    }
    mCell = f.cell;
    mTimeLeft = f.duration;
}

bool TovSprite::IsAnimationEnd() const {
    if (mAnimation == -1 || !mCache)
        return true;
    const TovSpriteAnimation* animation = mCache->GetAnimation(mAnimation);
    return animation == nullptr || animation->frames.empty() || mFrame >= animation->GetFrameCount();
}

TovSpriteSurfaceBase* TovSprite::GetCurrentSurface() const {
    if (mAnimation == -1 || !mCache)
        return nullptr;
    return mCache->GetSurface(mCell);
}

TovSpriteSurfaceBase* TovSprite::GetSurface(int n) const {
    return mCache ? mCache->GetSurface(n) : nullptr;
}
