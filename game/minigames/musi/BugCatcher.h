#pragma once
// The player's catcher along the bottom of the bug game: while active it moves 4 pixels a frame left while
// the left button is held (also when both are), else right while the right one is, and stays within
// x 64 to 576. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class TovMouse;

class BugCatcher : public TovGameObject {
public:
    static constexpr int kStartX = 320;
    static constexpr int kY = 432;
    static constexpr int kStep = 4;
    static constexpr int kLeftmost = 64;
    static constexpr int kRightmost = 576;
    static constexpr int kCell = 8;

    BugCatcher() = default;
    ~BugCatcher() override;

    // The mouse whose held buttons move it (not owned; null: it stands still).
    void SetMouse(const TovMouse* newMouse) { mouse = newMouse; }
    int Init() override;
    void Move() override;
    void Draw() override;

    int x = kStartX;
    int y = kY;
    bool active = false;

private:
    TovSprite sprite;
    const TovMouse* mouse = nullptr;
};
