#pragma once
// MouseCursor: samples the pointer and both buttons once per frame into its TovMouse, hides the system
// cursor while the pointer is inside the game area (showing it again outside, one show-counter step per
// change), and draws its own sprite cursor there above everything but the frame's end. Scenes choose
// the cursor animation (shape); -1 draws none. Main thread only.

#include "engine/sprite/TovRect.h"
#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"
#include "engine/util/TovMouse.h"

#include <cstddef>
#include <deque>

class TovWindow;

class MouseCursor : public TovGameObject {
public:
    static constexpr const char* kSpriteFile = "mouse.spr";
    static constexpr int kNoShape = -1;

    MouseCursor() = default;
    // Shows the system cursor again when this object hid it.
    ~MouseCursor() override;

    // The window whose client coordinates are used, and the game area inside it.
    void SetWindow(TovWindow* window, const TovRect& area);
    // Loads the cursor sheet on animation 0; a missing sheet only means no sprite cursor. Returns 0.
    int Init() override;
    void Move() override;
    void Draw() override;

    // n != -1 starts animation n; -1 hides the sprite cursor and keeps the animation.
    void SetShape(int n);
    // Saves the current shape, then SetShape(n).
    void PushShape(int n);
    // Back to the last saved shape; nothing with no saved shape.
    void PopShape();
    // Shows another sheet (minigame cursors); the saved shapes are dropped, the shape stays.
    void LoadSprite(const char* fileName);

    TovMouse& GetMouse() { return mMouse; }
    const TovMouse& GetMouse() const { return mMouse; }
    const TovSprite& GetSprite() const { return mSprite; }
    TovWindow* GetWindow() const { return mWindow; }
    int GetShape() const { return mShape; }
    std::size_t GetSavedShapeCount() const { return mShapeStack.size(); }
    bool IsSystemCursorShown() const { return mSystemCursorShown; }

private:
    TovMouse mMouse;
    TovWindow* mWindow = nullptr;
    TovSprite mSprite;
    bool mSystemCursorShown = true;
    int mShape = 0;
    std::deque<int> mShapeStack;
};
