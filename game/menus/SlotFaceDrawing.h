#pragma once
// What a save-slot face draws, worked out as a list of steps so that the layout can be checked apart
// from the pictures: fixed cells, and two-digit numbers placed by their left or right edge.

#include <vector>

class TovSprite;
class TovSpriteValue;

struct SlotDrawStep {
    enum Kind { kCell, kNumberLeft, kNumberRight };
    Kind kind;
    int x, y;
    int value;    // the cell for kCell, else the number: its two lowest decimal digits
    int digitSet; // 0: the face's first digit set, 1: its second
};

// Draws the steps with sprite's cells and the two digit displays.
void DrawSlotSteps(const std::vector<SlotDrawStep>& steps, TovSprite& sprite, TovSpriteValue& first,
                   TovSpriteValue& second);
