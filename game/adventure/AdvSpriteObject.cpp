/*
 * Runs a sprite sheet as a task object. Script calls load it, play or pause it, or switch its
 * animation. Move steps the tween before the sprite each frame, and Draw puts the current cell at
 * the tween's position, scale and rotation. Each play, pause or animation call also sets
 * mAlwaysDraw, which decides whether the cell stays visible once playback stops or ends.
 */
#include "game/adventure/AdvSpriteObject.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

void AdvSpriteObject::Load(const std::string& file) {
    // A sheet that does not load leaves the object without a cell: it draws nothing.
    if (mSprite.Load(file.c_str(), true, true, false) != TovSprite::kOk)
        TovLog::Printf("ADV: sprite sheet \"%s\" could not be loaded\n", file.c_str());
}

void AdvSpriteObject::Play(bool hideAtEnd) {
    mSprite.SetPlaying(true);
    // With hideAtEnd false the last cell keeps drawing after the animation ends.
    mAlwaysDraw = !hideAtEnd;
}

void AdvSpriteObject::Pause(bool hide) {
    mSprite.SetPlaying(false);
    // With hide false a paused sprite keeps showing its current cell.
    mAlwaysDraw = !hide;
}

void AdvSpriteObject::SetAnimation(int animation, bool hideAtEnd) {
    mSprite.SetAnimation(animation);
    mAlwaysDraw = !hideAtEnd;
}

void AdvSpriteObject::Unload() {
    mSprite.Release();
}

void AdvSpriteObject::Move() {
    mTween.Step();
    mSprite.Update();
}

bool AdvSpriteObject::IsDrawn() const {
    // Example: Pause(true) sets playing false and mAlwaysDraw false, so nothing is drawn.
    return (mSprite.IsPlaying() && !mSprite.IsAnimationEnd()) || mAlwaysDraw;
}

void AdvSpriteObject::Draw() {
    if (!IsDrawn())
        return;
    TovSpriteSurfaceBase* cell = mSprite.GetCurrentSurface();
    if (cell == nullptr)
        return;
    // Depth is always 0; only x and y come from the tween.
    cell->DrawScaledRotated(static_cast<float>(mTween.GetX()), static_cast<float>(mTween.GetY()), 0.0f,
                            mTween.GetScaleX(), mTween.GetScaleY(), mTween.GetYaw(), mTween.GetPitch(),
                            mTween.GetRoll());
}
