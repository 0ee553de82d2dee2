#pragma once
// What a save-slot face draws, worked out as a list of steps so that the layout can be checked apart
// from the pictures: fixed cells, two-digit numbers placed by their left or right edge, and the line that
// stands for a slot whose file is there but does not load.

#include "game/menus/MenuTextLine.h"

#include <cstdint>
#include <vector>

class TovSprite;
class TovSpriteValue;

struct SlotDrawStep {
    enum Kind { kCell, kNumberLeft, kNumberRight, kLabel };
    Kind kind;
    int x, y;
    int value;    // the cell for kCell, the number for the numbers (its two lowest decimal digits); 0 for kLabel
    int digitSet; // 0: the face's first digit set, 1: its second
};

// "読み込めないデータ": what a slot shows in place of its day and date when its file does not load (another
// version's, damaged, or not saved with its other half), so that it is not taken for an empty slot.
inline constexpr const char* kUnreadableSlotText =
    "\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xc8\x82\xa2\x83\x66\x81\x5b\x83\x5e";
inline constexpr std::uint32_t kUnreadableSlotColor = 0xFFFF9080;

// Draws the steps with sprite's cells, the two digit displays and the label line (none: labels are skipped).
void DrawSlotSteps(const std::vector<SlotDrawStep>& steps, TovSprite& sprite, TovSpriteValue& first,
                   TovSpriteValue& second, MenuTextLine* label = nullptr);
