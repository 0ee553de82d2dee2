#pragma once
// The mouse as a frame sees it: position, whether it lies in the area, the two buttons held and the
// presses new in this frame. Filled once per frame by its owner (the cursor object). Main thread only.

// Where the mouse state comes from each frame; the platform's input provides one, tests a fake.
class TovMouseSource {
public:
    virtual ~TovMouseSource() = default;
    virtual int GetMouseX() const = 0;
    virtual int GetMouseY() const = 0;
    // button 0 left, 1 right.
    virtual bool IsMouseButtonDown(int button) const = 0;
};

class TovMouse {
public:
    static constexpr int kButtons = 2;

    virtual ~TovMouse() = default;

    // pressed = down now and not down before; then down = isDown. Other button numbers are ignored.
    void SetButton(int button, bool isDown);
    // Stores the position; inside = left <= x < right and top <= y < bottom of the area.
    void SetPosition(int x, int y);
    void SetArea(int left, int top, int right, int bottom);
    // One frame: both buttons, then the position, from source.
    void Update(const TovMouseSource& source);

    bool IsPressed(int button) const { return button >= 0 && button < kButtons && mPressed[button]; }
    bool IsDown(int button) const { return button >= 0 && button < kButtons && mDown[button]; }
    int GetX() const { return mX; }
    int GetY() const { return mY; }
    bool IsInside() const { return mInside; }
    int GetAreaLeft() const { return mArea[0]; }
    int GetAreaTop() const { return mArea[1]; }
    int GetAreaRight() const { return mArea[2]; }
    int GetAreaBottom() const { return mArea[3]; }

private:
    bool mPressed[kButtons] = {};
    bool mDown[kButtons] = {};
    int mX = 0;
    int mY = 0;
    bool mInside = false;
    int mArea[4] = {};
};
