#pragma once
// SpriteButtonFace: a button drawn as one cell of a sprite sheet, hit inside the cell's rectangle
// around the button position. It sits 2 pixels up-left while the pointer is over it and 2 pixels
// down-right while it is held. Main thread only.

#include "engine/gui/TovGUIButton.h"

class TovSprite;

class SpriteButtonFace : public TovGUIButton::Listener {
public:
    static constexpr int kHoverOffset = -2;
    static constexpr int kPressOffset = 2;

    // sprites: the screen's sheet, shared by its faces and not owned.
    SpriteButtonFace(TovSprite* sprites, int cell) : mSprites(sprites), mCell(cell) {}

    // -(w / 2) <= x < w / 2 and -(h / 2) <= y < h / 2 for the cell's w x h; false without the cell.
    bool HitTest(int x, int y) override;
    void OnEnter() override { mOffset = kHoverOffset; }
    void OnLeave() override { mOffset = 0; }
    void OnPress() override { mOffset = kPressOffset; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override;

    int GetOffset() const { return mOffset; }
    int GetCell() const { return mCell; }
    void SetCell(int cell) { mCell = cell; }

private:
    TovSprite* mSprites = nullptr;
    int mCell = 0;
    int mOffset = 0;
};
