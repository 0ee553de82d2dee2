/*
 * Runs one picture layer. Loading a portrait, a picture, a colour or a snapshot builds a shared
 * AdvPicture as the next picture, and StartTransition either runs a transition from the current
 * picture to it or swaps it in at once. Move steps the afterimage trail and the position tween,
 * then either animates eye blinks and lips or advances the transition, swapping in when it ends.
 * The stored pivot sets new pictures' origins and places the shared sprite sheets on each draw.
 */
#include "game/adventure/AdvPictureLayer.h"

#include <cstdint>

#include "engine/graphics/TovTextuerImage.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSpriteCache.h"
#include "engine/util/TovRandom.h"
#include "game/adventure/AdvFadeTransition.h"
#include "game/adventure/AdvGradientWipe.h"
#include "game/adventure/AdvLevelSource.h"
#include "game/adventure/AdvPageTurn.h"
#include "game/adventure/AdvPortraitReader.h"

namespace {

constexpr float kSpriteOffset = 0.2f;

// Returns null after logging when the file does not load.
std::unique_ptr<TovTextuerImage> LoadImage(const std::string& file) {
    auto image = std::make_unique<TovTextuerImage>();
    if (image->Load(file.c_str()) != TovTextuerImage::kOk) {
        TovLog::Printf("ADV: picture \"%s\" could not be loaded\n", file.c_str());
        return nullptr;
    }
    return image;
}

void LoadSprites(const std::vector<AdvPortraitSprite>& from, std::vector<AdvSpriteEntry>& to) {
    // The list is replaced, and an entry is kept for every definition even when its sheet fails,
    // so indices follow the definition.
    to.clear();
    for (const AdvPortraitSprite& definition : from) {
        AdvSpriteEntry entry;
        entry.x = definition.x;
        entry.y = definition.y;
        entry.sprite = std::make_unique<TovSprite>();
        // A sheet that does not load leaves the sprite without animation: it draws nothing.
        if (entry.sprite->Load(definition.file.c_str(), true, true, false) != TovSprite::kOk)
            TovLog::Printf("ADV: portrait sprite \"%s\" could not be loaded\n", definition.file.c_str());
        to.push_back(std::move(entry));
    }
}

bool Textured(const std::shared_ptr<AdvPicture>& picture) {
    return picture && picture->HasTexture();
}

} // namespace

void AdvPictureLayer::Prepare(std::shared_ptr<AdvPicture> picture) {
    mNext = std::move(picture);
    // The state becomes nothing, so the current picture is not drawn until StartTransition moves
    // the state on.
    mState = kNothing;
    mBlinkWait = 0;
}

int AdvPictureLayer::LoadPortrait(const std::string& file) {
    auto picture = std::make_shared<AdvPicture>();
    AdvPortraitDefinition definition;
    int result = AdvPortraitReader::ReadFile(file, definition);
    // Without a face file the picture has no texture, and the reader's result is returned as it
    // is.
    if (!definition.face.empty()) {
        picture->texture = LoadImage(definition.face);
        if (!picture->texture) {
            result = AdvPortraitReader::kFaceNotLoaded;
        } else {
            picture->ShowWhole(static_cast<float>(mPivotX), static_cast<float>(mPivotY));
            LoadSprites(definition.eyes, picture->eyes);
            LoadSprites(definition.lips, picture->lips);
            picture->PlaceSprites(mPivotX, mPivotY);
        }
    }
    // On any error the picture still becomes the next one, but the state and the blink wait are
    // left unchanged.
    if (result != AdvPortraitReader::kOk) {
        TovLog::Printf("ADV: portrait \"%s\" read with error %d\n", file.c_str(), result);
        mNext = std::move(picture);
        return result;
    }
    Prepare(std::move(picture));
    return 0;
}

int AdvPictureLayer::LoadPicture(const std::string& file) {
    auto picture = std::make_shared<AdvPicture>();
    picture->texture = LoadImage(file);
    if (!picture->texture) {
        mNext = std::move(picture);
        return kPictureNotLoaded;
    }
    picture->ShowWhole(static_cast<float>(mPivotX), static_cast<float>(mPivotY));
    Prepare(std::move(picture));
    return 0;
}

