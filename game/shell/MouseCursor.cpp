/*
 * Drives the game's own pointer. Move samples the platform pointer into mMouse, then hides or
 * shows the system cursor as the pointer enters or leaves the game area. Draw puts the current
 * sprite frame at the pointer. Shapes are animation numbers, and PushShape and PopShape keep a
 * stack of earlier ones so that a scene can restore the cursor it found. mSystemCursorShown
 * records whether this object currently holds a hide, which the destructor undoes.
 */
#include "game/shell/MouseCursor.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "platform/input/InputState.h"
#include "platform/input/Mouse.h"
#include "platform/input/VirtualKeys.h"

MouseCursor::~MouseCursor() {
    // Only a hide of our own is undone, so the display counter ends where it started.
    if (!mSystemCursorShown)
        platform::input::ShowCursor(true);
}

void MouseCursor::SetWindow(TovWindow* window, const TovRect& area) {
    mWindow = window;
    mMouse.SetArea(area.left, area.top, area.right, area.bottom);
}

int MouseCursor::Init() {
    if (mSprite.Load(kSpriteFile, true, true, false) != TovSprite::kOk)
        TovLog::Printf("MouseCursor: no cursor sheet \"%s\"; the sprite cursor stays hidden", kSpriteFile);
    mSprite.SetAnimation(0);
    // Init assumes the system cursor is showing, so the first Move inside the area hides it.
    mSystemCursorShown = true;
    return 0;
}

namespace {

// The platform's pointer and buttons as the engine's mouse reads them.
class PlatformMouseSource final : public TovMouseSource {
public:
    // The position is read once, at construction, so both coordinates come from the same moment.
    PlatformMouseSource() { platform::input::GetCursorClientPosition(mX, mY); }
    int GetMouseX() const override { return mX; }
    int GetMouseY() const override { return mY; }
    bool IsMouseButtonDown(int button) const override {
        const platform::input::InputState& input = platform::input::CurrentInput();
        if (button == 0)
            return input.IsKeyDown(platform::input::Vk::LButton);
        if (button == 1)
            return input.IsKeyDown(platform::input::Vk::RButton);
        return false;
    }

private:
    int mX = 0;
    int mY = 0;
};

} // namespace

void MouseCursor::Move() {
    mSprite.Update();
    // A fresh source is built each frame and hands the update that frame's single pointer sample.
    mMouse.Update(PlatformMouseSource());

    // ShowCursor is called only when the inside state changes, so the display counter moves one
    // step per crossing.
    if (mMouse.IsInside() && mSystemCursorShown) {
        platform::input::ShowCursor(false);
        mSystemCursorShown = false;
    } else if (!mMouse.IsInside() && !mSystemCursorShown) {
        platform::input::ShowCursor(true);
        mSystemCursorShown = true;
    }
}

void MouseCursor::Draw() {
    if (!mMouse.IsInside() || mShape == kNoShape)
        return;
    // Nothing is drawn when the sprite has no current surface.
    if (TovSpriteSurfaceBase* surface = mSprite.GetCurrentSurface())
        surface->Draw(float(mMouse.GetX()), float(mMouse.GetY()), 0);
}

void MouseCursor::SetShape(int n) {
    if (n != kNoShape)
        mSprite.SetAnimation(n);
    mShape = n;
}

void MouseCursor::PushShape(int n) {
    mShapeStack.push_back(mShape);
    SetShape(n);
}

void MouseCursor::PopShape() {
    if (mShapeStack.empty())
        return;
    const int shape = mShapeStack.back();
    mShapeStack.pop_back();
    SetShape(shape);
}

void MouseCursor::LoadSprite(const char* fileName) {
    mShapeStack.clear();
    if (mSprite.Load(fileName, true, true, false) != TovSprite::kOk)
        TovLog::Printf("MouseCursor: cursor sheet \"%s\" cannot be loaded", fileName != nullptr ? fileName : "");
}
