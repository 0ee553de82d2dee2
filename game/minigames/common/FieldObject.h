#pragma once
// Everything that stands on a quarter-view minigame field (the maze and the daruma path): a point in
// map-screen coordinates (before the camera offset), one frame of its own animation or movement, drawing
// at a screen point, and its extent around that point for culling. Main thread only.

#include "engine/sprite/TovRect.h"

class FieldObject {
public:
    virtual ~FieldObject() = default;
    virtual void GetScreenPosition(int& x, int& y) const = 0;
    virtual void Move() = 0;
    virtual void Draw(int x, int y) = 0;
    virtual void GetRect(TovRect& rect) const = 0;
};