void AdvPictureLayer::SetColor(int width, int height, std::uint32_t rgb) {
    auto picture = std::make_shared<AdvPicture>();
    // Alpha is forced opaque, so 0x12345678 becomes 0xFF345678. The rectangle has no texture, and
    // its origin is its top-left corner.
    const std::uint32_t color = 0xFF000000u | (rgb & 0x00FFFFFFu);
    if (picture->surface.Set(nullptr, TovRect{0, 0, width, height}, 0.0f, 0.0f, 0.0f, color, color, color, color) != 0)
        TovLog::Printf("ADV: colour rectangle %d x %d refused\n", width, height);
    Prepare(std::move(picture));
}

void AdvPictureLayer::SetSnapshot(std::unique_ptr<TovTextuer> texture, bool useSpriteOffset) {
    auto picture = std::make_shared<AdvPicture>();
    picture->texture = std::move(texture);
    // A snapshot can have its origin taken 0.2 pixel off the pivot on both axes.
    const float shift = useSpriteOffset ? kSpriteOffset : 0.0f;
    picture->ShowWhole(static_cast<float>(mPivotX) - shift, static_cast<float>(mPivotY) - shift);
    Prepare(std::move(picture));
}

std::unique_ptr<AdvTransition> AdvPictureLayer::MakeTransition(int kind, int frames) const {
    const bool change = static_cast<bool>(mNext);
    // Kind 0 fades from the current picture to the next one. With no next picture it is built from
    // nothing to the current picture, with values 1 to 0, and SwapIn then leaves the layer empty.
    if (kind == 0) {
        if (change)
            return std::make_unique<AdvFadeTransition>(mCurrent, mNext, 0.0f, 1.0f, frames);
        return std::make_unique<AdvFadeTransition>(nullptr, mCurrent, 1.0f, 0.0f, frames);
    }
    if (kind >= 1 && kind <= 4) {
        // A wipe needs the picture it shows or takes away; without one the swap is immediate.
        if (change)
            return std::make_unique<AdvGradientWipe>(mCurrent, mNext, true, kind - 1, frames);
        // Kind 4 has no wipe that takes the current picture away.
        if (kind <= 3 && mCurrent)
            return std::make_unique<AdvGradientWipe>(nullptr, mCurrent, false, kind - 1, frames);
        return nullptr;
    }
    // The page turn cuts both pictures in halves, so it needs both with textures.
    if (kind == 5 && Textured(mCurrent) && Textured(mNext))
        return std::make_unique<AdvPageTurn>(mCurrent, mNext, frames);
    // Kinds below 0 or above 5, or a page turn without two textures, give null, and the caller
    // swaps at once.
    return nullptr;
}

void AdvPictureLayer::StartTransition(int kind, int frames) {
    mTransition.reset();
    // Zero or fewer frames swap without a transition and without a log line.
    if (frames > 0)
        mTransition = MakeTransition(kind, frames);
    if (!mTransition) {
        if (frames > 0)
            TovLog::Printf("ADV: transition kind %d has nothing to run on; swapped at once\n", kind);
        SwapIn();
        return;
    }
    mState = kTransition;
}

void AdvPictureLayer::SwapIn() {
    // A null next picture leaves the layer empty in the nothing state. The lip links are reset to
    // one empty slot per lip of the new picture.
    mCurrent = std::move(mNext);
    mNext.reset();
    mTransition.reset();
    mState = mCurrent ? kShown : kNothing;
    mLipLinks.assign(mCurrent ? mCurrent->lips.size() : 0, nullptr);
}

void AdvPictureLayer::SetEyeAnimation(int eye, int animation) {
    if (!mCurrent)
        return;
    // An eye index out of range, or an eye sprite whose sheet did not load, is logged and skipped.
    if (eye < 0 || static_cast<std::size_t>(eye) >= mCurrent->eyes.size() || !mCurrent->eyes[eye].sprite->IsLoaded()) {
        TovLog::Printf("ADV: eye animation for eye sprite %d which the portrait does not have; ignored\n", eye);
        return;
    }
    mCurrent->eyes[eye].sprite->SetAnimation(animation);
}

