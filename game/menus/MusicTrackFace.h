#pragma once
// MusicTrackFace: a track button of the music mode. It draws and moves like a SpriteButtonFace, but the
// pointer hits the cell's rectangle from the button position to the right and down (the track list's
// lines are laid out by their top-left corners). Main thread only.

#include "game/shell/gui/SpriteButtonFace.h"

class MusicTrackFace : public SpriteButtonFace {
public:
    MusicTrackFace(TovSprite* sprites, int cell) : SpriteButtonFace(sprites, cell), mSprites(sprites) {}

    // 0 <= x < w and 0 <= y < h for the cell's w x h; false without the cell.
    bool HitTest(int x, int y) override;

private:
    TovSprite* mSprites = nullptr;
};
