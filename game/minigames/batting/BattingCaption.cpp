/*
 * Slides caption letters in one at a time. Show queues each letter at x 672 with a target further
 * left the earlier it sits in the word. Move advances only the current letter's counter until it
 * arrives, then moves on to the next. After the last letter arrives, the word holds for
 * kHoldFrames.
 */
#include "game/minigames/batting/BattingCaption.h"

#include "game/minigames/common/CellDraw.h"

#include <algorithm>

int CaptionLetter::X() const {
    if (counter <= 0)
        return fromX;
    if (counter >= frames)
        return toX;
    // This is integer interpolation. The last letter goes from 672 to 608 over 64/30 = 2 frames,
    // so it sits at 640 after one frame.
    return fromX + (toX - fromX) * counter / frames;
}

int BattingCaption::Init() {
    static_cast<void>(sprite.Load("batting.spr"));
    return 0;
}

// Show appends to any letters still held, so Clear must run between captions.
void BattingCaption::Show(const int* cells, int count) {
    for (int i = 0; i < count; ++i) {
        const int travel = (count - i) * kLetterWidth;
        // The first of four letters travels 256 pixels over 8 frames to x 416. Letters not yet
        // reached wait at kStartX.
        letters.push_back({kStartX, kStartX - travel, std::max(1, travel / 30), 0, cells[i]});
    }
    active = true;
    hold = kHoldFrames;
    current = 0;
}

void BattingCaption::Clear() {
    active = false;
    letters.clear();
}

void BattingCaption::Move() {
    if (!active)
        return;
    if (current >= letters.size()) {
        if (hold > 0)
            --hold;
        else
            active = false;
        return;
    }
    CaptionLetter& letter = letters[current];
    if (letter.counter < letter.frames)
        ++letter.counter;
    else
        ++current;
}

void BattingCaption::Draw() {
    if (!active)
        return;
    for (const CaptionLetter& letter : letters)
        CellDraw::DrawCell(sprite, letter.cell, static_cast<float>(letter.X()), static_cast<float>(kY));
}