void AdvPictureLayer::SetPivot(int x, int y) {
    if (!mCurrent)
        return;
    for (AdvPicture* picture : {mCurrent.get(), mNext.get()}) {
        if (picture == nullptr)
            continue;
        picture->surface.SetOrigin(static_cast<float>(x), static_cast<float>(y), 0.0f);
        picture->PlaceSprites(x, y);
    }
    // Kept as the script engine has always done it: the position moves by (x, y) each time, so
    // only a pivot set from (0, 0) keeps the picture where it was.
    mTween.SetPosition(mTween.GetX() + x, mTween.GetY() + y, 0);
    // The stored pivot is used by later loads and by DrawSprites.
    mPivotX = x;
    mPivotY = y;
}

void AdvPictureLayer::LinkLips(int mask, AdvLevelSource* stream) {
    if (!mCurrent)
        return;
    mLipLinks.assign(mCurrent->lips.size(), nullptr);
    // Bit i links lip i, for the first 32 lips: mask 5 links lips 0 and 2 and leaves the rest
    // unlinked.
    for (std::size_t i = 0; i < mLipLinks.size() && i < 32; ++i)
        if ((static_cast<std::uint32_t>(mask) >> i) & 1u)
            mLipLinks[i] = stream;
}

void AdvPictureLayer::UnlinkLips() {
    // The links are emptied, but the list keeps its size.
    for (AdvLevelSource*& link : mLipLinks)
        link = nullptr;
}

void AdvPictureLayer::StartAfterimage(int interval, int length) {
    mTrailLength = length;
    mAfterimageOn = true;
    mTrailInterval = interval;
    // The trail already recorded is kept; only StopAfterimage empties it.
    mTrailCounter = 0;
}

void AdvPictureLayer::StopAfterimage() {
    mTrail.clear();
    mTrailCount = 0;
    mAfterimageOn = false;
}

void AdvPictureLayer::MoveTrail() {
    for (TrailEntry& entry : mTrail)
        entry.alpha.Step();
    // An entry is recorded once every interval + 1 Moves, so an interval of 2 records on every
    // third frame.
    if (mTrailCounter < mTrailInterval) {
        ++mTrailCounter;
        return;
    }
    TrailEntry entry;
    entry.x = mTween.GetX();
    entry.y = mTween.GetY();
    entry.scaleX = mTween.GetScaleX();
    entry.scaleY = mTween.GetScaleY();
    entry.yaw = mTween.GetYaw();
    entry.pitch = mTween.GetPitch();
    entry.roll = mTween.GetRoll();
    // Each entry fades from 0.5 to 0 over interval x length frames; a product outside 1 to
    // INT32_MAX gives an entry with alpha 0.
    const long long frames = static_cast<long long>(mTrailInterval) * mTrailLength;
    if (frames > 0 && frames <= INT32_MAX)
        entry.alpha = {0.5f, 0.0f, static_cast<std::int32_t>(frames), 0};
    else
        entry.alpha = {0.0f, 0.0f, 0, 0};
    mTrail.push_front(entry);
    ++mTrailCount;
    // New entries go to the front, and the oldest are dropped from the back until at most length
    // remain; a length of 0 or less empties the trail.
    while (mTrailCount > mTrailLength && !mTrail.empty()) {
        mTrail.pop_back();
        --mTrailCount;
    }
    mTrailCounter = 0;
}

