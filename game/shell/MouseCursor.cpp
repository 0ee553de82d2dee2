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
    mSystemCursorShown = true;
    return 0;
}

void MouseCursor::Move() {
    int x = 0;
    int y = 0;
    platform::input::GetCursorClientPosition(x, y);
    mSprite.Update();
    const platform::input::InputState& input = platform::input::CurrentInput();
    mMouse.SetButton(0, input.IsKeyDown(platform::input::Vk::LButton));
    mMouse.SetButton(1, input.IsKeyDown(platform::input::Vk::RButton));
    mMouse.SetPosition(x, y);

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