void AdvPictureLayer::MoveSprites() {
    for (AdvSpriteEntry& eye : mCurrent->eyes) {
        TovSprite& sprite = *eye.sprite;
        // One blink wait serves every eye and is lowered once per eye per frame, so with two eyes
        // it runs down twice as fast.
        if (!sprite.IsAnimationEnd() || mBlinkWait >= 0) {
            sprite.Update();
            --mBlinkWait;
        } else {
            // A finished animation whose wait has run out restarts on animation 0 or 1 at random,
            // then holds for kBlinkPause plus a random amount below kBlinkSpread.
            sprite.SetAnimation(static_cast<int>(TovRandom::Next() & 1u));
            mBlinkWait = kBlinkPause + static_cast<int>(TovRandom::Next() % kBlinkSpread);
        }
    }
    for (std::size_t i = 0; i < mCurrent->lips.size(); ++i) {
        TovSprite& sprite = *mCurrent->lips[i].sprite;
        if (!sprite.IsAnimationEnd()) {
            sprite.Update();
            continue;
        }
        float level = 0.0f;
        AdvLevelSource* link = i < mLipLinks.size() ? mLipLinks[i] : nullptr;
        // A lip restarts animation 0 only when its link reports a level above kLipLevel; otherwise
        // it stays on its last frame.
        if (link != nullptr && link->GetLevel(level) && level > kLipLevel)
            sprite.SetAnimation(0);
    }
}

void AdvPictureLayer::Move() {
    if (mAfterimageOn)
        MoveTrail();
    mTween.Step();
    // Sprites animate only while the picture is shown. A transition that is missing or done is
    // swapped in on this same Move.
    if (mState == kShown && mCurrent) {
        MoveSprites();
    } else if (mState == kTransition) {
        if (mTransition && !mTransition->IsDone()) {
            mTransition->Update();
            return;
        }
        SwapIn();
    }
}

void AdvPictureLayer::DrawPicture(AdvPicture& picture, int x, int y, float sx, float sy, float yaw, float pitch,
                                  float roll, float alpha) {
    picture.surface.DrawScaledRotatedAlpha(static_cast<float>(x), static_cast<float>(y), 0.0f, sx, sy, yaw, pitch, roll,
                                           alpha);
}

void AdvPictureLayer::DrawSprites(std::vector<AdvSpriteEntry>& list, int x, int y, float sx, float sy, float yaw,
                                  float pitch, float roll) {
    for (AdvSpriteEntry& entry : list) {
        TovSpriteSurfaceBase* cell = entry.sprite->GetCurrentSurface();
        if (cell == nullptr)
            continue;
        // A sheet is shared by every sprite of that file: put its origins back for this entry, as
        // another portrait may have placed it elsewhere.
        entry.sprite->GetSpriteCache()->OffsetOrigins(static_cast<float>(mPivotX - entry.x),
                                                      static_cast<float>(mPivotY - entry.y));
        cell->DrawScaledRotated(static_cast<float>(x), static_cast<float>(y), 0.0f, sx, sy, yaw, pitch, roll);
    }
}

void AdvPictureLayer::Draw() {
    // Trail entries draw the current picture, newest first, before and so under the main picture,
    // and they also draw while the state is nothing.
    if (mAfterimageOn && mCurrent)
        for (const TrailEntry& entry : mTrail)
            DrawPicture(*mCurrent, entry.x, entry.y, entry.scaleX, entry.scaleY, entry.yaw, entry.pitch, entry.roll,
                        entry.alpha.GetValue());
    const int x = mTween.GetX();
    const int y = mTween.GetY();
    const float sx = mTween.GetScaleX();
    const float sy = mTween.GetScaleY();
    const float yaw = mTween.GetYaw();
    const float pitch = mTween.GetPitch();
    const float roll = mTween.GetRoll();
    if (mState == kShown && mCurrent) {
        DrawPicture(*mCurrent, x, y, sx, sy, yaw, pitch, roll, mTween.GetAlpha());
        DrawSprites(mCurrent->eyes, x, y, sx, sy, yaw, pitch, roll);
        DrawSprites(mCurrent->lips, x, y, sx, sy, yaw, pitch, roll);
    } else if (mState == kTransition && mTransition) {
        // The transition is given the layer's position, scale and rotation, and draws in place of
        // the picture and its sprites.
        mTransition->Draw(static_cast<float>(x), static_cast<float>(y), sx, sy, yaw, pitch, roll);
    }
}
